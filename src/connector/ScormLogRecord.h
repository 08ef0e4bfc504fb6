#pragma once

#include <QString>

namespace kalvo {

// One learning record, modelled on the SCORM 1.2 run-time calls. The three lists are joined with
// commas and line up entry by entry; the times are local, "2015-03-02 09:05:03".
struct ScormLogRecord {
    QString startTime;
    QString itemId;
    QString calls;
    QString elements;
    QString values;
    QString endTime;
};

}  // namespace kalvo
