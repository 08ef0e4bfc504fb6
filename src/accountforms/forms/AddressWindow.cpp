#include "accountforms/forms/AddressWindow.h"

#include <QPointer>

#include "accountforms/forms/FormPopups.h"
#include "connector/Soql.h"

namespace kalvo {
namespace {

const QStringList columns{"Post_code__c",  "State__c",     "City__c",        "Address__c",
                          "State_kana__c", "City_kana__c", "Address_kana__c"};

}  // namespace

AddressWindow::AddressWindow(FormPopups& popups)
    : ScreenObject("AccountForms/forms/AddressWindowSkin.qml"), m_popups(popups) {}

void AddressWindow::lookUp(CrmClient& force, const QString& postcode) {
    // The connection is the form's, and outlives a window that was closed early.
    const QPointer<AddressWindow> window = this;
    const auto onRecords = [window](const CrmRecords& records) {
        if (!window)
            return;
        window->m_records = records;
        emit window->changed();
        if (records.empty())
            window->m_popups.open(FormPopups::AlertBox, "該当するデータはありませんでした。");
    };
    const auto onFault = [window](const CrmFault& fault) {
        if (!window)
            return;
        window->m_popups.openFault(FormPopups::AlertBox, fault);
        window->close();
    };
    force.query(
        "Select " + columns.join(',') + " from Mst_Post__c where Post_code__c=" + soqlQuoted(postcode),
        onRecords, onFault);
}

QVariantList AddressWindow::rows() const {
    QVariantList rows;
    for (const CrmRecord& record : m_records) {
        QStringList texts;
        for (const QString& column : columns)
            texts << record.text(column);
        rows << QVariant(texts);
    }
    return rows;
}

void AddressWindow::enter(int row) {
    if (row < 0 || row >= std::ssize(m_records))
        return m_popups.open(FormPopups::AlertBox, "該当するデータを選択してください。");
    const CrmRecord& record = m_records[size_t(row)];
    emit picked(record.text("State__c"), record.text("City__c") + record.text("Address__c"),
                record.text("City_kana__c") + record.text("Address_kana__c"));
}

void AddressWindow::close() {
    m_popups.setAddressWindow(nullptr);
}

}  // namespace kalvo
