import QtQuick
import Kalvo.Stage

// One of the lesson's numbers at the top of the page.
Row {
    id: root

    required property string name
    required property string caption
    required property string value

    visible: value !== ""
    spacing: Theme.gapSmall

    AppText {
        text: root.caption
        color: Theme.textMuted
    }
    AppText {
        objectName: root.name
        text: root.value
        font.bold: true
    }
}
