import QtQuick
import QtQuick.Layouts
import Kalvo.Stage

// The deep blue bar at the top of a screen. Children are placed at its right end; a CloseButton
// comes last.
Rectangle {
    id: root

    property string title
    property string subtitle
    property string iconName
    readonly property alias titleLabel: titleLabel
    readonly property alias subtitleLabel: subtitleLabel
    default property alias actions: actionRow.data

    implicitHeight: Theme.headerHeight
    color: Theme.primary

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: root.width - actionRow.x + spacing
        spacing: Theme.gapSmall * 1.5

        Icon {
            visible: root.iconName !== ""
            name: root.iconName
            color: Theme.accent
        }
        AppText {
            id: titleLabel

            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
            text: root.title
            color: Theme.textOnPrimary
            font.pixelSize: Theme.fontHeading
            font.bold: true
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        AppText {
            id: subtitleLabel

            Layout.fillWidth: true
            text: root.subtitle
            color: Theme.textMutedOnPrimary
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }

    // Anchored at the right, so that no window is too narrow for the closing control.
    RowLayout {
        id: actionRow

        anchors.right: parent.right
        anchors.rightMargin: Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gapSmall
    }
}
