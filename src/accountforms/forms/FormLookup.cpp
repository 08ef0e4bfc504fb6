#include "accountforms/forms/FormLookup.h"

#include "connector/Soql.h"

namespace kalvo {

FormLookup::FormLookup(CrmClient& force, const FormDescription& form, QString templateId, FormData& data)
    : m_force(force), m_form(form), m_templateId(std::move(templateId)), m_data(data) {}

void FormLookup::start(const QString& sessionId, const QString& endpoint) {
    const auto onAccepted = [this] {
        if (m_form.looksUpLearnerFirst)
            lookUpLearner();
        loadMasterLists();
        if (!m_form.looksUpLearnerFirst)
            lookUpLearner();
    };
    m_force.login(sessionId, endpoint, onAccepted, [this](const CrmFault& fault) {
        m_masterLists = Chain::Failed;
        failing(m_learner)(fault);
    });
}

bool FormLookup::isSettled() const {
    return m_learner != Chain::Running && (!m_form.acknowledgement || m_masterLists != Chain::Running);
}

bool FormLookup::allowsFiling() const {
    return !m_data.userLMSID.isEmpty() && (!m_form.acknowledgement || m_masterLists == Chain::Complete);
}

void FormLookup::loadMasterLists() {
    loadList("Select m.Id,m.Name,m.Subject_ID__c from mst_subject__c m order by m.Id asc", m_data.SubjectData,
             [this] {
                 loadList("Select m.Id,m.Name from Mst_State__c m order by m.Id asc", m_data.StateData,
                          [this] {
                              if (!m_form.readsTitles)
                                  return loadTemplate();
                              loadList("Select m.Id,m.Name from Mst_Title__c m order by m.Id asc",
                                       m_data.TitleData, [this] { loadTemplate(); });
                          });
             });
}

void FormLookup::loadList(const QString& query, QList<Choice>& list, std::function<void()> next) {
    const auto onRecords = [this, &list, next](const CrmRecords& records) {
        list = {{"ご選択ください", m_form.firstRowData}};
        for (const CrmRecord& record : records)
            list.append({record.text("Name"), record.value("Id")});
        emit progressed();
        next();
    };
    m_force.query(query, onRecords, failing(m_masterLists));
}

void FormLookup::loadTemplate() {
    const auto onRecords = [this](const CrmRecords& records) {
        if (!records.empty()) {
            m_data.subject = records[0].text("Subject__c");
            m_data.body = records[0].text("Body__c");
        }
        end(m_masterLists, Chain::Complete);
    };
    m_force.query("Select m.Subject__c,m.Body__c from Mst_Email__c m where m.Id=" + soqlQuoted(m_templateId),
                  onRecords, failing(m_masterLists));
}

void FormLookup::lookUpLearner() {
    const auto onUsers = [this](const CrmRecords& users) {
        m_data.userLMSID = users.empty() ? QString() : users[0].text("LMS_Id__c");
        // An empty id would match the enrolment of whoever has none.
        m_data.userLMSID.isEmpty() ? end(m_learner, Chain::Failed) : loadEnrolment();
    };
    const auto onUserFault = [this](const CrmFault& fault) {
        emit userQueryFailed(fault);
        end(m_learner, Chain::Failed);
    };
    m_force.getUserInfo(
        [=, this](const QString& userId) { m_force.queryLmsId(userId, onUsers, onUserFault); },
        failing(m_learner));
}

void FormLookup::loadEnrolment() {
    const auto onRecords = [this](const CrmRecords& records) {
        if (!records.empty()) {
            m_data.Ulname = records[0].value("Contact__r.LastName");
            m_data.Ufname = records[0].value("Contact__r.FirstName");
            m_data.Subid = records[0].value("Subject_Cd__r.Id");
            m_data.Subname = records[0].value("Subject_Cd__r.Name");
            m_data.CurrentEmail = records[0].value("Contact__r.Email");
        }
        end(m_learner, Chain::Complete);
    };
    m_force.query(QString("Select o.Contact__r.FirstName, o.Contact__r.LastName, o.Subject_Cd__r.Id, "
                          "o.Subject_Cd__r.Name") +
                      (m_form.readsCurrentEmail ? ", o.Contact__r.Email" : "") +
                      " from Opportunity2__c o where o.LMS_Id__c=" + soqlQuoted(m_data.userLMSID),
                  onRecords, failing(m_learner));
}

void FormLookup::end(Chain& chain, Chain outcome) {
    chain = outcome;
    emit progressed();
}

CrmClient::OnFault FormLookup::failing(Chain& chain) {
    return [this, &chain](const CrmFault& fault) {
        emit failed(fault);
        end(chain, Chain::Failed);
    };
}

}  // namespace kalvo
