#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace kalvo {

// A web engine profile whose pages can read local files only inside one folder. The engine by
// itself lets a local page read them all.
class ConfinedProfile : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // The profile lives as long as this object.
    Q_INVOKABLE QObject* forFolder(const QString& folder);
};

}  // namespace kalvo
