import QtQuick
import Kalvo.Stage

// The box of an input control.
Rectangle {
    property bool active: false

    radius: Theme.radiusSmall
    color: enabled ? Theme.surface : Theme.sunken
    border.color: active ? Theme.primaryLight : enabled ? Theme.lineStrong : Theme.line
    border.width: active ? 2 : 1
}
