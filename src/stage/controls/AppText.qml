import QtQuick
import Kalvo.Stage

// Body text. Plain by default, since most wording comes from outside the app.
Text {
    color: Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.fontBody
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
