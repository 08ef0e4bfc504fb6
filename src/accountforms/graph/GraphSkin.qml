pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.AccountForms
import Kalvo.Stage

Item {
    id: root

    required property LearningSchemeGraph screen

    AppText {
        x: Theme.gapLarge
        y: 12
        text: "学習の進捗"
        color: Theme.primary
        font.bold: true
    }

    Plot {
        id: plot

        objectName: "prog_graph"
        x: 60
        y: 50
        width: 560
        height: 168
        graph: root.screen
    }

    Column {
        x: 652
        anchors.verticalCenter: plot.verticalCenter
        spacing: Theme.gap

        Repeater {
            model: root.screen.seriesNames

            Row {
                id: entry

                required property string modelData
                required property int index

                spacing: Theme.gapSmall

                SeriesLine {
                    width: 26
                    height: 12
                    series: entry.index
                    points: [Qt.point(0, 6), Qt.point(26, 6)]
                }
                AppText {
                    text: entry.modelData
                    font.pixelSize: Theme.fontCaption
                    font.bold: true
                }
            }
        }
    }

    AppText {
        objectName: "messageWait"
        anchors.centerIn: plot
        anchors.verticalCenterOffset: -21
        width: 300
        height: 30
        visible: root.screen.state !== LearningSchemeGraph.Drawn
        text: "データ読み込み中..."
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    AppButton {
        objectName: "returnBtn"
        x: (parent.width - width) / 2
        y: parent.height - 25 - height / 2
        width: 100
        visible: root.screen.state !== LearningSchemeGraph.Waiting
        iconName: "back"
        text: "戻る"
        onClicked: root.screen.returnRequested()
    }
}
