#pragma once

#include "player/workbook/alert/AlertMsg.h"

namespace kalvo {

// Holds the process's one alert.
class Utils {
public:
    static Utils& getInstance() {
        static Utils instance;
        return instance;
    }

    // An alert that is already open only changes its texts.
    void AlertShow(QObject* owner, const QString& message = {}, const QString& title = {}) {
        alert.open(owner, message, title);
    }

    AlertMsg alert;

private:
    Utils() = default;
};

}  // namespace kalvo
