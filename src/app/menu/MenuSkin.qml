import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kalvo.App
import Kalvo.Stage

Item {
    id: root

    required property CourseMenu screen

    Rectangle {
        id: header

        objectName: "headerMenu"
        width: parent.width
        height: Math.max(root.screen.headerHeight, Theme.headerHeight)
        color: reload.pressed ? Theme.primaryDark : Theme.primary

        T.AbstractButton {
            id: reload

            anchors.fill: parent
            onClicked: root.screen.loadCourseManifest()
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gapSmall
            spacing: Theme.gapLarge

            Logo { objectName: "headerLogo" }
            AppText {
                objectName: "headerMenuLabel"
                Layout.fillWidth: true
                text: root.screen.label
                color: Theme.textOnPrimary
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            AppButton {
                objectName: "backBtn"
                visible: root.screen.hasPortal
                kind: AppButton.OnDark
                iconName: "back"
                text: "ポータルへ"
                onClicked: root.screen.backToPortal()
            }
        }
    }

    ColumnLayout {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.margins: root.height < 500 ? Theme.gapSmall * 1.5 : Theme.gapLarge
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(820, parent.width - 2 * Theme.gap)
        spacing: anchors.margins / 1.5

        RowLayout {
            objectName: "titleGroup"
            spacing: Theme.gap

            AppText {
                text: "講座の目次"
                color: Theme.primary
                font.pixelSize: Theme.fontHeading
                font.bold: true
            }
            AppText {
                Layout.fillWidth: true
                text: "上の帯をタップすると、講座全体の目次を表示します。"
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
                horizontalAlignment: Text.AlignRight
            }
        }
        Item {
            objectName: "bodyMenu"
            Layout.fillWidth: true
            Layout.fillHeight: true

            ObjTreeListSkin {
                objectName: "lst"
                anchors.fill: parent
                visible: root.screen.listVisible
                tree: root.screen.tree
                onRowTapped: row => root.screen.openRow(row)
            }
            LoadingIndicator {
                anchors.centerIn: parent
                visible: root.screen.loading
            }
            AppText {
                objectName: "noList"
                anchors.centerIn: parent
                visible: !root.screen.loading && !root.screen.listVisible
                text: "目次を表示できません。\n上の帯をタップして、読み込み直してください。"
                color: Theme.textMuted
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.5
            }
        }
    }
}
