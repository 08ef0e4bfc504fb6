import QtQuick
import Kalvo.Stage

// Large light lettering in the middle of the lamp ring. Its size is a share of the ring's.
AppText {
    property real share: 0.07

    anchors.centerIn: parent
    color: Theme.textOnPrimary
    font.pixelSize: Math.max(1, (parent?.width ?? 0) * share)
    font.bold: true
    wrapMode: Text.NoWrap
}
