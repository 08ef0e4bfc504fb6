import QtQuick
import QtQuick.Layouts
import Kalvo.Stage

// A page of a form: its title, its content, and a button to the left and to the right.
Item {
    id: root

    property string title
    property string backName
    property string backText
    property string nextName
    property string nextText
    property bool busy: false
    default property alias content: column.data

    signal backClicked
    signal nextClicked

    anchors.fill: parent
    anchors.leftMargin: 32
    anchors.rightMargin: 32
    anchors.topMargin: Theme.gap
    anchors.bottomMargin: Theme.gap
    // A hidden page must not keep the keyboard.
    enabled: visible

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 6

        AppText {
            objectName: "title"
            Layout.bottomMargin: 4
            text: root.title
            color: Theme.primary
            font.pixelSize: Theme.fontHeading
            font.bold: true
        }
    }

    RowLayout {
        y: Math.min(column.height + Theme.gap, root.height - height)
        width: parent.width

        AppButton {
            objectName: root.backName
            enabled: !root.busy
            iconName: "back"
            text: root.backText
            onClicked: root.backClicked()
        }
        Item { Layout.fillWidth: true }
        AppText {
            objectName: "pleaseWait"
            visible: root.busy
            text: "しばらくお待ちください・・・"
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
        AppButton {
            objectName: root.nextName
            Layout.minimumWidth: 140
            enabled: !root.busy
            kind: AppButton.Primary
            text: root.nextText
            onClicked: root.nextClicked()
        }
    }
}
