import QtQuick
import Kalvo.App
import Kalvo.Stage

// The ground beneath the portal's page, which the window itself shows at the web view's viewport.
Rectangle {
    required property SWVB screen

    color: Theme.ground
}
