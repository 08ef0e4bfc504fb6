import QtQuick
import QtWebEngine
import Kalvo.Stage

// What a page's script tells or asks the learner: alert(), confirm(), prompt() and leaving the page.
AppPopup {
    id: root

    property JavaScriptDialogRequest request: null
    readonly property int type: request ? request.type : JavaScriptDialogRequest.DialogTypeAlert

    function show(asked: JavaScriptDialogRequest) {
        asked.accepted = true;
        answer.text = asked.defaultText;
        request = asked;
    }

    function close(accepted: bool) {
        const asked = request;
        request = null;
        if (accepted)
            asked.dialogAccept(answer.text);
        else
            asked.dialogReject();
    }

    objectName: "pageDialog"
    visible: request !== null
    message: type === JavaScriptDialogRequest.DialogTypeBeforeUnload ? "このページを離れますか？"
                                                                     : request?.message ?? ""

    AppTextField {
        id: answer

        objectName: "answer"
        width: 180
        visible: root.type === JavaScriptDialogRequest.DialogTypePrompt
    }
    AppButton {
        objectName: "cancelBtn"
        visible: root.type !== JavaScriptDialogRequest.DialogTypeAlert
        text: "キャンセル"
        onClicked: root.close(false)
    }
    AppButton {
        objectName: "okBtn"
        width: 100
        kind: AppButton.Primary
        text: "OK"
        onClicked: root.close(true)
    }
}
