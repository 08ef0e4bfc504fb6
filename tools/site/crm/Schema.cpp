#include "site/crm/Schema.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include "site/crm/Row.h"
#include "site/crm/SoapTexts.h"

namespace kalvo::site {
namespace {

using Kind = FieldType::Kind;

// "Field>Object" is a reference, "Field:number" (checkbox, date, dateTime) has that type, and any
// other field is a text.
ObjectType define(const QString& name, const QString& idPrefix, const QString& fields) {
    static const QMap<QString, Kind> kinds = {{"number", Kind::number},
                                              {"checkbox", Kind::checkbox},
                                              {"date", Kind::date},
                                              {"dateTime", Kind::dateTime}};
    ObjectType object{name, idPrefix};
    const QString standard = "Id Name CreatedDate:dateTime LastModifiedDate:dateTime ";
    for (const QString& field : (standard + fields).split(' ', Qt::SkipEmptyParts)) {
        const QString refersTo = field.section('>', 1);
        const Kind kind =
            refersTo.isEmpty() ? kinds.value(field.section(':', 1), Kind::text) : Kind::reference;
        object.fields.append({field.section('>', 0, 0).section(':', 0, 0), kind, refersTo});
    }
    return object;
}

QRegularExpression anchored(const QString& pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

QList<ObjectType> defineObjects() {
    const QString requestFields =
        "Case__c Status__c Origin__c Subject__c>mst_subject__c LMS_Id__c LastName__c FirstName__c "
        "LastName_Kana__c FirstName_Kana__c Name__c Name_Kana__c Company__c Personal_Busyo__c "
        "Personal_Title__c>Mst_Title__c Phone__c Email__c New_Tanto_LastName__c New_Tanto_LastName_Kana__c "
        "New_Tanto_FirstName__c New_Tanto_FirstName_Kana__c New_Busyo__c New_Zip__c "
        "New_Address1__c>Mst_State__c New_Address2__c New_Address2_Kana__c New_Address3__c "
        "New_Address3_Kana__c New_Phone__c New_Fax__c New_Email__c";
    return {
        define("User", "005", "LMS_Id__c"),
        define("Contact", "003", "LastName FirstName Email"),

        // Learning records
        define("Scorm_log__c", "a01",
               "Data1__c Data2__c Data3__c Data4__c Data5__c Data6__c UserId__c LMS_Id__c"),
        define("FlexErrorLogs__c", "a02", "msg__c userId__c date__c"),
        define("TimeLogs__c", "a03", "LMS_Id__c start_date__c"),
        define("inspect_log__c", "a04", "Item_id__c LMS_Id__c Passed_time__c:number"),

        // Account requests: copyCase2 files a Case2_temp__c as a Case2__c
        define("Case2_temp__c", "a05", requestFields),
        define("Case2__c", "a06", requestFields),
        define("mst_subject__c", "a07", "Subject_ID__c"),
        define("Mst_State__c", "a08", ""),
        define("Mst_Title__c", "a09", ""),
        define("Mst_Email__c", "a0A", "Subject__c Body__c"),
        define("Mst_Post__c", "a0B",
               "Post_code__c State__c State_kana__c City__c City_kana__c Address__c Address_kana__c"),

        // Enrolment and progress
        define("Opportunity2__c", "a0C",
               "LMS_Id__c Contact__c>Contact Subject_Cd__c>mst_subject__c Class__c>Class__c "
               "Mst_Class__c>Mst_Class__c Start_Ymd__c:date End_Ymd__c:date End_Plan__c:date"),
        define("Class__c", "a0D", ""),
        define("Mst_Class__c", "a0E",
               "Mst_Times__c:number Max_Times__c:number Base__c>Mst_Course__c Skill__c>Mst_Course__c "
               "Law__c>Mst_Course__c"),
        define("Mst_Course__c", "a0F", ""),
        define("Mst_Content__c", "a0G",
               "Mst_Course__c>Mst_Course__c Chapter__c Section__c Node__c Sco__c Item_Id__c URL__c Pass__c "
               "Score__c:number Option__c:checkbox"),
        define("Progress__c", "a0H",
               "LMS_Id__c Item_id__c Start_date__c End_date__c Last_access__c Last_score__c Launched_time__c "
               "Learn_time__c Must_time__c Passed_time__c Score__c Status__c Test_status__c"),
    };
}

}  // namespace

Result<const ObjectType*> ObjectType::named(const QString& name) {
    static const QList<ObjectType> objects = defineObjects();
    for (const ObjectType& object : objects) {
        if (sameName(object.name, name))
            return &object;
    }
    return Error{"INVALID_TYPE: sObject type '" + name + "' is not supported"};
}

// Each value is read by its field's type, with the words of the service's reader.
Status FieldType::reads(const QString& value) const {
    // A number field holds a decimal: neither NaN nor INF.
    static const auto number = anchored(R"([+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?)");
    static const auto date = anchored(R"(\d{4}-\d{2}-\d{2})");
    static const auto dateTime =
        anchored(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?(Z|[+-]\d{2}:\d{2})?)");
    const auto refusal = [&](const QString& type) {
        return soap::clientError("'" + value + "' is not a valid value for the type xsd:" + type);
    };
    if (kind == Kind::number && !number.match(value).hasMatch())
        return refusal("double");
    if (kind == Kind::checkbox && !QStringList{"true", "false", "1", "0"}.contains(value)) {
        return soap::clientError(
            "'" + value + "' is not valid for type xsd:boolean, should be '0', '1', 'true' or 'false'");
    }
    if (kind == Kind::date &&
        !(date.match(value).hasMatch() && QDate::fromString(value, Qt::ISODate).isValid()))
        return refusal("date");
    if (kind == Kind::dateTime &&
        !(dateTime.match(value).hasMatch() && QDateTime::fromString(value, Qt::ISODateWithMs).isValid()))
        return refusal("dateTime");
    return Done{};
}

Result<const FieldType*> ObjectType::field(const QString& fieldName) const {
    for (const FieldType& field : fields) {
        if (sameName(field.name, fieldName))
            return &field;
    }
    return Error{"INVALID_FIELD: No such column '" + fieldName + "' on entity '" + name + "'"};
}

}  // namespace kalvo::site
