import QtQuick
import QtQuick.Templates as T
import Kalvo.Stage

// Scrolls its content up and down. Set contentHeight.
Flickable {
    clip: true
    contentWidth: width
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    T.ScrollBar.vertical: AppScrollBar {}
}
