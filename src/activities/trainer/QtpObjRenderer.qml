import QtQuick
import Kalvo.Core
import Kalvo.Stage

// A row of the subject tree.
MyObjRenderer {
    font.bold: expandable
    iconName: expandable ? "folder" : "file"
    selectedColor: Theme.primary
    hoveredColor: Theme.primarySoft
}
