#include "accountforms/forms/FormDescription.h"
#include "accountforms/forms/FormParts.h"

namespace kalvo {
namespace {

using namespace form;

QVariantList preview(const FormData& data) {
    return addressPreview(data, "-") << shown("電話番号",
                                              {{"tNew_Phone__c", data.joined("New_Phone__c", 3, "-")}});
}

std::vector<CrmRecord::Field> requestFields(const FormData& data, const QString& defaultPrefectureId) {
    const bool wasChosen = data.mydata.contains("New_Address1__c");
    auto fields =
        withInputs({{"Subject__c", data.Subid},
                    {"New_Zip__c", data.joined("New_Zip__c", 2)},
                    {"New_Address1__c", wasChosen ? data.chosenPrefecture().data : defaultPrefectureId}},
                   data, addressLineIds);
    fields.push_back({"New_Phone__c", data.joined("New_Phone__c", 3)});
    return fields;
}

QStringList noticeLines(const FormData& data) {
    return {"講座名: " + data.Subname.value_or(""), "受講者ID: " + data.userLMSID,
            "氏名: " + data.fullName()};
}

}  // namespace

FormDescription chg_personal_mobile(const FormSettings& settings) {
    return {
        .title = "基本情報変更手続き",
        .requestTitle = "基本情報の変更届け",
        .notes = {note("婚姻等による姓名の変更につきましては、事務局へご連絡ください。")},
        .currentValues = enrolmentValues,
        .fields = addressFields(Plain) << phoneField("電話番号", "New_Phone__c"),
        .preview = preview,
        .thanksTitle = "基本情報変更を受け付けました。",
        .thanksText =
            "１～２日経過しても手続き完了のメールが届かない場合は、\n"
            "お手数をおかけしますが、お問い合わせフォームよりご相談ください。",
        .looksUpLearnerFirst = true,
        .firstRowData = "",
        .requestFields =
            [settings](const FormData& data) { return requestFields(data, settings.defaultPrefectureId); },
        .noticeSubject = "基本情報の変更届けのお知らせ",
        .noticeLines = noticeLines,
    };
}

}  // namespace kalvo
