pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalvo.AccountForms
import Kalvo.Stage

Item {
    id: root

    required property AccountForm screen
    readonly property var layout: screen.layout

    objectName: "viewstack"

    FormPage {
        objectName: "input"
        visible: root.screen.page === AccountForm.Input
        title: root.layout.title
        backName: "returnBtn"
        backText: "戻る"
        nextName: "next_btn"
        nextText: "確認"
        onBackClicked: root.screen.returnRequested()
        onNextClicked: root.screen.validators()

        Repeater {
            model: root.layout.notes

            AppText {
                required property var modelData

                Layout.fillWidth: true
                text: modelData.text
                color: modelData.inRed ? Theme.wrong : Theme.textMuted
                font.pixelSize: Theme.fontCaption
                lineHeight: 1.25
            }
        }
        FormHeading { text: root.layout.currentHeading }
        ShownValues { values: root.screen.currentValues }
        FormHeading { text: root.layout.inputHeading }
        Flow {
            id: fields

            Layout.fillWidth: true
            spacing: 6

            Repeater {
                model: root.layout.fields

                FormField {
                    required property var modelData

                    width: modelData.wholeRow ? fields.width : (fields.width - fields.spacing) / 2
                    form: root.screen
                    field: modelData
                }
            }
        }
        AppText {
            Layout.fillWidth: true
            text: root.layout.footnote
            color: Theme.textMuted
            font.pixelSize: Theme.fontCaption
            lineHeight: 1.25
        }
    }

    FormPage {
        objectName: "confirm"
        visible: root.screen.page === AccountForm.Confirm
        title: root.layout.title + " 入力内容の確認"
        busy: root.screen.busy
        backName: "editBtn"
        backText: "入力に戻る"
        nextName: "submitBtn"
        nextText: root.layout.submitText
        onBackClicked: root.screen.backToInput()
        onNextClicked: root.screen.onConfirm()

        FormHeading { text: root.layout.currentHeading }
        ShownValues { values: root.screen.currentValues; confirming: true }
        FormHeading { text: root.layout.inputHeading }
        ShownValues { values: root.screen.preview; confirming: true; rowHeight: 40 }
    }

    OutcomePage {
        objectName: "thanks"
        visible: root.screen.page === AccountForm.Thanks
        succeeded: true
        title: root.layout.thanksTitle
        text: root.screen.thanksText
        buttonName: "returnBtn2"
        onReturnClicked: root.screen.returnRequested()
    }

    OutcomePage {
        objectName: "mailFailure"
        visible: root.screen.page === AccountForm.MailFailure
        succeeded: false
        text: "お客様に申し込み確認のメールを送ることができませんでした。\nお手数ですがお問い合わせフォームよりご連絡ください。"
        buttonName: "returnBtn3"
        onReturnClicked: root.screen.returnRequested()
    }
}
