#include "platform/Http.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <optional>

#include "support/ManualClock.h"
#include "support/TempFiles.h"
#include "support/Test.h"

namespace kalvo::test {

class HttpTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.listen(QHostAddress::LocalHost)); }

    void get(const QUrl& url, QObject* callOwner) {
        outcome.reset();
        arrived = {};
        HttpCall* call =
            Http::instance().get(url, callOwner, [this](Result<QByteArray> body) { outcome = body; });
        EXPECT_FALSE(outcome) << "answered before the call returned";
        QObject::connect(call, &HttpCall::arrived, [this](const QByteArray& part, qint64 total) {
            EXPECT_FALSE(outcome) << "a part came after the outcome";
            arrived += part + '/' + QByteArray::number(total) + ' ';
        });
    }

    QTcpSocket* getFromServer(QObject* callOwner) {
        get(QString("http://127.0.0.1:%1/").arg(server.serverPort()), callOwner);
        EXPECT_TRUE(waitUntil([&] { return server.hasPendingConnections(); }));
        QTcpSocket* socket = server.nextPendingConnection();
        EXPECT_TRUE(waitUntil([&] { return socket->canReadLine(); }));
        return socket;
    }

    QByteArray bodyOrError() {
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        return outcome && *outcome ? **outcome : "error";
    }

    ManualClock clock;
    QTcpServer server;
    QObject owner;
    std::optional<Result<QByteArray>> outcome;
    QByteArray arrived;  // each part with the total it came with
};

TEST_F(HttpTest, OnlyAWholeBodyWithAGoodStatusIsASuccess) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"200 OK\r\nContent-Length: 5", "hello", "hel/5 lo/5 "},
        {"404 Not Found\r\nContent-Length: 5", "error", ""},
        {"200 OK\r\nContent-Length: 50", "error", "hel/50 lo/50 "},
    };
    for (const auto& [head, expected, parts] : cases) {
        QTcpSocket* socket = getFromServer(&owner);
        socket->write(QByteArray("HTTP/1.1 ") + head + "\r\nConnection: close\r\n\r\nhel");
        // The first part arrives by itself.
        if (*parts) {
            EXPECT_TRUE(waitUntil([&] { return !arrived.isEmpty(); }));
        }
        socket->write("lo");
        socket->disconnectFromHost();
        EXPECT_EQ(bodyOrError(), expected) << head;
        EXPECT_EQ(arrived, parts) << head;
    }
}

TEST_F(HttpTest, APostIsNeverSentTwice) {
    int received = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&received, socket] {
            if (socket->readAll().endsWith("record")) {
                ++received;
                socket->disconnectFromHost();
            }
        });
    });
    const HttpRequest post{QString("http://127.0.0.1:%1/").arg(server.serverPort()), "POST", {}, "record"};
    Http::instance().send(post, &owner, [this](Result<QByteArray> body) { outcome = body; });
    EXPECT_EQ(bodyOrError(), "error");
    EXPECT_EQ(received, 1);
}

TEST_F(HttpTest, GivesUpAfterAMinuteWithoutProgressAndLetsTheConnectionGo) {
    QTcpSocket* socket = getFromServer(&owner);
    clock.advance(59'999);
    EXPECT_FALSE(outcome);
    clock.advance(1);
    EXPECT_EQ(bodyOrError(), "error");
    EXPECT_TRUE(waitUntil([&] { return socket->state() == QTcpSocket::UnconnectedState; }));
}

TEST_F(HttpTest, ACallEndsWithItsOwner) {
    auto leaving = std::make_unique<QObject>();
    QTcpSocket* socket = getFromServer(leaving.get());
    leaving.reset();
    EXPECT_TRUE(waitUntil([&] { return socket->state() == QTcpSocket::UnconnectedState; }));
    EXPECT_FALSE(outcome);
    EXPECT_EQ(HttpCall::pendingCount(), 0);
}

TEST_F(HttpTest, ClosingDownEndsTheOpenCallsAndALaterCallOpensTheNetworkAgain) {
    QTcpSocket* socket = getFromServer(&owner);
    Http::closeDown();
    EXPECT_TRUE(waitUntil([&] { return socket->state() == QTcpSocket::UnconnectedState; }));
    EXPECT_FALSE(outcome);
    EXPECT_EQ(HttpCall::pendingCount(), 0);

    socket = getFromServer(&owner);
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    EXPECT_EQ(bodyOrError(), "ok");
}

TEST_F(HttpTest, AppAddressesReadTheInstallFolderAndNothingOutsideIt) {
    QTemporaryDir folder;
    TempFiles files(folder.filePath("install"));
    ASSERT_TRUE(files.write(files.installPath("data/a.txt"), "inside"));
    ASSERT_TRUE(files.write(files.installPath("Top_Level.txt"), "top"));
    ASSERT_TRUE(files.write(folder.filePath("secret"), "outside"));
    const std::pair<const char*, const char*> cases[] = {
        {"app:/data/a.txt", "inside"}, {"app:/data/a.txt?b", "inside"}, {"app:/Top_Level.txt", "top"},
        {"app:/../secret", "error"},   {"app:/missing", "error"},       {"", "error"},
    };
    for (const auto& [address, expected] : cases) {
        get(QUrl(address), &owner);
        EXPECT_EQ(bodyOrError(), expected) << address;
    }
    EXPECT_EQ(resolveAppAddress(QUrl("app:/page.html?a&B")).query(), "a&B");
}

}  // namespace kalvo::test
