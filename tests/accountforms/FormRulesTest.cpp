#include "accountforms/forms/FormData.h"
#include "accountforms/forms/StringHelper.h"
#include "accountforms/forms/Validation.h"
#include "support/Test.h"

namespace kalvo::test {

TEST(Validation, MailAddresses) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.b@example.com", ""},
        {"a@sub.no.example", ""},
        {"a@NO.example", "Mno.exampleでのメールアドレス登録はできません。\n"},
        {"@", "M\n"},
        {"a@localhost", "M\n"},
        {"a b@example.com", "M\n"},
        {"a@no.example　", "M\n"},
        {"a@example.com\nbcc", "M\n"},
        {"a@example.com@no.example", "M\n"},
    };
    for (const auto& [address, expected] : cases) {
        Validation checks;
        checks.mail(address, {"no.example"}, "M");
        EXPECT_EQ(checks.text(), expected) << address;
    }
}

TEST(Validation, NumbersNeedOnlyHoldAMatch) {
    Validation checks;
    for (const char* number : {"03-1234-5678", "12345-123-4567", "03--5678", "０３-1234-5678"})
        checks.phone(number, number);
    for (const char* code : {"123-4567", "1234-5678", "12-34567"})
        checks.postalCode(code, code);
    EXPECT_EQ(checks.text(), "03--5678\n０３-1234-5678\n12-34567\n");
}

TEST(MailTemplate, ValuesAreLiteralAndWhatIsUnknownOrMissingStays) {
    EXPECT_EQ(replaceTemplate("{!Case2__c.A} {!Case2__c.B} {!Case2__c.C} {!Case2__c.D} {!Case2__c.A}",
                              {{"A", "\\1{!Case2__c.B}"}, {"B", ""}, {"C", std::nullopt}}),
              "\\1{!Case2__c.B}  {!Case2__c.C} {!Case2__c.D} \\1{!Case2__c.B}");
}

TEST(StringHelper, TrimsOneCharacterOnlyAndReplacesLiterally) {
    EXPECT_EQ(StringHelper::trim("  　a b\t  "), "　a b\t");
    EXPECT_EQ(StringHelper::trim("xxayx", "xy"), "ay");
    EXPECT_EQ(StringHelper::trim(" a ", ""), " a ");
    EXPECT_EQ(StringHelper::replace("a-b-c", "-", "/"), "a/b/c");
    EXPECT_EQ(StringHelper::replace("abc", "", "-"), "a-b-c");
}

}  // namespace kalvo::test
