import QtQuick
import Kalvo.Player
import Kalvo.Stage

// The tabs and what they open, laid out to the window so that all three can be open at once. In a
// wide window the tabs, the keywords and the mascot stand beside the stage.
Item {
    id: root

    required property LessonPlayer player
    readonly property SceneUI overlay: player.overlay
    readonly property real sideMargin: player.stage.x
    readonly property bool compact: height < 500
    // In an upright window the keywords lie above the narration, and else beside it.
    readonly property bool upright: height > width
    readonly property bool hasRail: sideMargin >= tabs.tabWidth + Theme.gapSmall
    // The lowest point that is free of the control panel, and of the tabs too where they lie in a row.
    readonly property real floor: (overlay.controlOpen ? controlPanel.y : height) - Theme.gapSmall
    readonly property real panelFloor: hasRail ? floor : tabs.y - Theme.gapSmall

    MascotHandle {
        objectName: "koutan_robo_mc"
        visible: root.overlay.mascotVisible
        overlay: root.overlay
        floor: narrationPanel.visible ? narrationPanel.y - Theme.gapSmall : root.floor
        homeX: root.hasRail ? (root.sideMargin - width) / 2 : 2
    }

    Rectangle {
        objectName: "pausedNote"
        x: root.hasRail ? tabs.x : tabs.x - width - Theme.gapSmall
        y: root.hasRail ? tabs.y - height - Theme.gapSmall : tabs.y + (tabs.height - height) / 2
        width: tabs.tabWidth
        height: 28
        radius: height / 2
        color: Theme.accentSoft
        border.color: Theme.accent
        visible: !root.overlay.playStopFlag && !root.overlay.controlOpen
                 && !Array.from(root.overlay.coveredButtons).includes("playStopBtn")

        AppText {
            anchors.centerIn: parent
            text: "一時停止中"
            color: Theme.accentText
            font.pixelSize: Theme.fontSmall
        }
    }

    KeywordPanel {
        id: keywordPanel

        x: Theme.gapSmall
        y: Theme.gapSmall
        width: root.hasRail ? Math.max(146, Math.min(260, root.sideMargin - Theme.gap)) : Math.min(240, root.width * (root.upright ? 0.6 : 0.3))
        height: Math.min(implicitHeight, (root.upright && narrationPanel.visible ? narrationPanel.y - Theme.gapSmall : root.panelFloor) - y)
        visible: root.overlay.keywordsOpen
        texts: root.overlay.texts
        compact: root.compact
    }

    NarrationPanel {
        id: narrationPanel

        x: Theme.gapSmall + (keywordPanel.visible && !root.upright ? keywordPanel.x + keywordPanel.width : 0)
        y: root.panelFloor - height
        width: (root.hasRail ? tabs.x : root.width) - Theme.gapSmall - x
        visible: root.overlay.narrationOpen
        texts: root.overlay.texts
        compact: root.compact
    }

    ControlPanel {
        id: controlPanel

        anchors.bottom: parent.bottom
        timeBarHeight: root.height * 0.08
        width: root.width
        visible: root.overlay.controlOpen
        overlay: root.overlay
        compact: root.compact
    }

    Grid {
        id: tabs

        readonly property real tabWidth: Math.min(136, (root.width - 4 * Theme.gapSmall) / 3)

        x: root.width - width - (root.hasRail ? Math.min(Theme.gapLarge, (root.sideMargin - width) / 2) : Theme.gapSmall)
        y: root.floor - height
        columns: root.hasRail ? 1 : 3
        spacing: Theme.gapSmall

        OverlayTab {
            objectName: "la_mc"
            width: tabs.tabWidth
            iconName: "key"
            text: "キーワード"
            open: root.overlay.keywordsOpen
            onToggled: root.overlay.keywordsOpen = !open
        }
        OverlayTab {
            objectName: "text_mc"
            width: tabs.tabWidth
            iconName: "board"
            text: "ナレーション"
            open: root.overlay.narrationOpen
            onToggled: root.overlay.narrationOpen = !open
        }
        OverlayTab {
            objectName: "control"
            width: tabs.tabWidth
            iconName: "sliders"
            text: "操作"
            open: root.overlay.controlOpen
            onToggled: root.overlay.controlOpen = !open
        }
    }

    DescriptionWindow {
        objectName: "descwindow_mc"
        anchors.fill: parent
        visible: root.overlay.texts.described >= 0
        texts: root.overlay.texts
    }
}
