#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace kalvo {

// A web engine profile whose pages can read local files only inside one folder, and whose local
// pages cannot request data from servers. The engine by itself would allow both.
class ConfinedProfile : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // The profile lives as long as this object.
    Q_INVOKABLE QObject* forFolder(const QString& folder);
};

}  // namespace kalvo
