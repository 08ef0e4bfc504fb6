#include "site/crm/CrmService.h"

#include "site/Site.h"
#include "site/crm/SampleRecords.h"
#include "support/Test.h"

namespace kalvo::site {
namespace {

constexpr char nilId[] = R"(<sf:Id xsi:nil="true"/>)";
constexpr char type[] = "<sf:type>inspect_log__c</sf:type>";
constexpr char item[] = "<sf:Item_id__c>ktkk_010101</sf:Item_id__c>";
const QString record = QString(type) + nilId + item + "<sf:Passed_time__c>12.5</sf:Passed_time__c>";

QString sObject(const QString& parts) {
    return "<sObjects>" + parts + "</sObjects>";
}

// A call as the app sends it, but for the one piece that a case spoils.
struct Call {
    QString parameters = sObject(record);
    QString operation = "create";
    QByteArray method = "POST";
    std::pair<QByteArray, QByteArray> header;  // replaces the app's header; no value leaves it out
};

class CrmServiceTest : public testing::Test {
protected:
    void SetUp() override {
        addSampleRecords(crm.tables());
        session = crm.openSession(Site::sampleLmsId);
    }

    Response answer(const Call& call) {
        Request request{.method = call.method, .path = CrmService::partnerPath};
        request.headers = {{"content-type", "text/xml; charset=UTF-8"},
                           {"soapaction", R"("")"},
                           {"accept", "text/xml"},
                           {"x-salesforce-no-500-sc", "true"}};
        if (const auto& [name, value] = call.header; !value.isEmpty())
            request.headers[name] = value;
        else
            request.headers.remove(name);
        request.body =
            QString(R"(<?xml version="1.0" encoding="UTF-8"?>)"
                    R"(<se:Envelope xmlns:se="http://schemas.xmlsoap.org/soap/envelope/" )"
                    R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
                    R"(xmlns:sf="urn:sobject.partner.soap.sforce.com" xmlns="urn:partner.soap.sforce.com">)"
                    "<se:Header><SessionHeader><sessionId>%1</sessionId></SessionHeader></se:Header>"
                    "<se:Body><%2>%3</%2></se:Body></se:Envelope>")
                .arg(session, call.operation, call.parameters)
                .toUtf8();
        return crm.answer(request);
    }

    qsizetype savedCount() const {
        qsizetype count = 0;
        for (const char* object : {"inspect_log__c", "Mst_Content__c", "Opportunity2__c", "Case2_temp__c"})
            count += crm.tables().rows(object).size();
        return count;
    }

    // Each case is refused with that code, in a fault or a failed save result, and that message.
    struct Refused {
        Call call;
        QString code;
        QString message;
        int status = 200;
    };

    void expectRefused(const std::vector<Refused>& cases) {
        const qsizetype saved = savedCount();
        for (const auto& [call, code, message, status] : cases) {
            const Response response = answer(call);
            const QString body = QString::fromUtf8(response.body);
            EXPECT_TRUE(body.contains('>' + code + '<')) << body;
            EXPECT_TRUE(body.contains(message.toHtmlEscaped())) << body;
            EXPECT_EQ(response.status, status) << body;
        }
        EXPECT_EQ(savedCount(), saved);

        const Response good = answer({});
        EXPECT_TRUE(good.body.contains("<success>true</success>")) << good.body.toStdString();
        EXPECT_EQ(savedCount(), saved + 1);
    }

