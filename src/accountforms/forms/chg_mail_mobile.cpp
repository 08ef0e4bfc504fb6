#include "accountforms/forms/FormDescription.h"
#include "accountforms/forms/FormParts.h"
#include "accountforms/forms/Validation.h"

namespace kalvo {
namespace {

using namespace form;

QVariantList currentValues(const FormData& data) {
    return enrolmentValues(data) << shown("メールアドレス",
                                          {{"lbl_Email__c/tEmail__c", data.CurrentEmail.value_or("")}});
}

QVariantList preview(const FormData& data) {
    return {shown("メールアドレス", {{"tNew_Email__c", data.newEmail()}})};
}

// The two entries must be the same as typed, blanks included; each is checked trimmed, as it is filed.
QString validate(const FormData& data, const QStringList& refusedDomains) {
    const auto typed = [&data](const QString& local, const QString& domain) {
        return data.mydata.value(local) + '@' + data.mydata.value(domain);
    };
    const QString repeated = data.value("New_Email1_chk") + '@' + data.value("New_Email2_chk");
    Validation checks;
    checks.require(typed("New_Email__c1", "New_Email__c2") == typed("New_Email1_chk", "New_Email2_chk"),
                   "メールアドレスの確認ができません。"
                   "新しいメールアドレスと確認用メールアドレスには同じメールアドレスを入力してください。");
    checks.mail(data.newEmail(), refusedDomains, "新しいメールアドレスを正しく入力してください。");
    checks.mail(repeated, refusedDomains, "確認用メールアドレスを正しく入力してください。");
    return checks.text();
}

std::vector<CrmRecord::Field> requestFields(const FormData& data) {
    return {{"Subject__c", data.Subid}, {"Email__c", data.CurrentEmail}, {"New_Email__c", data.newEmail()}};
}

QString acknowledgement(const FormData& data) {
    return replaceTemplate(data.body, {{"LastName__c", data.Ulname}, {"FirstName__c", data.Ufname}});
}

QStringList noticeLines(const FormData& data) {
    return {"講座名: " + data.Subname.value_or(""), "受講者ID: " + data.userLMSID, "氏名:" + data.fullName(),
            "申込メールアドレス: " + data.CurrentEmail.value_or(""),
            "変更希望メールアドレス: " + data.newEmail()};
}

}  // namespace

FormDescription chg_mail_mobile(const FormSettings& settings) {
    return {
        .title = "メールアドレス変更手続き",
        .requestTitle = "メールアドレス変更届け",
        .notes = {note("携帯電話のメールアドレスは使用できません。また、フリーメールはご遠慮ください。\n"
                       "※アドレスの変更はお届け後2営業日からとなります。"
                       "受験許可申請と前後して変更を行う場合は、事務局まで直接お問い合わせください。"),
                  note("※は必須項目ですので、必ず記入してください。", true)},
        .currentValues = currentValues,
        .fields = {mailField("新しいアドレス", "New_Email__c1", "New_Email__c2"),
                   mailField("確認用アドレス", "New_Email1_chk", "New_Email2_chk")},
        .footnote = "以下のドメインは配信出来ない為、使用不可となっております。\n" +
                    settings.refusedMailDomains.join("、"),
        .preview = preview,
        .thanksTitle = "メールアドレス変更を受け付けました。",
        .thanksText = acknowledgedThanksText,
        .readsTitles = false,
        .readsCurrentEmail = true,
        .debugsInAlertBox = true,
        .validate = [settings](const FormData& data) { return validate(data, settings.refusedMailDomains); },
        .requestFields = requestFields,
        .acknowledgement = acknowledgement,
        .noticeSubject = "メールアドレス変更届けのお知らせ",
        .noticeLines = noticeLines,
    };
}

}  // namespace kalvo
