#include "accountforms/forms/AccountForm.h"

#include <QGuiApplication>
#include <QInputMethod>

#include "accountforms/forms/FormParts.h"
#include "platform/Trace.h"

namespace kalvo {
namespace {

constexpr auto webService = "FlexWebService";
constexpr int newAddressSet = 5;

// The remark tells the office whether the learner has the acknowledgement mail or is to be sent it by
// hand. A form that writes one quotes it, under a heading that says which.
QString noticeBody(const QStringList& lines, const QString& ownRemark, const std::optional<QString>& mail,
                   bool mailed) {
    QString body = '\n' + lines.join('\n') + '\n';
    body += mailed ? "備考：受付案内のメールは送信済みです。"
                   : "備考：受付案内のメールは手動で送信してください。";
    body += ownRemark;
    if (mail) {
        body += mailed ? "\n\n送信済みメール：" : "\n\n未送信のメール：";
        body += "\n-----------\n" + *mail + "\n-----------";
    }
    return body;
}

}  // namespace

AccountForm::AccountForm(FormDescription form, const FormSettings& settings)
    : SubApplication("AccountForms/forms/AccountFormSkin.qml", form.size, settings.siteHosts),
      m_form(std::move(form)),
      m_settings(settings),
      m_lookup(m_force, m_form, settings.templateId, m_data) {
    connect(this, &ScreenObject::retired, &m_popups, &ScreenObject::retired);
    connect(&m_lookup, &FormLookup::progressed, this, &AccountForm::onLookupProgress);
    connect(&m_lookup, &FormLookup::failed, this, &AccountForm::handleFault);
    connect(&m_lookup, &FormLookup::userQueryFailed, this, [this](const CrmFault& fault) {
        m_popups.open(m_form.showsUserFaultInAlertBox ? FormPopups::AlertBox : FormPopups::AlertCustom,
                      fault.dump());
    });
}

void AccountForm::get_params(const QString& sessionId, const QString& endpoint, double, double rtWidth,
                             double rtHeight) {
    m_popups.area = {rtWidth, rtHeight};
    m_lookup.start(sessionId, endpoint);
}

QVariantMap AccountForm::layout() const {
    return {{"title", m_form.title},
            {"notes", m_form.notes},
            {"currentHeading", m_form.currentHeading},
            {"inputHeading", m_form.inputHeading},
            {"fields", m_form.fields},
            {"footnote", m_form.footnote},
            {"submitText", m_form.submitText},
            {"thanksTitle", m_form.thanksTitle}};
}

QString AccountForm::thanksText() const {
    return !m_form.acknowledgement || m_acknowledgement == Acknowledgement::Sent ? m_form.thanksText
                                                                                 : form::unmailedThanksText;
}

QVariantMap AccountForm::inputs() const {
    QVariantMap inputs;
    for (const auto& [id, text] : m_data.mydata.asKeyValueRange())
        inputs[id] = text;
    return inputs;
}

void AccountForm::onLookupProgress() {
    if (m_prefectures.size() != m_data.StateData.size()) {
        for (const Choice& row : m_data.StateData)
            m_prefectures << row.label;
        emit prefecturesChanged();
    }
    emit changed();
    if (m_filing == Filing::WaitingForLookup)
        afterProceed();
}

void AccountForm::handleFault(const CrmFault& fault) {
    const bool inAlertBox = m_settings.debug && m_form.debugsInAlertBox;
    m_popups.openFault(inAlertBox ? FormPopups::AlertBox : FormPopups::AlertCustom, fault);
}

void AccountForm::onChangeInput(const QString& id, const QString& text) {
    m_data.mydata[id] = text;
    emit inputsChanged();
}

void AccountForm::onChangeCombo(const QString& id, int index) {
    if (index != m_data.value(id).toInt())
        onChangeInput(id, QString::number(index));
}

void AccountForm::validators() {
    // What the input method still holds belongs to the input.
    QGuiApplication::inputMethod()->commit();
    if (const QString messages = m_form.validate(m_data); !messages.isEmpty())
        m_popups.open(FormPopups::AlertCustom2, messages);
    else
        turnTo(Confirm);
}

void AccountForm::backToInput() {
    if (!isBusy())
        turnTo(Input);
}

void AccountForm::onConfirm() {
    if (!isBusy())
        m_popups.open(FormPopups::AlertCustom, "この内容で登録を開始します。登録しますか？",
                      [this] { afterProceed(); });
}

void AccountForm::afterProceed() {
    if (!m_lookup.isSettled())
        return setFiling(Filing::WaitingForLookup);
    if (!m_lookup.allowsFiling()) {
        setFiling(Filing::Idle);
        return m_popups.openBusyLine();
    }

    CrmRecord request("Case2_temp__c", {{"Case__c", m_form.requestTitle},
                                        {"LMS_Id__c", m_data.userLMSID},
                                        {"LastName__c", m_data.Ulname},
                                        {"FirstName__c", m_data.Ufname}});
    for (const auto& [name, value] : m_form.requestFields(m_data))
        request.set(name, value);
    request.set("Status__c", "New");
    request.set("Origin__c", "Web");

    setFiling(Filing::InFlight);
    const auto onFault = [this](const CrmFault& fault) {
        setFiling(Filing::Idle);
        handleFault(fault);
    };
    m_force.create(request, std::bind_front(&AccountForm::handleSaveResult, this), onFault);
}

void AccountForm::handleSaveResult(const QString& requestId) {
    m_notice = {.lines = m_form.noticeLines(m_data)};
    if (m_form.acknowledgement) {
        m_notice.acknowledgement = m_form.acknowledgement(m_data);
        m_acknowledgement = Acknowledgement::Awaited;
        sendMail(m_data.newEmail(), m_data.subject, *m_notice.acknowledgement, [this](bool sent) {
            m_acknowledgement = sent ? Acknowledgement::Sent : Acknowledgement::Failed;
            emit changed();
            sendNoticeWhenDue();
        });
    }
    const auto onCopied = [this](const QString&) {
        m_notice.isDue = true;
        sendNoticeWhenDue();
        turnTo(Thanks);
    };
    m_force.execute(webService, "copyCase2", {{"ids", requestId}}, onCopied, [this](const CrmFault& fault) {
        trace("copyCase2", fault.dump());
        turnTo(MailFailure);
    });
}

// Once the case exists and the acknowledgement mail has answered; the thanks page does not wait for it.
void AccountForm::sendNoticeWhenDue() {
    if (!m_notice.isDue || m_acknowledgement == Acknowledgement::Awaited)
        return;
    m_notice.isDue = false;
    sendMail(m_settings.send_to, m_form.noticeSubject,
             noticeBody(m_notice.lines, m_form.noticeRemark, m_notice.acknowledgement,
                        m_acknowledgement == Acknowledgement::Sent));
}

void AccountForm::sendMail(const QString& to, const QString& subject, const QString& body,
                           const std::function<void(bool sent)>& onAnswered) {
    const auto onResult = [this, onAnswered](const QString& result) {
        trace("email2", result);
        if (onAnswered)
            onAnswered(true);
        if (m_settings.debug && !m_form.debugsInAlertBox)
            m_popups.open(FormPopups::AlertCustom, "管理者にメール送信" + result);
    };
    const auto onFault = [onAnswered](const CrmFault& fault) {
        trace("email2", fault.dump());
        if (onAnswered)
            onAnswered(false);
    };
    m_force.execute(webService, "email2", {{"e", to}, {"s", subject}, {"b", body}}, onResult, onFault);
}

void AccountForm::setFiling(Filing filing) {
    m_filing = filing;
    emit changed();
}

void AccountForm::turnTo(Page page) {
    m_page = page;
    setFiling(Filing::Idle);
    emit pageTurned();
}

void AccountForm::getAddr(int selectedAddr) {
    const QString postcode = m_data.joined("New_Zip__c", 2);
    if (selectedAddr != newAddressSet || postcode.isEmpty() || m_popups.addressWindow())
        return;
    auto window = makeScreen<AddressWindow>(m_popups);
    connect(window.get(), &AddressWindow::picked, this, [this](auto prefecture, auto address, auto kana) {
        onChangeInput("New_Address1__c",
                      QString::number(std::max<qsizetype>(0, m_prefectures.indexOf(prefecture))));
        onChangeInput("New_Address2__c", address);
        onChangeInput("New_Address2_Kana__c", kana);
    });
    window->lookUp(m_force, postcode);
    m_popups.setAddressWindow(std::move(window));
}

}  // namespace kalvo
