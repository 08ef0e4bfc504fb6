#include <QQuickItem>

#include "support/Test.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {
namespace {

const QString chooseService = "クライアントのPCからサービスを選択してください";
const QString chooseUrl = "クライアントのPCから閲覧したいURLを選択してください";
const QString choosePc = "メールを送信するPCを選択してください";
const QString pressExec = "「実行」ボタンをクリックしてください";
const QString appData = "IPデータにアプリケーション層データを設定します";
const QString tcpHeader = "IPデータにTCPヘッダが追加されます";
const QString ipHeader = "IPデータにIPヘッダが追加されます";
const QString dns = "DNSサーバへアクセスして宛先のIPアドレスを取得します";
const QString connecting = "コネクションを確立します";
const QString routing = "ルーティングテーブルを参照して転送するルータを決定します";
const QString forwarding = "該当するサーバへIPデータを転送します";
const QString html = "要求したHTMLデータが転送されます";
const QString closing = "コネクションを切断します";
const QString splitting = "IPデータをパケットに分割してルータBへ転送します";
const QString pooling = "パケットを組み立ててPOPサーバにプールします";

struct Stop {
    int frame;
    // How many frames are played on the way there.
    int played;
    QString message;
    // How many of application data, TCP header and IP header are there.
    int layers;
    // A packet that rests at a device, and the value in the close-up's picked row.
    QString packet = {};
    QString device = {};
    QString picked = {};
};

struct Journey {
    QString name;
    int service;
    int target;
    QString ip;
    QString port;
    QString data;
    QList<Stop> stops;
};

QList<Stop> opening(const QString& ip, int connected, const QString& nextHop) {
    return {{3, 1, appData, 1},
            {4, 1, tcpHeader, 2},
            {41, 36, dns, 2, "問合せ", "dns"},
            {93, 51, dns, 2, "問合せ", "dns", ip},
            {156, 62, dns, 3, "応答", "myAddress", ip},
            {connected, connected - 157, connecting, 3},
            {251, 250 - connected, routing, 3, "IPデータ", "routerA", nextHop}};
}

Journey web(int n, const QString& ip, const QString& host, const QString& nextHop, int forwarded,
            int replyFrom, int replied, int last) {
    const QList<Stop> rest{{forwarded, forwarded - 252, forwarding, 3, "IPデータ", QString("sv%1").arg(n)},
                           {replied, replied - replyFrom, html, 3, "HTML", "myAddress"},
                           {last, last - replied - 1, closing, 3}};
    return {QString("web%1").arg(n),         1, n, ip, "80", "http:" + host + "/index.html",
            opening(ip, 185, nextHop) + rest};
}

Journey send(int n, const QString& ip, const QString& to, const QString& nextHop, const QList<Stop>& rest) {
    return {QString("send%1").arg(n),        2, n, ip, "25", "To:" + to + "\nText:明日の工事は10時からです。",
            opening(ip, 184, nextHop) + rest};
}

QList<Journey> journeys() {
    const Stop atOwnServer{319, 67, routing, 3, "メール", "sv1"};
    return {
        web(1, "192.0.2.130", "www.example.com", "直接接続", 278, 313, 337, 358),
        web(2, "198.51.100.8", "www.example.net", "ルータB", 297, 298, 342, 363),
        web(3, "203.0.113.30", "www.example.org", "ルータB", 312, 313, 370, 391),
        web(4, "203.0.113.140", "www.shop.example", "ルータB", 312, 313, 370, 391),
        send(1, "192.0.2.130", "ito@example.com", "直接接続",
             {atOwnServer, {351, 31, closing, 3, "メール", "pc1"}}),
        send(2, "192.0.2.130", "abe@example.com", "直接接続",
             {atOwnServer, {351, 31, closing, 3, "メール", "pc2"}}),
        send(3, "203.0.113.35", "ono@east.example", "ルータB",
             {{319, 67, splitting, 3, "1", "routerB"},
              {365, 45, routing, 3, "1", "routerB", "ルータC"},
              {438, 72, pooling, 3, "メール", "pop3"},
              {459, 20, closing, 3, "メール", "pc3"}}),
        send(4, "203.0.113.145", "oka@west.example", "ルータB",
             {{334, 82, splitting, 3, "1", "routerB"},
              {380, 45, routing, 3, "1", "routerB", "ルータD"},
              {453, 72, pooling, 3, "メール", "pop4"},
              {474, 20, closing, 3, "メール", "pc4"}}),
        {"receive",
         3,
         0,
         "192.0.2.130",
         "110",
         {},
         {{92, 89, "クライアントへのメールを受信しました", 0, "メール", "sv1"},
          {93, 1, appData, 1},
          {94, 1, tcpHeader, 2},
          {95, 1, ipHeader, 3},
          {124, 28, connecting, 3},
          {153, 28, "POPサーバにメールの問い合わせをします", 3, "メール", "sv1", "1通"},
          {184, 30, "クライアントにメールを配信して、POPサーバから削除します", 3, "メール", "myAddress",
           "0通（配信して削除）"},
          {208, 23, closing, 3, "メール", "myAddress"}}},
    };
}

class NetworkSimulator : public testing::Test {
protected:
    NetworkSimulator() {
        app.start();
        app.launch("network");
    }

