pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kalvo.Stage

// A drop-down list. Its rows are named "choice0", "choice1" and so on.
T.ComboBox {
    id: root

    // The list opens outside any scaled stage, so it takes on the box's scale by itself.
    property real listScale: 1

    implicitWidth: 220
    implicitHeight: Theme.touchTarget
    leftPadding: 12
    rightPadding: 36
    font.family: Theme.font
    font.pixelSize: Theme.fontBody
    onVisibleChanged: popup.close()

    background: FieldFrame { active: root.down || root.visualFocus }

    indicator: Icon {
        x: root.width - width - 10
        y: (root.height - height) / 2
        name: "down"
        size: 18
        color: root.enabled ? Theme.primary : Theme.lineStrong
    }

    contentItem: AppText {
        text: root.displayText
        font: root.font
        color: root.enabled ? Theme.text : Theme.textMuted
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }

    delegate: ListRow {
        required property int index

        objectName: "choice" + index
        width: ListView.view.width
        horizontalPadding: 12 * root.listScale
        text: root.count > 0 && root.model ? root.textAt(index) : ""
        font.pixelSize: Math.max(Theme.fontCaption, root.font.pixelSize * root.listScale)
        highlighted: root.highlightedIndex === index
    }

    popup: T.Popup {
        y: root.height
        width: root.width * root.listScale
        height: Math.min(implicitContentHeight + 2, Theme.touchTarget * 7.5, root.Window.height - 2 * margins)
        margins: Theme.gapSmall
        padding: 1
        onAboutToShow: root.listScale = root.mapToItem(null, 0, 0, 1, 1).width

        background: Card { radius: 2; elevation: 4; border.color: Theme.lineStrong }

        contentItem: AppListView {
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
            highlightMoveDuration: 0
        }
    }
}
