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

}  // namespace kalvo::test
