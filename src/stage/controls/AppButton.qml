import QtQuick
import QtQuick.Templates as T
import Kalvo.Stage

// The button of all screens, with a caption, an icon or both.
T.Button {
    id: root

    // Primary: the screen's main action. Accent: the same on a deep blue ground, or the next step of
    // something uncovered step by step. OnDark: any other action on a deep blue ground.
    enum Kind { Primary, Secondary, Accent, Quiet, OnDark }

    property int kind: AppButton.Secondary
    property string iconName
    property bool iconAfterText: false

    // Per kind: ink, fill, fill while pressed, outline. A faded accent would turn muddy.
    readonly property var tones: [
        [Theme.textOnPrimary, Theme.primary, Theme.primaryDark, "transparent"],
        [Theme.primary, Theme.surface, Theme.primarySoft, Theme.lineStrong],
        [Theme.text, Theme.accent, Theme.accentDark, "transparent"],
        [Theme.primary, "transparent", Theme.primarySoft, "transparent"],
        [Theme.textOnPrimary, "#1fffffff", "#4dffffff", "#59ffffff"]
    ][kind === AppButton.Accent && !enabled ? AppButton.OnDark : kind]

    implicitWidth: Math.max(Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + Theme.gapSmall)
    horizontalPadding: text ? Theme.gap : Theme.gapSmall
    font.family: Theme.font
    font.pixelSize: Theme.fontBody
    font.bold: kind === AppButton.Primary || kind === AppButton.Accent
    opacity: enabled ? 1 : Theme.disabledOpacity
    focusPolicy: Qt.TabFocus

    background: Rectangle {
        radius: Theme.radius
        color: root.down || root.checked ? root.tones[2] : root.tones[1]
        border.color: root.visualFocus ? Theme.accent : root.tones[3]
        border.width: root.visualFocus ? 2 : root.tones[3] === "transparent" ? 0 : 1
    }

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight

        Row {
            id: content

            anchors.centerIn: parent
            spacing: 6
            layoutDirection: root.iconAfterText ? Qt.RightToLeft : Qt.LeftToRight

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.iconName !== ""
                name: root.iconName
                color: root.tones[0]
                size: root.font.pixelSize * 1.2
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.text !== ""
                text: root.text
                font: root.font
                color: root.tones[0]
            }
        }
    }
}
