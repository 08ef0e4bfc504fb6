#include "connector/Transport.h"

#include "support/FakeHttp.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

// One line per header, by lower-case name, so that their order and the names' case do not matter.
QByteArray headerLines(const HttpRequest& request) {
    QByteArrayList lines;
    for (const auto& [name, value] : request.headers)
        lines << name.toLower() + ": " + value;
    std::ranges::sort(lines);
    return lines.join('\n');
}

}  // namespace

TEST(TransportTest, PostsTheEnvelopeWithTheServicesHeadersAndMovesOnlyTheApexServiceOfTheSiteHosts) {
    const QString service = "/services/Soap/class/FlexWebService";
    const std::pair<QString, QString> cases[] = {
        {"https://live.example" + service, "https://live.example/Kalvo" + service},
        {"https://test.example" + service, "https://test.example/Kalvo" + service},
        {"https://other.example" + service, {}},
        {"http://live.example" + service, {}},
        {"https://live.example" + service + "?a", {}},
        {"https://live.example/Kalvo" + service, {}},
        {"https://live.example/services/Soap/u/51.0", {}},
    };
    FakeHttp http;
    for (const auto& [url, moved] : cases) {
        Transport(url, {"live.example", "test.example"}).send("<a/>", {});
        const HttpRequest& sent = http.requests.back();
        EXPECT_EQ(sent.url.toString(), moved.isEmpty() ? url : moved);
        EXPECT_EQ(sent.method, "POST") << url;
        EXPECT_EQ(headerLines(sent),
                  "accept: text/xml\ncontent-type: text/xml; charset=UTF-8\nsoapaction: \"\"\n"
                  "x-salesforce-no-500-sc: true")
            << url;
        EXPECT_EQ(sent.body, "<a/>") << url;
    }
}

}  // namespace kalvo::test
