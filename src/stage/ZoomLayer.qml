import QtQuick
import Kalvo.Stage

// A layer of its parent's size that follows a ZoomDrag.
Item {
    required property ZoomDrag zoom

    x: zoom.position.x
    y: zoom.position.y
    width: parent.width
    height: parent.height
    scale: zoom.scale
    transformOrigin: Item.TopLeft
}
