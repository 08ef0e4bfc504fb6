#include "connector/Transport.h"

#include "support/FakeHttp.h"
#include "support/Test.h"

namespace kalvo::test {

TEST(TransportTest, MovesOnlyTheApexServiceOfTheSiteHostsBelowTheSitePath) {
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
        EXPECT_EQ(http.requests.back().url.toString(), moved.isEmpty() ? url : moved);
    }
}

}  // namespace kalvo::test
