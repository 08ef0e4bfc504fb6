#pragma once

#include "LongLesson.h"
#include "app/Application.h"
#include "site/Site.h"
#include "support/TempFiles.h"

namespace kalvo::bench {

// The app at 1024 × 768 on the real clock, with the long lesson on a site over loopback. It sounds
// into a PulseAudio null sink of the benchmark's own.
class RealRun {
public:
    explicit RealRun(const QByteArray& narration);

    site::Site& site() { return m_site; }
    // As the portal does it. Returns when the first scene has been drawn; false if it never is.
    bool launch(const char* itemId = longLessonNumber);
    bool waitForFrame();

private:
    test::TempFiles m_files;
    site::Site m_site;
    std::unique_ptr<Application> m_application;
};

}  // namespace kalvo::bench
