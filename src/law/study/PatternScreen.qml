import QtQuick
import QtQuick.Layouts
import Kalvo.Law
import Kalvo.Stage

// What the three patterns share: the article's heading above the work areas, the buttons below.
Item {
    id: root

    required property LawStudy study
    readonly property StudyPattern pattern: study.pattern
    readonly property bool ordering: study.frame === LawStudy.Study3
    readonly property real gap: Window.height < Theme.lowWindow ? Theme.gapSmall : Theme.gap
    readonly property WorkAreaSplit split: WorkAreaSplit { width: heading.width }
    readonly property size workWidths: Qt.size(split.wordingWidth, split.tileRoom)

    function reportWidths() {
        study.setupQuestionArea(workWidths.width, workWidths.height);
    }

    function withIcon(name: string): string {
        return width > 900 ? name : "";
    }

    onWorkWidthsChanged: reportWidths()
    Component.onCompleted: reportWidths()

    RowLayout {
        id: heading

        x: root.gap
        y: root.gap
        width: parent.width - 2 * x
        spacing: Theme.gapSmall * 1.5

        AppText {
            objectName: "ano"
            leftPadding: 4
            text: "第" + root.study.lawArticleID + "条"
            color: Theme.primary
            font.pixelSize: Theme.fontHeading
            font.bold: true
        }
        AppText {
            objectName: "alabel"
            Layout.fillWidth: true
            text: root.study.lawArticleName
            font.bold: true
        }
        AppText {
            objectName: "clabel"
            Layout.maximumWidth: root.width * 0.5
            text: root.study.courseName
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
    }

    ScreenLoader {
        objectName: "question"
        x: heading.x
        y: heading.y + heading.height + root.gap
        width: heading.width
        height: footer.y - y - root.gap
        screen: root.pattern
    }

    AppFooter {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width

        Flow {
            Layout.fillWidth: true
            layoutDirection: Qt.RightToLeft
            spacing: Theme.gapSmall

            AppButton {
                objectName: "bNext"
                visible: root.study.hasNextArticle
                iconName: root.withIcon("forward")
                iconAfterText: true
                text: "次の条文"
                onPressed: root.study.nextArticle()
            }
            AppButton {
                objectName: "bMark"
                kind: AppButton.Primary
                iconName: root.withIcon("check")
                text: "採点する"
                onPressed: root.pattern.result_clickHandler()
            }
            AppButton {
                objectName: "bRight"
                iconName: root.withIcon("bulb")
                text: "正解を見る"
                onPressed: root.pattern.correct_clickHandler()
            }
            AppButton {
                objectName: "shuful"
                iconName: root.withIcon("shuffle")
                text: "シャッフル"
                onClicked: root.pattern.shuful_clickHandler()
            }
            AppButton {
                objectName: "bReset"
                iconName: root.withIcon("reload")
                text: "やり直す"
                onPressed: root.pattern.reset_clickHandler()
            }
            AppButton {
                objectName: "bGo"
                visible: root.pattern?.canGoForward ?? false
                kind: AppButton.Accent
                iconName: root.withIcon("plus")
                text: "次の空欄"
                onPressed: root.pattern.forward_clickHandler()
            }
            AppButton {
                objectName: "bBack"
                visible: root.ordering
                enabled: root.pattern?.canTakeBack ?? false
                iconName: root.withIcon("back")
                text: "一つ戻す"
                onPressed: root.pattern.back_clickHandler()
            }
        }
    }
}
