import QtQuick
import QtQuick.Layouts
import Kalvo.Simulators
import Kalvo.Stage

// The IP data as three boxes, in the order in which they go onto the wire.
Card {
    id: root

    required property var ipdata
    required property bool compact

    objectName: "ipdata"

    AppText {
        x: 12
        y: 12
        visible: !root.compact
        text: "IPデータ"
        color: Theme.primary
        font.pixelSize: Theme.fontSmall
        font.bold: true
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: root.compact ? 4 : 12
        anchors.topMargin: root.compact ? 4 : 37
        columns: root.compact ? 1 : 3
        rowSpacing: 3
        columnSpacing: 4

        IpDataBox {
            objectName: "h1"
            Layout.preferredWidth: 200
            compact: root.compact
            present: root.ipdata.h1
            title: "IPヘッダ"
            tone: Theme.primary
            fill: Theme.primarySoft
            lines: [["送信元", root.ipdata.ipadd_s, "ipadd_s"], ["宛先", root.ipdata.ipadd_d, "ipadd_d"]]
        }
        IpDataBox {
            objectName: "h2"
            Layout.preferredWidth: 170
            compact: root.compact
            present: root.ipdata.h2
            title: "TCPヘッダ"
            tone: Theme.right
            fill: Theme.rightSoft
            lines: [["送信元ポート", root.ipdata.port_s, "port_s"], ["宛先ポート", root.ipdata.port_d, "port_d"]]
        }
        IpDataBox {
            objectName: "h3"
            Layout.preferredWidth: 290
            compact: root.compact
            present: root.ipdata.h3
            title: "アプリケーション層データ"
            tone: Theme.accentText
            fill: Theme.accentSoft
            lines: [root.ipdata.mailtext ? ["", root.ipdata.mailtext, "mailtext"] : ["", "メールの問い合わせ（POP）", ""]]
        }
    }
}
