import QtQuick
import QtQuick.Layouts
import Kalvo.Stage

// What the keyword quizzes share: the header, the board's room, and a hint beside the actions at the
// bottom. A low window has no room for that line, so hint and actions move into the header.
Rectangle {
    id: root

    property alias title: header.title
    property alias iconName: header.iconName
    property alias closeButton: closeButton
    property string hint
    property alias actions: actionRow.data
    default property alias board: boardArea.data
    readonly property bool compact: height < 480 && width > height

    color: Theme.ground

    Item {
        id: boardArea

        // A lifted tile passes over the header and the actions.
        z: 1
        anchors.fill: parent
        anchors.topMargin: header.height
        anchors.bottomMargin: footer.visible ? footer.height : 0
    }

    AppHeader {
        id: header

        objectName: "header"
        width: parent.width
        subtitle: root.compact ? root.hint : ""

        Item {
            id: headerRoom

            visible: root.compact
            implicitWidth: actionRow.width
            implicitHeight: actionRow.height
        }
        CloseButton {
            id: closeButton

            objectName: "btn_close"
        }
    }

    Rectangle {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.touchTarget + Theme.gapLarge
        visible: !root.compact
        color: Theme.surface

        Rectangle { width: parent.width; height: 1; color: Theme.line }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            spacing: Theme.gapSmall

            AppText {
                Layout.fillWidth: true
                text: root.width < 600 ? "" : root.hint
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
            Item {
                id: footerRoom

                implicitWidth: actionRow.width
                implicitHeight: actionRow.height
            }
        }
    }

    Row {
        id: actionRow

        parent: root.compact ? headerRoom : footerRoom
        spacing: Theme.gapSmall
    }
}
