pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.AccountForms
import Kalvo.Stage

// A caption, its required mark and its inputs.
Item {
    id: root

    required property AccountForm form
    required property var field
    readonly property real captionWidth: 124
    readonly property real gapWidth: field.separator ? 20 : 6
    readonly property real inputWidth: (width - captionWidth + gapWidth) / field.inputs.length - gapWidth

    height: 40

    Row {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        AppText {
            text: root.field.caption
            font.pixelSize: Theme.fontSmall
        }
        AppText {
            visible: root.field.required
            text: "※"
            color: Theme.wrong
            font.pixelSize: Theme.fontCaption
        }
    }

    Repeater {
        model: root.field.inputs

        Item {
            id: slot

            required property var modelData
            required property int index
            readonly property string typed: root.form.inputs[modelData.id] ?? ""

            x: root.captionWidth + index * (root.inputWidth + root.gapWidth)
            width: root.inputWidth
            height: root.height

            AppText {
                x: -(root.gapWidth + width) / 2
                anchors.verticalCenter: parent.verticalCenter
                visible: slot.index > 0
                text: root.field.separator
                font.pixelSize: Theme.fontSmall
            }
            AppTextField {
                objectName: slot.modelData.isPrefecture ? "" : slot.modelData.id
                anchors.fill: parent
                visible: !slot.modelData.isPrefecture
                font.pixelSize: Theme.fontSmall
                activeFocusOnTab: true
                inputMethodHints: slot.modelData.hints
                placeholderText: slot.modelData.example ? "例）" + slot.modelData.example : ""
                text: slot.typed
                onTextEdited: root.form.onChangeInput(objectName, text)
                onAccepted: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
            }
            Repeater {
                model: slot.modelData.isPrefecture ? 1 : 0

                AppComboBox {
                    objectName: slot.modelData.id
                    width: slot.width
                    height: slot.height
                    font.pixelSize: Theme.fontSmall
                    model: root.form.prefectures
                    currentIndex: Number(slot.typed)
                    onActivated: index => root.form.onChangeCombo(objectName, index)
                }
            }
        }
    }
}
