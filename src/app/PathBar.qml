pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Stage

// The way down to the folder on show, one step per folder. Each folder above it opens on a tap; the
// deepest steps stay in sight.
Rectangle {
    id: root

    // {name, folder} from the top down.
    property var steps: []

    signal folderChosen(url folder)

    implicitHeight: Theme.touchTarget
    color: Theme.sunken
    radius: Theme.radiusSmall

    Flickable {
        id: flickable

        function showEnd() {
            contentX = Math.max(0, contentWidth - width);
        }

        anchors.fill: parent
        anchors.leftMargin: Theme.gapSmall / 2
        anchors.rightMargin: Theme.gapSmall
        clip: true
        contentWidth: row.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        onContentWidthChanged: showEnd()
        onWidthChanged: showEnd()

        Row {
            id: row

            height: parent.height

            Repeater {
                model: root.steps

                Row {
                    id: step

                    required property var modelData
                    required property int index
                    readonly property bool isLast: step.index === root.steps.length - 1

                    height: parent.height

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: step.index > 0
                        name: "forward"
                        size: 14
                        color: Theme.lineStrong
                    }
                    AppButton {
                        objectName: "folderStep_" + step.modelData.name
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !step.isLast
                        kind: AppButton.Quiet
                        horizontalPadding: Theme.gapSmall
                        text: step.modelData.name
                        onClicked: root.folderChosen(step.modelData.folder)
                    }
                    AppText {
                        objectName: "folderOnShow"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: step.isLast
                        leftPadding: Theme.gapSmall
                        rightPadding: Theme.gapSmall
                        text: step.modelData.name
                        color: Theme.primary
                        font.bold: true
                        wrapMode: Text.NoWrap
                    }
                }
            }
        }
    }
}
