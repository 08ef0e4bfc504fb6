pragma Singleton
import QtQuick

// The one look: a calm light ground, one deep blue for headers and main actions, one warm accent.
QtObject {
    readonly property color ground: "#f3f6fa"
    readonly property color surface: "#ffffff"
    readonly property color sunken: "#e6ecf4"
    readonly property color line: "#d0d9e6"
    readonly property color lineStrong: "#7f8fa6"
    readonly property color shadow: "#1a0f2747"
    readonly property color scrim: "#990c1b30"
    // Beside a stage that does not fill the window.
    readonly property color surround: "#0a1f3c"

    readonly property color primary: "#17457f"
    readonly property color primaryDark: "#0f2f59"
    readonly property color primaryLight: "#2f6db8"
    readonly property color primarySoft: "#dfeaf8"
    // The accent is a fill that carries dark text; accentText is its tone for text on light ground.
    readonly property color accent: "#f5a524"
    readonly property color accentDark: "#d9880b"
    readonly property color accentSoft: "#fff2da"
    readonly property color accentText: "#8f5200"
    readonly property color right: "#14794a"
    readonly property color rightSoft: "#e0f4e9"
    readonly property color wrong: "#c22f35"
    readonly property color wrongSoft: "#fde8e8"

    readonly property color text: "#1b2636"
    readonly property color textMuted: "#526176"
    readonly property color textOnPrimary: "#ffffff"
    readonly property color textMutedOnPrimary: "#c5d7ef"

    readonly property string font: "IPAPGothic"
    readonly property string serifFont: "IPAPMincho"
    readonly property int fontCaption: 12
    readonly property int fontSmall: 14
    readonly property int fontBody: 17
    readonly property int fontHeading: 21
    readonly property int fontTitle: 28
    readonly property int fontDisplay: 44

    readonly property int radiusSmall: 6
    readonly property int radius: 10
    readonly property int radiusLarge: 16
    readonly property int gapSmall: 8
    readonly property int gap: 16
    readonly property int gapLarge: 24
    readonly property int touchTarget: 44
    readonly property int headerHeight: 56
    // In a window lower than this, as on a phone, screens close up their gaps and move their actions.
    readonly property int lowWindow: 500

    readonly property real disabledOpacity: 0.45
    readonly property int quickMs: 140
}
