pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Stage

// The numbered keywords to choose from.
Card {
    id: root

    property alias entries: entryList.model

    implicitHeight: list.height + 2 * Theme.gapSmall
    color: Theme.primarySoft

    AppText {
        id: caption

        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: "語群"
        color: Theme.primary
        font.bold: true
    }
    Scroller {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        anchors.leftMargin: caption.width + 2 * Theme.gap
        contentHeight: list.height

        Flow {
            id: list

            objectName: "answer_txt"
            width: parent.width

            Repeater {
                id: entryList

                AppText {
                    required property string modelData

                    width: Math.min(Math.ceil(implicitWidth), list.width)
                    padding: 4
                    text: modelData
                }
            }
        }
    }
}
