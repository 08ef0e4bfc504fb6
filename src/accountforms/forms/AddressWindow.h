#pragma once

#include <QVariantList>

#include "connector/CrmClient.h"
#include "stage/ScreenObject.h"

namespace kalvo {

class FormPopups;

// Looks up the addresses of a postal code and lets the learner pick one.
class AddressWindow : public kalvo::ScreenObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a form")
    // Each row is the list of its seven texts.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    explicit AddressWindow(FormPopups& popups);

    void lookUp(CrmClient& force, const QString& postcode);
    QVariantList rows() const;

    // The window stays open. A row outside the grid is no choice.
    Q_INVOKABLE void enter(int row);
    Q_INVOKABLE void close();

signals:
    void picked(const QString& prefecture, const QString& address, const QString& kana);

private:
    FormPopups& m_popups;
    CrmRecords m_records;
};

}  // namespace kalvo
