#pragma once

#include <QSizeF>

#include "activities/host/Activity.h"

namespace kalvo {

// The course's keyword search: a page of the content server, shown below a header in the root's
// shared web view.
class activityKeywordSearch : public kalvo::Activity {
    Q_OBJECT
    QML_NAMED_ELEMENT(KeywordSearch)
    QML_UNCREATABLE("Made by the activity host")
    Q_PROPERTY(double getHdHeight MEMBER m_hdHeight CONSTANT)
    Q_PROPERTY(bool loading MEMBER m_isLoading NOTIFY changed)
public:
    activityKeywordSearch();
    void creationComplete() override;

private:
    void onLoadFinished(bool succeeded);
    void onResize();
    void initView();

    double m_hdHeight;
    QSizeF m_size;
    bool m_isLoading = true;
};

}  // namespace kalvo
