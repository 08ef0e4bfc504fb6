import QtQuick
import Kalvo.Stage

// Stands in for a quiz's board when the lesson offers no keyword.
Column {
    objectName: "AlertGroup"
    anchors.centerIn: parent
    spacing: Theme.gap

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "info"
        size: 48
        color: Theme.lineStrong
    }
    AppText {
        text: "出題できるキーワードがありません。"
        color: Theme.textMuted
    }
}
