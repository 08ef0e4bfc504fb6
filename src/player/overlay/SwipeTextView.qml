import QtQuick
import Kalvo.Player
import Kalvo.Stage

// Shows as many whole lines of a SwipeText as fit, and a mark of the position when there are more.
Item {
    id: root

    required property SwipeText source
    readonly property int lineCount: Math.round(label.contentHeight / source.lineHeight)
    readonly property int shownLines: Math.max(1, Math.floor(height / source.lineHeight))

    implicitHeight: lineCount * source.lineHeight

    Binding {
        target: root.source
        property: "maxScrollV"
        value: Math.max(0, root.lineCount - root.shownLines)
    }

    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: root.shownLines * root.source.lineHeight
        clip: true

        AppText {
            id: label

            objectName: "words"
            y: -root.source.scrollV * root.source.lineHeight
            width: parent.width - Theme.gapSmall * 1.5
            text: root.source.richText
            textFormat: Text.RichText
            lineHeightMode: Text.FixedHeight
            lineHeight: root.source.lineHeight

            Behavior on y { NumberAnimation { duration: 2 * Theme.quickMs; easing.type: Easing.OutCubic } }
        }
    }

    Rectangle {
        x: parent.width - width
        width: 5
        height: parent.height
        radius: 2
        color: Theme.sunken
        visible: root.lineCount > root.shownLines

        Rectangle {
            y: -label.y * parent.height / Math.max(1, root.implicitHeight)
            width: parent.width
            height: parent.height * root.shownLines / Math.max(1, root.lineCount)
            radius: parent.radius
            color: Theme.lineStrong
        }
    }

    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => root.source.press(mouse.y)
        onPositionChanged: mouse => root.source.move(mouse.y)
        onReleased: root.source.release()
        onWheel: wheel => root.source.scroll(-wheel.angleDelta.y)
    }
}
