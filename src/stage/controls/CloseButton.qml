import QtQuick
import Kalvo.Stage

// The control that closes a screen: the last one in its AppHeader.
AppButton {
    kind: AppButton.OnDark
    iconName: "close"
    text: "閉じる"
}
