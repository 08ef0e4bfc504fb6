#pragma once

#include <QVariantMap>
#include <optional>

#include "accountforms/crm/SubApplication.h"
#include "accountforms/forms/FormLookup.h"
#include "accountforms/forms/FormPopups.h"

namespace kalvo {

// The flow of all three account forms: input, checks, confirmation, the request record, its case
// and the mails.
class AccountForm : public kalvo::SubApplication {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the host view")
    Q_PROPERTY(Page page MEMBER m_page NOTIFY pageTurned)
    // The description's fixed texts and fields, under its member names.
    Q_PROPERTY(QVariantMap layout READ layout CONSTANT)
    Q_PROPERTY(QVariantList currentValues READ currentValues NOTIFY changed)
    Q_PROPERTY(QVariantList preview READ preview NOTIFY changed)
    Q_PROPERTY(QStringList prefectures MEMBER m_prefectures NOTIFY prefecturesChanged)
    Q_PROPERTY(QVariantMap inputs READ inputs NOTIFY inputsChanged)
    // Speaks of the acknowledgement mail only once the CRM has said that it went out.
    Q_PROPERTY(QString thanksText READ thanksText NOTIFY changed)
public:
    enum Page { Input, Confirm, Thanks, MailFailure };
    Q_ENUM(Page)

    AccountForm(FormDescription form, const FormSettings& settings);

    void get_params(const QString& sessionId, const QString& endpoint, double zoomRatio, double rtWidth,
                    double rtHeight) override;
    ScreenObject* popups() override { return &m_popups; }
    bool isBusy() const override { return m_filing != Filing::Idle; }

    QVariantMap layout() const;
    QVariantList currentValues() const { return m_form.currentValues(m_data); }
    QVariantList preview() const { return m_form.preview(m_data); }
    QVariantMap inputs() const;
    QString thanksText() const;

    Q_INVOKABLE void onChangeInput(const QString& id, const QString& text);
    Q_INVOKABLE void onChangeCombo(const QString& id, int index);
    Q_INVOKABLE void validators();
    Q_INVOKABLE void backToInput();
    Q_INVOKABLE void onConfirm();

    // Opens the address picker on the postal code typed. Only the address set 5, the new address,
    // exists in these forms.
    void getAddr(int selectedAddr);

signals:
    void prefecturesChanged();
    void inputsChanged();

private:
    enum class Filing { Idle, WaitingForLookup, InFlight };
    // What the office notice tells of the acknowledgement mail, and so waits for.
    enum class Acknowledgement { None, Awaited, Sent, Failed };
    // The office notice, written when the request is saved and due once its case exists.
    struct Notice {
        QStringList lines;
        std::optional<QString> acknowledgement;
        bool isDue = false;
    };

    void onLookupProgress();
    void handleFault(const CrmFault& fault);
    void afterProceed();
    void handleSaveResult(const QString& requestId);
    void sendNoticeWhenDue();
    void sendMail(const QString& to, const QString& subject, const QString& body,
                  const std::function<void(bool sent)>& onAnswered = {});
    void setFiling(Filing filing);
    void turnTo(Page page);

    FormDescription m_form;
    FormSettings m_settings;
    FormData m_data;
    FormLookup m_lookup;
    FormPopups m_popups{m_settings.debug, this};
    QStringList m_prefectures;
    Page m_page = Input;
    Filing m_filing = Filing::Idle;
    Acknowledgement m_acknowledgement = Acknowledgement::None;
    Notice m_notice;
};

}  // namespace kalvo