    CrmService crm;
    QString session;
};

TEST_F(CrmServiceTest, RefusesACallThatIsNotSentAsTheServicesClientsSendIt) {
    expectRefused({
        {{.method = "GET"}, "soapenv:Client", "A call is an HTTP POST, not GET"},
        {{.header = {"content-type", "text/xml"}},
         "soapenv:Client",
         "The content-type header is 'text/xml', not 'text/xml; charset=UTF-8'"},
        {{.header = {"soapaction", "x"}}, "soapenv:Client", R"(The soapaction header is 'x', not '""')"},
        {{.header = {"soapaction", {}}}, "soapenv:Client", "No soapaction header"},
        {{.header = {"accept", {}}}, "soapenv:Client", "No accept header"},
        {{.header = {"x-salesforce-no-500-sc", {}}},
         "soapenv:Client",
         "No x-salesforce-no-500-sc header",
         500},
    });
}

TEST_F(CrmServiceTest, RefusesABodyThatDoesNotFollowThePartnerSchema) {
    const QString sobjects = "{urn:sobject.partner.soap.sforce.com}";
    const QString partner = "{urn:partner.soap.sforce.com}";
    expectRefused({
        {{.parameters =
              sObject(type + QString(nilId) + R"(<x:Item_id__c xmlns:x="urn:other">a</x:Item_id__c>)")},
         "soapenv:Client",
         "Element {urn:other}Item_id__c invalid at this location"},
        {{.parameters = sObject(type + QString(item) + nilId)},
         "soapenv:Client",
         "Element " + sobjects + "Item_id__c invalid at this location"},
        {{.parameters = sObject(type)},
         "soapenv:Client",
         "Element " + sobjects + "Id is missing in " + partner + "sObjects"},
        {{.parameters = sObject(type + QString("<sf:Id/>"))},
         "soapenv:Client",
         "'' is not a valid value for the type tns:ID"},
        {{.parameters = sObject("<type>inspect_log__c</type>" + QString(nilId))},
         "soapenv:Client",
         "Element " + partner + "type invalid at this location"},
        {{.parameters = "<sf:sObjects>" + record + "</sf:sObjects>"},
         "soapenv:Client",
         "Element " + sobjects + "sObjects invalid at this location"},
        {{.parameters = sObject(type + QString(nilId) + "<sf:Item_id__c><sf:a/></sf:Item_id__c>")},
         "soapenv:Client",
         "Unexpected element " + sobjects + "a during simple type deserialization"},
        {{.parameters = "x" + sObject(record)},
         "soapenv:Client",
         "Text is not allowed in element " + partner + "create"},
        {{.parameters = "<queryString>Select Id from User</queryString><batchSize>5</batchSize>",
          .operation = "query"},
         "soapenv:Client",
         "Element " + partner + "batchSize invalid at this location"},
        {{.operation = "update"},
         "soapenv:Client",
         "No operation available for request " + partner + "update"},
        {{.parameters = "<sObjects>"}, "sf:INVALID_XML", "INVALID_XML: "},
        {{.parameters = sObject(type + QString(nilId) + "<sf:fieldsToNull>Item_id__c</sf:fieldsToNull>")},
         "sf:INVALID_FIELD",
         "No such column 'fieldsToNull' on entity 'inspect_log__c'"},
    });
}

TEST_F(CrmServiceTest, RefusesAValueThatDoesNotFitItsField) {
    const auto withField = [](const QString& object, const QString& field, const QString& value) {
        return Call{.parameters = sObject("<sf:type>" + object + "</sf:type>" + nilId + "<sf:" + field + '>' +
                                          value + "</sf:" + field + '>')};
    };
    expectRefused({
        {withField("inspect_log__c", "Passed_time__c", "NaN"), "soapenv:Client",
         "'NaN' is not a valid value for the type xsd:double"},
        {withField("Mst_Content__c", "Option__c", "yes"), "soapenv:Client",
         "'yes' is not valid for type xsd:boolean, should be '0', '1', 'true' or 'false'"},
        {withField("Opportunity2__c", "Start_Ymd__c", "2026/04/15"), "soapenv:Client",
         "'2026/04/15' is not a valid value for the type xsd:date"},
        {withField("Case2_temp__c", "Subject__c", "a09000000000001AAA"), "MALFORMED_ID",
         "Subject__c: id value of incorrect type: a09000000000001AAA"},
    });
}

}  // namespace
}  // namespace kalvo::site
