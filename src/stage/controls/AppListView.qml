import QtQuick
import QtQuick.Templates as T
import Kalvo.Stage

ListView {
    clip: true
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: AppScrollBar {}
}
