import QtQuick
import QtQuick.Layouts
import Kalvo.Stage

// The frame of the keyword quizzes and the mini explanations: the header, the board's room, and a hint
// beside the actions at the bottom. A low window has no room for that line, so hint and actions move
// into the header if that is wide enough.
Rectangle {
    id: root

    property alias title: header.title
    property alias iconName: header.iconName
    property alias header: header
    property alias closeButton: closeButton
    property string hint
    property alias actions: actionRow.data
    default property alias board: boardArea.data
    readonly property bool compact: height < Theme.lowWindow && width >= 560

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

    AppFooter {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        visible: !root.compact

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

    Row {
        id: actionRow

        parent: root.compact ? headerRoom : footerRoom
        spacing: Theme.gapSmall
    }
}
