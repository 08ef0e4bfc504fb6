pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.folderlistmodel
import Kalvo.Stage

// The folders and files of one folder, folders first. A folder's row opens it, and a file's row
// takes its name.
AppListView {
    id: root

    required property url folder
    required property var nameFilters
    // The name to save under, whose file stands out.
    required property string nameInField
    // Whether the folder has been read.
    readonly property bool isListed: folderModel.status === FolderListModel.Ready

    signal folderOpened(url folder)
    signal fileChosen(string fileName)

    objectName: "folderRows"

    model: FolderListModel {
        id: folderModel

        folder: root.folder
        nameFilters: root.nameFilters
        caseSensitive: false
        sortCaseSensitive: false
    }

    delegate: ListRow {
        id: row

        required property string fileName
        required property url fileUrl
        required property bool fileIsDir

        objectName: "entry_" + fileName
        width: ListView.view.width
        iconName: fileIsDir ? "folder" : "file"
        endIconName: fileIsDir ? "forward" : ""
        highlighted: !row.fileIsDir && row.fileName === root.nameInField
        text: fileName
        onClicked: {
            if (row.fileIsDir)
                root.folderOpened(row.fileUrl);
            else
                root.fileChosen(row.fileName);
        }
    }

    AppText {
        objectName: "emptyFolderNote"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gap
        visible: root.isListed && root.count === 0
        text: "フォルダーも、この種類のファイルもありません"
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
    }
}
