#pragma once

#include <QVariantList>

#include "accountforms/forms/FormData.h"
#include "connector/CrmRecord.h"

// The pieces that form descriptions are made of, as the skins read them.
namespace kalvo::form {

enum Option { Plain = 0, Required = 1, WholeRow = 2 };

struct Input {
    QString id;
    QString example;
    Qt::InputMethodHints hints = Qt::ImhNone;
    bool isPrefecture = false;
};

QVariant note(const QString& text, bool inRed = false);
// A caption with its inputs, and the sign that stands between them.
QVariant field(const QString& caption, const QList<Input>& inputs, int options = Plain,
               const QString& separator = {});
// A value on show, made of texts with names of their own. "a/b" is a on the input page and b on the
// confirm page.
QVariant shown(const QString& caption, const QList<std::pair<QString, QString>>& namedTexts);

QVariant phoneField(const QString& caption, const QString& id, int options = Plain);
QVariant mailField(const QString& caption, const QString& localId, const QString& domainId);
// Postal code, prefecture, and two address lines with their readings.
QVariantList addressFields(int codeAndPrefectureOptions);
QVariantList addressPreview(const FormData& data, const QString& postalCodeSeparator);
// Course, LMS id and name.
QVariantList enrolmentValues(const FormData& data);
// Request fields that carry the inputs of the same names.
std::vector<CrmRecord::Field> withInputs(std::vector<CrmRecord::Field> fields, const FormData& data,
                                         const QStringList& ids);

extern const QStringList addressLineIds;
extern const QString acknowledgedThanksText;
// In place of that text while the acknowledgement mail has not gone out.
extern const QString unmailedThanksText;

}  // namespace kalvo::form
