pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalvo.App
import Kalvo.Stage

// The app's own save dialog, where the system has none: the folder on show with its folders and
// files, and the name to save under. The name stays while the user moves between folders, and 保存
// saves it into the folder on show at once.
Rectangle {
    id: root

    required property KalvoMobile app
    required property url folder
    required property string name
    readonly property bool isLow: height < Theme.lowWindow
    property url folderOnShow: folder
    // From the top of the file system down.
    readonly property var steps: app.desktop.foldersDownTo(folderOnShow)
    readonly property bool canSave: app.desktop.canSave(folderOnShow, nameField.text)

    function reopen() {
        visible = true;
        takeKeys();
    }

    // Keys go to the name, and not to the page beneath.
    function takeKeys() {
        nameField.forceActiveFocus();
        nameField.selectAll();
    }

    function close() {
        visible = false;
    }

    function save() {
        app.desktop.chooseSavePath(folderOnShow, nameField.text);
    }

    function cancel() {
        app.desktop.cancelSave();
        close();
    }

    objectName: "saveDialog"
    color: Theme.scrim
    Keys.onEscapePressed: cancel()
    Component.onCompleted: takeKeys()

    InputBlocker {}

    Card {
        anchors.centerIn: parent
        width: Math.min(720, parent.width - 2 * margin)
        height: Math.min(620, parent.height - 2 * margin)
        radius: Theme.radiusLarge
        elevation: 6

        readonly property int margin: root.isLow ? Theme.gapSmall : Theme.gapLarge

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: root.isLow ? Theme.gap : Theme.gapLarge
            spacing: root.isLow ? Theme.gapSmall : Theme.gap

            AppText {
                Layout.fillWidth: true
                text: "ファイルの保存"
                color: Theme.primary
                font.pixelSize: Theme.fontHeading
                font.bold: true
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                AppButton {
                    objectName: "upBtn"
                    iconName: "up"
                    enabled: root.steps.length > 1
                    Accessible.name: "ひとつ上のフォルダー"
                    onClicked: root.folderOnShow = root.steps[root.steps.length - 2].folder
                }
                PathBar {
                    Layout.fillWidth: true
                    steps: root.steps
                    onFolderChosen: folder => root.folderOnShow = folder
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Theme.surface
                radius: Theme.radiusSmall
                border.color: Theme.line

                // A FolderListModel of this Qt version may never finish reading a folder that it is
                // moved to, so each folder gets rows of its own.
                Repeater {
                    model: [root.folderOnShow]

                    FolderRows {
                        required property url modelData

                        anchors.fill: parent
                        anchors.margins: 1
                        folder: modelData
                        nameFilters: root.app.desktop.saveNameFilters
                        nameInField: nameField.text
                        onFolderOpened: folder => root.folderOnShow = folder
                        onFileChosen: fileName => nameField.text = fileName
                    }
                }
            }

            // On a low window the name and the buttons share one line.
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.gapSmall * 1.5
                rowSpacing: Theme.gap

                AppText {
                    visible: !root.isLow
                    text: "ファイル名"
                    wrapMode: Text.NoWrap
                }
                AppTextField {
                    id: nameField

                    objectName: "fileNameField"
                    Layout.fillWidth: true
                    text: root.name
                    placeholderText: "ファイル名"
                    inputMethodHints: Qt.ImhNoPredictiveText
                    onAccepted: root.save()
                }
                Row {
                    Layout.columnSpan: root.isLow ? 1 : 2
                    Layout.alignment: Qt.AlignRight
                    spacing: Theme.gapSmall

                    AppButton {
                        objectName: "cancelBtn"
                        text: "キャンセル"
                        onClicked: root.cancel()
                    }
                    AppButton {
                        objectName: "saveBtn"
                        kind: AppButton.Primary
                        iconName: "check"
                        text: "保存"
                        enabled: root.canSave
                        onClicked: root.save()
                    }
                }
            }
        }
    }
}
