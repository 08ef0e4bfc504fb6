pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Core
import Kalvo.Stage

// The logo and the ten menu buttons, flush right and centred in the header's height.
Rectangle {
    id: root

    required property HeaderPage page

    color: Theme.primary

    Logo {
        objectName: "headerLogo"
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        visible: x + width < menu.x
        size: 28
    }

    Row {
        id: menu

        objectName: "menuMc"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            // Name, view name, icon, caption.
            model: [
                ["notificationBtn", "Notification", "bell", "お知らせ"],
                ["myCourseBtn", "Menu", "book", "マイコース"],
                ["finalExamBtn", "FinalExam", "exam", "修了試験"],
                ["learningPlanBtn", "LearningPlan", "chart", "学習計画"],
                ["faqBtn", "Faq", "help", "よくある質問"],
                ["QandABtn", "QandA", "qanda", "質問と回答"],
                ["bbsBtn", "BBS", "board", "掲示板"],
                ["registrationInfoBtn", "RegistrationInfo", "person", "登録情報"],
                ["contactUsBtn", "ContactUs", "mail", "お問い合わせ"],
                ["logoutBtn", "SWVB", "exit", "ログアウト"]
            ]

            CaptionButton {
                required property var modelData

                objectName: modelData[0]
                iconName: modelData[2]
                iconSize: 20
                text: modelData[3]
                lit: down || modelData[1] === root.page.viewName
                onClicked: root.page.changeView(modelData[1])
            }
        }
    }
}
