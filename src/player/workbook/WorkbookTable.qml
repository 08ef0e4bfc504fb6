import QtQuick
import Kalvo.Stage

// A heading over rows whose borders overlap.
Column {
    id: root

    required property string title

    spacing: -1

    AppText {
        topPadding: Theme.gap
        bottomPadding: Theme.gapSmall * 1.5
        text: root.title
        color: Theme.primary
        font.pixelSize: Theme.fontHeading
        font.bold: true
    }
}
