import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Kalvo.App
import Kalvo.Stage

// Asks where to save a file, and opens as soon as it is made. Asks before a file is replaced, and says
// so when the file could not be saved.
Item {
    id: root

    required property KalvoMobile app
    required property url suggestedFile
    property string failedPath
    // Qt's own dialog is drawn in this window, and the question stands over it. A system dialog is a
    // window of its own that would hide the question: it closes first, and opens again on キャンセル.
    property bool isDrawnHere
    property url fileInQuestion

    function showDialog(file: url) {
        dialog.selectedFile = file;
        dialog.open();
        root.isDrawnHere = Overlay.overlay.visibleChildren.length > 0;
    }

    Component.onCompleted: showDialog(suggestedFile)

    FileDialog {
        id: dialog

        title: "ファイルの保存"
        acceptLabel: "保存"
        rejectLabel: "キャンセル"
        fileMode: FileDialog.SaveFile
        // The app asks itself, since Qt's own dialog does not: a system dialog would ask a second time.
        // Qt 6.4 describes this property to qmllint without its type.
        options: FileDialog.DontConfirmOverwrite // qmllint disable type
        onAccepted: root.app.desktop.chooseSavePath(selectedFile, currentFolder)
    }

    Connections {
        function onSaveFailed(path: string) {
            root.failedPath = path;
        }

        function onReplaceAsked(file: url) {
            root.fileInQuestion = file;
            // The dialog closes once its answer has been handled. Qt 6.4 describes callLater to qmllint
            // as a property.
            if (root.isDrawnHere)
                Qt.callLater(root.showDialog, file); // qmllint disable type
            question.open();
        }

        target: root.app.desktop
    }

    Popup {
        id: question

        parent: Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        z: 1
        padding: 0
        background: null
        closePolicy: Popup.NoAutoClose

        contentItem: AppPopup {
            objectName: "replaceQuestion"
            title: "同じ名前のファイルがあります"
            message: "「" + root.app.desktop.fileToReplace + "」は既にあります。置き換えますか？"

            AppButton {
                objectName: "keepBtn"
                text: "キャンセル"
                onClicked: {
                    question.close();
                    root.app.desktop.keepFile();
                    if (!dialog.visible)
                        root.showDialog(root.fileInQuestion);
                }
            }
            AppButton {
                objectName: "replaceBtn"
                kind: AppButton.Primary
                text: "置き換える"
                onClicked: {
                    question.close();
                    dialog.close();
                    root.app.desktop.replaceFile();
                }
            }
        }
    }

    AppPopup {
        objectName: "saveFailed"
        visible: root.failedPath !== ""
        title: "ファイルを保存できませんでした"
        message: "「" + root.failedPath + "」に書き込めませんでした。保存先か名前を変えて、もう一度お試しください。"

        AppButton {
            objectName: "okBtn"
            width: 100
            kind: AppButton.Primary
            text: "OK"
            onClicked: root.failedPath = ""
        }
    }
}
