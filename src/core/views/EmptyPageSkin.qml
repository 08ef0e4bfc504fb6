import QtQuick
import Kalvo.Core

Item {
    required property View screen
}
