import QtQuick
import QtQuick.Templates as T
import Kalvo.Stage

// A part of an article, to be tapped. The part after a closing keyword has no wording of its own.
T.Button {
    id: root

    property string label: "label"

    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    padding: 12

    background: BackGroundRect {
        radius: Theme.radiusSmall
        fillColor: root.down ? Theme.accent : Theme.accentSoft
        strokeColor: Theme.accentDark
    }

    contentItem: AppText {
        objectName: "ddkwBtn"
        text: root.label !== "" ? root.label : "（条文の終わり）"
        color: root.label !== "" ? Theme.text : Theme.textMuted
        verticalAlignment: Text.AlignVCenter
    }
}
