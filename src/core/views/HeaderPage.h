#pragma once

#include "core/views/View.h"

namespace kalvo {

class AppRoot;

// A page made of the header menu above a body.
class HeaderPage : public kalvo::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString viewName MEMBER m_viewName CONSTANT)
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(double getHdHeight READ getHdHeight NOTIFY changed)
    Q_PROPERTY(double getBodyHeight READ getBodyHeight NOTIFY changed)
public:
    HeaderPage(QString viewName, QString title, AppRoot& root);

    double getHdHeight() const;
    double getBodyHeight() const;

    Q_INVOKABLE void changeView(const QString& viewName);

private:
    QString m_viewName;
    QString m_title;
    AppRoot& m_root;
};

}  // namespace kalvo
