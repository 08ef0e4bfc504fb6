#include "accountforms/forms/FormDescription.h"
#include "accountforms/forms/FormParts.h"
#include "accountforms/forms/Validation.h"

namespace kalvo {
namespace {

using namespace form;

const QString lastName = "New_Tanto_LastName__c";
const QString firstName = "New_Tanto_FirstName__c";
const QString lastNameKana = "New_Tanto_LastName_Kana__c";
const QString firstNameKana = "New_Tanto_FirstName_Kana__c";
const QString department = "New_Busyo__c";

QVariantList inputFields() {
    return QVariantList{field("氏名", {{lastName, "山田"}, {firstName, "太郎"}}),
                        field("フリガナ", {{lastNameKana, "ヤマダ"}, {firstNameKana, "タロウ"}}),
                        field("部署名", {{department}}, WholeRow)} +
           addressFields(Required) +
           QVariantList{phoneField("電話番号", "New_Phone__c", Required), phoneField("FAX番号", "New_Fax__c"),
                        mailField("Eメール", "New_Email__c1", "New_Email__c2")};
}

QVariantList currentValues(const FormData& data) {
    return {shown("教育担当者ID", {{"lbl_lmsid/tLMS_Id__c", data.userLMSID}}), enrolmentValues(data).last()};
}

QVariantList preview(const FormData& data) {
    const auto input = [&](const QString& id) { return std::pair('t' + id, data.value(id)); };
    return QVariantList{shown("氏名", {input(lastName), input(firstName)}),
                        shown("フリガナ", {input(lastNameKana), input(firstNameKana)}),
                        shown("部署名", {input(department)}),
                        shown("Eメール", {{"tNew_Email__c", data.newEmail()}})} +
           addressPreview(data, "") +
           QVariantList{shown("電話番号", {{"tNew_Phone__c", data.joined("New_Phone__c", 3)}}),
                        shown("FAX番号", {{"tNew_Fax__c", data.joined("New_Fax__c", 3)}})};
}

QString validate(const FormData& data, const QStringList& refusedDomains) {
    const auto& typed = data.mydata;
    Validation checks;
    checks.mail(data.newEmail(), refusedDomains, "Eメールを正しく入力してください。");
    checks.phone(typed["New_Phone__c1"] + '-' + typed["New_Phone__c2"] + '-' + typed["New_Phone__c3"],
                 "電話番号を正しく入力してください。");
    checks.postalCode(typed["New_Zip__c1"] + '-' + typed["New_Zip__c2"], "住所郵便番号を入力してください。");
    checks.require(typed["New_Address1__c"].toInt() != 0, "住所都道府県を選択してください。");
    return checks.text();
}

std::vector<CrmRecord::Field> requestFields(const FormData& data) {
    // No input writes these; the CRM receives them empty.
    const QStringList unused{"LastName_Kana__c", "FirstName_Kana__c", "Name__c", "Name_Kana__c",
                             "Company__c",       "Personal_Busyo__c", "Phone__c"};
    return withInputs(
        {{"Personal_Title__c", std::nullopt},
         {"New_Zip__c", data.joined("New_Zip__c", 2)},
         {"New_Address1__c", data.chosenPrefecture().data},
         {"New_Phone__c", data.joined("New_Phone__c", 3)},
         {"New_Fax__c", data.joined("New_Fax__c", 3)},
         {"New_Email__c", data.newEmail()}},
        data,
        unused + QStringList{lastName, lastNameKana, firstName, firstNameKana, department} + addressLineIds);
}

QString acknowledgement(const FormData& data) {
    return replaceTemplate(data.body, {{"LastName__c", data.Ulname},
                                       {"FirstName__c", data.Ufname},
                                       {"LMS_Id__c", data.userLMSID},
                                       {lastName, data.value(lastName)},
                                       {firstName, data.value(firstName)}});
}

QStringList noticeLines(const FormData& data) {
    return {"教育担当者ID: " + data.userLMSID, "現在の担当者名: " + data.fullName(),
            "新担当者名: " + data.value(lastName) + ' ' + data.value(firstName)};
}

}  // namespace

FormDescription charge_info_mobile(const FormSettings& settings) {
    return {
        .size = {900, 700},
        .title = "教育担当者の変更手続き",
        .requestTitle = "教育担当者の変更届け",
        .notes = {note("現在の教育担当者の住所変更もこちらでご申請ください。\n"
                       "※その際、入力フォームの「現在の教育担当者名」と「新しい教育担当者名」のところに"
                       "同じ名前を入力し、住所変更等の変更情報を入力してください。"),
                  note("※パスワードの変更は、後任の教育担当者が学習サイトにログイン後、"
                       "メニューの「登録情報の変更」にてご変更ください。",
                       true)},
        .currentHeading = "現在の教育担当者",
        .currentValues = currentValues,
        .inputHeading = "新しい教育担当者",
        .fields = inputFields(),
        .footnote = "※の付いた項目は必須です。",
        .preview = preview,
        .submitText = "この内容で申込みします",
        .thanksTitle = "教育担当者の変更手続きを受け付けました。",
        .thanksText = acknowledgedThanksText,
        .showsUserFaultInAlertBox = true,
        .validate = [settings](const FormData& data) { return validate(data, settings.refusedMailDomains); },
        .requestFields = requestFields,
        .acknowledgement = acknowledgement,
        .noticeSubject = "教育担当者の変更手続のお知らせ",
        .noticeLines = noticeLines,
        .noticeRemark = "その他の基本情報変更箇所も確認してください。",
    };
}

}  // namespace kalvo