    int frame() const { return app.property("network", "currentFrame").toInt(); }
    QString message() const { return app.text("msgbar/textfield"); }
    bool isEnabled(const QString& name) const { return app.item(name)->isEnabled(); }
    void play(int frames) { app.advance(frames * 1000 / 12 + 2); }

    void expectFreshStartScreen() {
        EXPECT_EQ(frame(), 1);
        EXPECT_EQ(message(), chooseService);
        EXPECT_EQ(app.property("iService", "currentText").toString(), "選択してください");
        EXPECT_TRUE(isEnabled("iService"));
        EXPECT_FALSE(isEnabled("btnExec"));
        for (const char* name :
             {"iUrl", "destination", "iMailtext", "btnNext", "btnFlow", "port_d", "ipadd_d"})
            EXPECT_FALSE(app.isShown(name)) << name;
    }

    void begin(int service, int target) {
        app.choose("iService", service);
        if (service == 1)
            app.choose("iUrl", target);
        if (service == 2)
            app.tap(QString("pc%1").arg(target));
        EXPECT_EQ(message(), pressExec);
        app.tap("btnExec");
    }

    void expectStop(const Journey& journey, const Stop& stop) {
        ASSERT_EQ(frame(), stop.frame);
        EXPECT_EQ(message(), stop.message);
        EXPECT_EQ(app.property("h3", "present").toBool(), stop.layers >= 1);
        if (!journey.data.isEmpty()) {
            EXPECT_EQ(app.text("mailtext"), journey.data);
        }
        const auto shown = [&](const char* name) { return app.isShown(name) ? app.text(name) : "-"; };
        EXPECT_EQ(shown("port_d"), stop.layers >= 2 ? journey.port : "-");
        EXPECT_EQ(shown("ipadd_s"), stop.layers == 3 ? "192.0.2.10" : "-");
        EXPECT_EQ(shown("ipadd_d"), stop.layers == 3 ? journey.ip : "-");
        if (!stop.packet.isEmpty()) {
            const QString packet = "packet_" + stop.packet;
            EXPECT_TRUE(app.isShown(packet));
            EXPECT_TRUE(app.rect(stop.device).adjusted(-52, -24, 52, 24).contains(app.rect(packet).center()));
        }
        if (!stop.picked.isEmpty()) {
            EXPECT_EQ(app.text("pickedRow/value"), stop.picked);
        }
    }

