import QtQuick
import QtQuick.Templates as T
import Kalvo.Stage

T.TextField {
    id: root

    implicitWidth: 220
    implicitHeight: Theme.touchTarget
    leftPadding: 12
    rightPadding: 12
    verticalAlignment: TextInput.AlignVCenter
    font.family: Theme.font
    font.pixelSize: Theme.fontBody
    color: enabled ? Theme.text : Theme.textMuted
    selectionColor: Theme.primaryLight
    selectedTextColor: Theme.textOnPrimary

    background: FieldFrame { active: root.activeFocus }

    AppText {
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        font: root.font
        color: Theme.textMuted
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
