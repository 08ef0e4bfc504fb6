import QtQuick
import Kalvo.Stage

// Stands in for a quiz's board when the lesson offers no keyword.
Notice {
    objectName: "AlertGroup"
    anchors.fill: parent
    iconName: "info"
    message: "出題できるキーワードがありません。"
}