    SiteDriver app;
};

TEST_F(NetworkSimulator, EveryScenarioRunsFromTheStartScreenToItsReset) {
    expectFreshStartScreen();
    app.saveScreens("simulators/network-start");
    for (const Journey& journey : journeys()) {
        begin(journey.service, journey.target);
        for (const Stop& stop : journey.stops) {
            SCOPED_TRACE(journey.name + QString(", frame %1").arg(stop.frame));
            if (stop.played > 1) {
                play(stop.played - 2);
                EXPECT_NEAR(frame(), stop.frame - 2, 1);
                EXPECT_FALSE(app.isShown("btnNext"));
            }
            play(12);
            ASSERT_NO_FATAL_FAILURE(expectStop(journey, stop));
            EXPECT_FALSE(isEnabled("iService") || isEnabled("iUrl") || isEnabled("btnExec"));
            if (QStringList{"web3", "send4", "receive"}.contains(journey.name))
                app.saveScreens(
                    QString("simulators/%1-%2").arg(journey.name).arg(stop.frame, 3, 10, QChar('0')));

            const bool isLast = &stop == &journey.stops.last();
            EXPECT_NE(app.isShown("btnNext"), app.isShown("btnFlow"));
            if (isLast) {
                EXPECT_TRUE(app.isShown("result_m"));
                EXPECT_FALSE(app.isShown("connection"));
            }
            app.tap(isLast ? "btnFlow" : "btnNext");
        }
        expectFreshStartScreen();
    }
    app.tap("bClose");
    EXPECT_TRUE(app.isShown("header_swv"));
}

TEST_F(NetworkSimulator, AChoiceThatStartsNothingLeavesTheCombosUsable) {
    app.tap("pc3");
    EXPECT_EQ(message(), pressExec);
    app.tap("btnExec");
    expectFreshStartScreen();

    app.choose("iService", 1);
    app.choose("iUrl", 2);
    app.choose("iUrl", 0);
    EXPECT_EQ(message(), chooseUrl);
    app.tap("btnExec");
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(isEnabled("iUrl"));

    // The PC pressed before the service was chosen still counts.
    app.choose("iService", 3);
    app.choose("iService", 2);
    EXPECT_EQ(message(), choosePc);
    app.saveScreens("simulators/network-choose-pc");
    app.resize(portraitSize);
    app.tap("btnExec");
    app.saveScreen("simulators/network-portrait");
    EXPECT_TRUE(app.text("mailtext").startsWith("To:ono@east.example\n"));
    EXPECT_FALSE(isEnabled("pc1"));
}

TEST_F(NetworkSimulator, TheFirstWebScenarioCanBeBegunAgainWhileItPlays) {
    begin(1, 1);
    for (int press = 0; press < 2; ++press) {
        play(2);
        app.tap("btnNext");
    }
    play(10);
    app.tap("pc2");
    app.tap("btnExec");
    play(60);
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(message(), appData);
    EXPECT_TRUE(app.isShown("port_d"));
    app.tap("btnNext");
    EXPECT_EQ(message(), tcpHeader);
}

TEST_F(NetworkSimulator, EachTcpHeaderDrawsASourcePortAndLowOnesAreMultiplied) {
    struct Fixed : Random {
        using Random::Random;
        double next() override { return (draw + 0.5) / 10000; }
        int draw = 0;
    } random(0);
    const Random::Replacement replacement(random);

    begin(1, 1);
    for (const auto& [draw, port] :
         {std::pair<int, QString>{1023, "10230"}, {102, "1020"}, {0, "0"}, {1024, "1024"}}) {
        random.draw = draw;
        play(2);
        app.tap("btnNext");
        EXPECT_EQ(app.text("port_s"), port);
        app.tap("pc1");
        app.tap("btnExec");
    }
}

TEST_F(NetworkSimulator, ADropDownListFollowsTheZoom) {
    app.resize(phoneSize);
    app.pinch({150, 100}, 1.3);
    const double zoom = app.rect("iService").width() / app.item("iService")->width();
    ASSERT_GT(zoom, 1.1);
    app.drag({400, 200}, {700, 380});
    app.tap("iService");
    EXPECT_NEAR(app.rect("choice1").width(), app.rect("iService").width(), 4);
    app.tap("choice1");
    EXPECT_EQ(message(), chooseUrl);
}

}  // namespace
}  // namespace kalvo::test
