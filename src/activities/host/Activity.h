#pragma once

#include "stage/ScreenObject.h"

namespace kalvo {

class AppRoot;
class fActivityView;

// The base of every activity. The host makes a fresh one for each opening and retires it when it
// is replaced or the learner leaves, which ends the timers, loads and sounds that it owns.
class Activity : public kalvo::ScreenObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the activity host")
public:
    using ScreenObject::ScreenObject;

    // The set-up, run once the activity lies in its layer.
    virtual void creationComplete() {}

    // Leads back to the view that opened the activity.
    Q_INVOKABLE virtual void close();

protected:
    static AppRoot& root();
    static fActivityView& host();
};

}  // namespace kalvo
