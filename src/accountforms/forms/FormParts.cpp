#include "accountforms/forms/FormParts.h"

namespace kalvo::form {
namespace {

const struct {
    const char* id;
    const char* caption;
    const char* example;
} addressLines[] = {
    {"New_Address2__c", "市区町村・番地", "千代田区千代田1-1"},
    {"New_Address2_Kana__c", "フリガナ", "チヨダクチヨダ"},
    {"New_Address3__c", "建物名・部屋", "カルボビル301"},
    {"New_Address3_Kana__c", "フリガナ", "カルボビル"},
};

}  // namespace

const QStringList addressLineIds{addressLines[0].id, addressLines[1].id, addressLines[2].id,
                                 addressLines[3].id};

const QString acknowledgedThanksText =
    "受付完了のメールをお問い合わせいただきましたメールアドレスに送信しました。\n"
    "１～２日経過しても手続き完了のメールが届かない場合は、"
    "お問い合わせいただきましたメールアドレスの誤入力の可能性もあります。\n"
    "お手数をおかけしますが、お問い合わせフォームよりご相談ください。";

const QString unmailedThanksText =
    "お申し込みは事務局で受け付けました。\n"
    "ご不明な点は、お問い合わせフォームよりご相談ください。";

QVariant note(const QString& text, bool inRed) {
    return QVariantMap{{"text", text}, {"inRed", inRed}};
}

QVariant field(const QString& caption, const QList<Input>& inputs, int options, const QString& separator) {
    QVariantList list;
    for (const Input& input : inputs) {
        list << QVariantMap{{"id", input.id},
                            {"example", input.example},
                            {"hints", input.hints.toInt()},
                            {"isPrefecture", input.isPrefecture}};
    }
    return QVariantMap{{"caption", caption},
                       {"inputs", list},
                       {"separator", separator},
                       {"required", bool(options & Required)},
                       {"wholeRow", bool(options & WholeRow)}};
}

QVariant shown(const QString& caption, const QList<std::pair<QString, QString>>& namedTexts) {
    QVariantList texts;
    for (const auto& [name, text] : namedTexts)
        texts << QVariantMap{{"name", name}, {"text", text}};
    return QVariantMap{{"caption", caption}, {"texts", texts}};
}

QVariant phoneField(const QString& caption, const QString& id, int options) {
    const auto digits = Qt::ImhDialableCharactersOnly;
    return field(caption, {{id + '1', "", digits}, {id + '2', "", digits}, {id + '3', "", digits}}, options,
                 "-");
}

QVariant mailField(const QString& caption, const QString& localId, const QString& domainId) {
    const auto hints = Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText;
    return field(caption, {{localId, "taro", hints}, {domainId, "example.com", hints}}, Required | WholeRow,
                 "@");
}

QVariantList addressFields(int codeAndPrefectureOptions) {
    QVariantList fields{
        field("郵便番号",
              {{"New_Zip__c1", "100", Qt::ImhDigitsOnly}, {"New_Zip__c2", "0001", Qt::ImhDigitsOnly}},
              codeAndPrefectureOptions, "-"),
        field("都道府県", {{.id = "New_Address1__c", .isPrefecture = true}}, codeAndPrefectureOptions),
    };
    for (const auto& line : addressLines)
        fields << field(line.caption, {{line.id, line.example}});
    return fields;
}

QVariantList addressPreview(const FormData& data, const QString& postalCodeSeparator) {
    const bool hasPrefecture = data.value("New_Address1__c").toInt() > 0;
    QVariantList values{
        shown("郵便番号", {{"tNew_Zip__c", data.joined("New_Zip__c", 2, postalCodeSeparator)}}),
        shown("都道府県", {{"tNew_Address1__c", hasPrefecture ? data.chosenPrefecture().label : ""}}),
    };
    for (const auto& line : addressLines)
        values << shown(line.caption, {{QString('t') + line.id, data.value(line.id)}});
    return values;
}

QVariantList enrolmentValues(const FormData& data) {
    return {shown("講座名", {{"lbl_subject/tSubject__c", data.Subname.value_or("")}}),
            shown("受講者ID", {{"lbl_lmsid/tLMS_Id__c", data.userLMSID}}),
            shown("氏名", {{"lbl_lname/tLastName__c", data.lastName()},
                           {"lbl_fname/tFirstName__c", data.firstName()}})};
}

std::vector<CrmRecord::Field> withInputs(std::vector<CrmRecord::Field> fields, const FormData& data,
                                         const QStringList& ids) {
    for (const QString& id : ids)
        fields.push_back({id, data.value(id)});
    return fields;
}

}  // namespace kalvo::form
