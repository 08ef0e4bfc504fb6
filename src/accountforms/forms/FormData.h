#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace kalvo {

// A text of the CRM, which may be null.
using CrmText = std::optional<QString>;

// A row of a selection list.
struct Choice {
    QString label;
    CrmText data;
};

// The deployment's values for one form.
struct FormSettings {
    QStringList siteHosts;
    QString send_to;
    QString templateId;
    QString defaultPrefectureId;
    QStringList refusedMailDomains;
    bool debug = false;
};

// All that a form has read from the CRM and from the learner.
struct FormData {
    QString userLMSID;
    CrmText Ulname = "", Ufname = "", Subid = "", Subname = "", CurrentEmail = "";
    QList<Choice> SubjectData, StateData, TitleData;
    QString subject, body;
    // The inputs as typed, by id; a combo box's is its index. An input never touched has no entry.
    QHash<QString, QString> mydata;

    // An input as it will be filed: trimmed.
    QString value(const QString& id) const;
    // The inputs id1, id2, ... of a value typed in parts, trimmed and joined.
    QString joined(const QString& id, int parts, const QString& separator = {}) const;
    QString newEmail() const { return joined("New_Email__c", 2, "@"); }
    Choice chosenPrefecture() const;
    QString lastName() const { return Ulname.value_or(""); }
    QString firstName() const { return Ufname.value_or(""); }
    QString fullName() const { return lastName() + ' ' + firstName(); }
};

// Puts each token's value in its place. Unknown tokens and those without a value stay, and what
// has been put in is not searched again.
QString replaceTemplate(const QString& body, const QHash<QString, CrmText>& tokens);

}  // namespace kalvo
