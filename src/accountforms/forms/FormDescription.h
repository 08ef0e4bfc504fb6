#pragma once

#include <QSizeF>
#include <QVariantList>
#include <functional>

#include "accountforms/forms/FormData.h"
#include "connector/CrmRecord.h"

namespace kalvo {

// What sets one account form apart from the others. AccountForm runs the flow they share.
struct FormDescription {
    template <typename T>
    using FromData = std::function<T(const FormData& data)>;

    QSizeF size{800, 500};
    QString title;
    QString requestTitle;
    // The input page: made with the functions of FormParts.h.
    QVariantList notes;
    QString currentHeading = "現在の登録内容";
    FromData<QVariantList> currentValues;
    QString inputHeading = "変更後の内容";
    QVariantList fields;
    QString footnote;
    // The confirm page, below the current values.
    FromData<QVariantList> preview;
    QString submitText = "この内容で手続きします";
    QString thanksTitle;
    QString thanksText;

    bool looksUpLearnerFirst = false;
    bool readsTitles = true;
    bool readsCurrentEmail = false;
    CrmText firstRowData;
    bool showsUserFaultInAlertBox = false;
    // With the debug switch on: faults go to the standard alert, and mail results only to the trace.
    bool debugsInAlertBox = false;

    // The validation pop-up's text; empty when the input is good.
    FromData<QString> validate = [](const FormData&) { return QString(); };
    // Its own fields of the request record.
    FromData<std::vector<CrmRecord::Field>> requestFields;
    // The body of the acknowledgement mail; not set in a form that sends none.
    FromData<QString> acknowledgement;
    QString noticeSubject;
    // The office notice's lines on the request. The remark on the acknowledgement mail follows them,
    // then the form's own remark.
    FromData<QStringList> noticeLines;
    QString noticeRemark;
};

// The change of the training supervisor, of the address and phone, and of the mail address.
FormDescription charge_info_mobile(const FormSettings& settings);
FormDescription chg_personal_mobile(const FormSettings& settings);
FormDescription chg_mail_mobile(const FormSettings& settings);

}  // namespace kalvo
