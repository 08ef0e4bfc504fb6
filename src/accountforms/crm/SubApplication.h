#pragma once

#include <QSizeF>

#include "connector/CrmClient.h"
#include "stage/ScreenObject.h"

namespace kalvo {

// An embedded form or graph. It knows its host only through get_params() and its return buttons,
// and works on the CRM with the learner's session over a connection of its own.
class SubApplication : public kalvo::ScreenObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a host view")
    Q_PROPERTY(QSizeF designSize READ designSize CONSTANT)
    Q_PROPERTY(kalvo::ScreenObject* popups READ popups CONSTANT)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
public:
    SubApplication(const QString& skinPath, QSizeF designSize, const QStringList& siteHosts)
        : ScreenObject(skinPath), m_force(*new CrmClient(siteHosts, this)), m_designSize(designSize) {}

    // Starts the application. The numbers are its scale and the size of the whole app area.
    virtual void get_params(const QString& sessionId, const QString& endpoint, double zoomRatio,
                            double rtWidth, double rtHeight) = 0;

    QSizeF designSize() const { return m_designSize; }
    // What it shows over the whole app area, unscaled; may be null.
    virtual ScreenObject* popups() { return nullptr; }
    // Whether leaving now would break off a request.
    virtual bool isBusy() const { return false; }

signals:
    // One of its return buttons was pressed.
    void returnRequested();
    // It shows another page, which is to be read from the top.
    void pageTurned();

protected:
    CrmClient& m_force;

private:
    QSizeF m_designSize;
};

}  // namespace kalvo
