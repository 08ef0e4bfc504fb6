pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalvo.Stage

// Read-only values with their captions, two to a row.
Rectangle {
    id: root

    required property var values
    property bool confirming: false
    property real rowHeight: 26

    Layout.fillWidth: true
    implicitHeight: grid.height + Theme.gapSmall
    radius: Theme.radiusSmall
    color: Theme.ground

    Grid {
        id: grid

        anchors.verticalCenter: parent.verticalCenter
        columns: 2

        Repeater {
            model: root.values

            RowLayout {
                id: cell

                required property var modelData

                width: root.values.length > 1 ? root.width / 2 : root.width
                height: root.rowHeight
                spacing: Theme.gapSmall

                AppText {
                    Layout.preferredWidth: 116
                    leftPadding: 12
                    text: cell.modelData.caption
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                }
                Repeater {
                    model: cell.modelData.texts

                    AppText {
                        required property var modelData
                        required property int index
                        readonly property var names: modelData.name.split("/")

                        objectName: names[root.confirming ? names.length - 1 : 0]
                        Layout.fillWidth: index === cell.modelData.texts.length - 1
                        Layout.maximumWidth: Layout.fillWidth ? root.width : 120
                        Layout.fillHeight: true
                        text: modelData.text
                        font.pixelSize: Theme.fontSmall
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 9
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }
}
