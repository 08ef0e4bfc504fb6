#pragma once

#include <QtGlobal>

namespace kalvo::test {

// While it lives, a warning from QML fails the running test.
class WarningWatch {
public:
    WarningWatch();
    ~WarningWatch();
    Q_DISABLE_COPY_MOVE(WarningWatch)
};

}  // namespace kalvo::test
