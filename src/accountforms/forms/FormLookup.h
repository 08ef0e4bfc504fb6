#pragma once

#include "accountforms/forms/FormDescription.h"
#include "connector/CrmClient.h"

namespace kalvo {

// Signs in and reads what a form needs of the CRM, in two chains side by side: the master lists
// with the mail template, and the learner with the enrolment. A fault ends its chain.
class FormLookup : public QObject {
    Q_OBJECT
public:
    FormLookup(CrmClient& force, const FormDescription& form, QString templateId, FormData& data);

    void start(const QString& sessionId, const QString& endpoint);

    // Whether all that filing depends on has either arrived or failed.
    bool isSettled() const;
    // A request needs the LMS id, and an acknowledgement mail its template.
    bool allowsFiling() const;

signals:
    void progressed();
    void failed(const kalvo::CrmFault& fault);
    void userQueryFailed(const kalvo::CrmFault& fault);

private:
    enum class Chain { Running, Complete, Failed };

    void loadMasterLists();
    void loadList(const QString& query, QList<Choice>& list, std::function<void()> next);
    void loadTemplate();
    void lookUpLearner();
    void loadEnrolment();
    void end(Chain& chain, Chain outcome);
    CrmClient::OnFault failing(Chain& chain);

    CrmClient& m_force;
    const FormDescription& m_form;
    QString m_templateId;
    FormData& m_data;
    Chain m_masterLists = Chain::Running;
    Chain m_learner = Chain::Running;
};

}  // namespace kalvo
