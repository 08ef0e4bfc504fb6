/*
 * Composes the whole storyboard of a scenario from the shared episodes and some scenes of its own.
 * tellStory picks the web, sending or receiving story, and each takes its frames from
 * Episodes::after by step number, so those numbers must match the step lists in Scenario.cpp.
 * Where a packet waits, splits or is put together, one trip ends just before the next begins, so
 * the two look like one movement.
 */
#include "simulators/network/Stories.h"

#include "simulators/network/Episodes.h"
#include "simulators/network/NetworkMap.h"

namespace kalvo::network {
namespace {

const QString client = Episodes::client;
const QStringList wholeData{"IPデータ"};
const QStringList pieces{"1", "2", "3"};
const QStringList letter{"メール"};

CloseUp mail(int frame, const QString& holder, const QString& title, const Identity& from,
             const Identity& to) {
    return {"mail", frame, holder, title, {{"差出人", from.mail}, {"宛先", to.mail}, {"本文", mailBody}}};
}

// Steps 1 to 6 of the web and send-mail scenarios: the data gets as far as router A.
void setOut(Episodes& story) {
    // Two frames for three rows: the application data is marked at 3 and the TCP header at 4. The
    // IP header has to wait for the DNS answer.
    story.buildIpData({firstFrame, story.after(1).first});
    story.lookUpAddress(story.after(2), story.after(3), story.after(4));
    story.connect(story.after(5));

    const Span span = story.after(6);
    // The data stays at router A to the end of the span while the table is searched. In
    // setWebsite1 it arrives at 209 and waits until 251.
    story.send("data", wholeData, client, "routerA", span.part(0, 0.35), span.last);
    story.consultRoutes("routerA", span.part(0.35, 1));
}

void forwardToServer(Episodes& story, Span span, int until) {
    const QString server = story.destination().server;
    story.send("data", wholeData, "routerA", server, span.part(0, 0.9), until);
    story.show({"list",
                span.first,
                server,
                device(server).title + "への転送",
                {{"送信元", myAddress.ip}, {"宛先", story.destination().ip}}});
}

void tellWeb(const Scenario& scenario, Episodes& story) {
    setOut(story);
    forwardToServer(story, story.after(7), story.after(7).last);

    const QString server = story.destination().server;
    const auto page = [&](int frame) {
        const QStringList row{story.destination().url(), device(server).title + "のページ"};
        return CloseUp{"page", frame, client, "クライアントに届いたページ", {row}};
    };
    const Span reply = story.after(8);
    story.send("content", {"HTML"}, server, client, reply.part(0, 0.85), reply.last);
    story.show({"list",
                reply.first,
                server,
                device(server).title + "からの応答",
                {{"結果", "200 OK"}, {"内容", "index.html"}}});
    story.show(page(reply.at(0.85)));
    story.disconnect(story.after(9));
    // The page comes up once more on the last frame, after the close-up that disconnect adds.
    story.show(page(scenario.finalFrame));
}

// Steps 7 to 9 of a mail to another domain. Gives the frame from which the mail is whole again.
int forwardInPieces(Episodes& story) {
    const QString server = story.destination().server;
    const Span split = story.after(7);
    const Span join = story.after(9);

    // A route from router A to itself is one point, so the data stands still. In setSendmail3 it
    // is there from 252 to 274, and the pieces take over at 275.
    story.send("data", wholeData, "routerA", "routerA", split, split.at(0.35) - 1);
    story.show({"split", split.first, "routerA", "パケットへの分割"});
    // The pieces wait at router B through step 8, while its routing table is searched.
    story.send("data", pieces, "routerA", "routerB", split.part(0.35, 0.9), story.after(8).last);
    story.consultRoutes("routerB", story.after(8));

    // The train sets out as it stands, strung out along the wire from router A.
    story.send("data", pieces, "routerA", server, join.part(0, 0.45), join.at(0.8) - 1).startDistance =
        lengthOf(routeBetween("routerA", "routerB"));
    story.show({"join", join.at(0.45), server, "パケットの組み立て"});
    // In setSendmail3 this is 424, one frame after the pieces disappear.
    return join.at(0.8);
}

void tellSendMail(const Scenario& scenario, Episodes& story) {
    setOut(story);
    const QString server = story.destination().server;
    // This value holds for sv1 only: share 0.6 of frames 252 to 319 is 292. For other servers
    // forwardInPieces replaces it, since their mail is not whole before step 9.
    int stored = story.after(7).at(0.6);
    if (server == "sv1")
        forwardToServer(story, story.after(7).part(0, 0.6), stored - 1);
    else
        stored = forwardInPieces(story);

    const QString pc = QString("pc%1").arg(scenario.number);
    const Identity& recipient = pcAddresses[scenario.number - 1];
    // Disconnecting is the last step of both mail lists, but it is step 8 for sv1 and step 10 for
    // the others, so the number comes from the size.
    const Span end = story.after(int(scenario.steps.size()));
    story.show(mail(stored, server, device(server).title + "にプールされたメール", myAddress, recipient));
    story.disconnect(end.part(0, 0.75));
    // The letter rests at the server until the frame before the connection ends, and the next trip
    // then carries it to the PC. In setSendmail1 that handover is at frame 343.
    story.send("content", letter, server, server, {stored, stored}, end.at(0.75) - 1);
    story.send("content", letter, server, pc, end.part(0.75, 1), end.last);
    story.show(mail(end.last, pc, device(pc).title + "が受け取ったメール", myAddress, recipient));
}

void tellReceiveMail(const Scenario& scenario, Episodes& story) {
    const Identity& sender = pcAddresses[2];
    // The mail arrives before the first press, so after() cannot supply these frames; they run
    // from 3 to 92.
    const Span arrival{firstFrame, scenario.steps.front().stopFrame};
    const Span query = story.after(5);
    const Span delivery = story.after(6);

    // Kept at sv1 to the end of the query, frame 153, because the delivery trip picks the letter
    // up at 154.
    story.send("content", letter, "pc3", "sv1", arrival.part(0.05, 0.85), query.last);
    story.show(mail(arrival.first, "pc3", "PC3が送ったメール", sender, myAddress));
    story.show(mail(arrival.at(0.85), "sv1", "サーバ1（POPサーバ）に届いたメール", sender, myAddress));
    story.buildIpData({story.after(1).first, story.after(2).first, story.after(3).first});
    story.connect(story.after(4));

    const auto mailbox = [](int frame, const char* count) {
        return CloseUp{"list",
                       frame,
                       "sv1",
                       "POPサーバのメールボックス",
                       {{"メール", count}, {"利用者", myAddress.mail}}};
    };
    story.send("data", {"問合せ"}, client, "sv1", query.part(0, 0.7), query.at(0.7));
    CloseUp found = mailbox(query.first, "1通");
    // Marks the number of mails at frame 145, when the question reaches the server.
    found.pickFrames = {query.at(0.7)};
    story.show(found);

    story.send("content", letter, "sv1", client, delivery.part(0, 0.8), scenario.finalFrame);
    // The mailbox shows as empty from 178, the frame at which the letter reaches the client.
    CloseUp emptied = mailbox(delivery.at(0.8), "0通（配信して削除）");
    emptied.pickFrames = {emptied.first};
    story.show(emptied);
    story.disconnect(story.after(7));
    story.show(mail(scenario.finalFrame, client, "クライアントが受け取ったメール", sender, myAddress));
}

}  // namespace

void tellStory(const Scenario& scenario, Storyboard& storyboard) {
    Episodes story(scenario, storyboard);
    story.introduce();
    // The last branch takes whatever is neither web nor sending; in the scenario table that is
    // receiving alone.
    if (scenario.service == ServiceKind::Web)
        tellWeb(scenario, story);
    else if (scenario.service == ServiceKind::SendMail)
        tellSendMail(scenario, story);
    else
        tellReceiveMail(scenario, story);
}

}  // namespace kalvo::network
