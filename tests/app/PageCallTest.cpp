#include "app/portal/PageCall.h"

#include "support/Test.h"

namespace kalvo::test {

TEST(PageCall, ReadsWellFormedCallsOnly) {
    const auto read = [](const QByteArray& start, const QByteArray& json) {
        const auto call = PageCall::read(start + json.toBase64().toPercentEncoding());
        return call ? call->method + '|' + call->argument + '|' + call->replyName : "refused";
    };
    EXPECT_EQ(read("tuoba:[SWVData]", R"({"method":"m","arguments":["あ>>>?"],"callBack":"r"})"),
              "m|あ>>>?|r");
    EXPECT_EQ(read("about:%5BSWVData%5D", R"({"method":"m","arguments":[]})"), "m||");
    for (const char* json :
         {"", "[]", R"({"method":1,"arguments":[]})", R"({"method":"m","arguments":[{}]})"})
        EXPECT_EQ(read("tuoba:[SWVData]", json), "refused") << json;
    EXPECT_EQ(read("tuoba:[SWVData]*", R"({"method":"m","arguments":[]})"), "refused");
    EXPECT_FALSE(PageCall::isCall("https://a.example/?[SWVData]"));
}

TEST(PageCall, OwnPagesLieUnderTheirAddressWithItsSchemeHostAndPort) {
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"https://portal.example/Kalvo",
         {"https://portal.example/Kalvo", "https://portal.example/Kalvo/",
          "https://PORTAL.example:443/Kalvo/a/b?c#d"}},
        {"https://content.example/ver100/",
         {"https://content.example/ver100", "https://content.example/ver100/sco/a.htm"}},
        {"http://127.0.0.1:8400", {"http://127.0.0.1:8400/", "http://127.0.0.1:8400/ver100/a.htm"}},
    };
    for (const auto& [address, pages] : cases) {
        for (const char* page : pages)
            EXPECT_TRUE(isPageUnder(QUrl(page), QUrl(address))) << page;
    }
    for (const char* page :
         {"http://portal.example/Kalvo", "ftp://portal.example/Kalvo", "wss://portal.example/Kalvo",
          "https://portal.example:8443/Kalvo", "https://portal.example/Kalvo-evil",
          "https://portal.example/KalvoX/a", "https://portal.example/kalvo", "https://portal.example/",
          "https://portal.example/Kalvo/../evil", "https://portal.example.evil/Kalvo",
          "https://evil.example/Kalvo", "file:///Kalvo", "about:blank"})
        EXPECT_FALSE(isPageUnder(QUrl(page), QUrl("https://portal.example/Kalvo"))) << page;
    EXPECT_FALSE(
        isPageUnder(QUrl("https://content.example/ver1000/a.htm"), QUrl("https://content.example/ver100/")));
    EXPECT_FALSE(isPageUnder(QUrl("http://127.0.0.1:8401/"), QUrl("http://127.0.0.1:8400")));
}

}  // namespace kalvo::test
