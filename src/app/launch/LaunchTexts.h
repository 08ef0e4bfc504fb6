#pragma once

#include <QString>
#include <optional>

// Reading the texts with which content is opened: see docs/portal-protocol.md.
namespace kalvo {

// "session@endpoint@target", where the target is a form's name or a video lesson's address.
struct SessionHandoff {
    QString sessionId;
    QString endpoint;
    QString target;

    static SessionHandoff read(const QString& text);
};

// "session@endpoint@" + a launch text + "@LMS id"
struct LoginHandoff {
    QString launchText;  // empty when fields are missing
    QString lmsId;

    static LoginHandoff read(const QString& text);
};

// "base/index.htm?q0@q1@q2@type@page path@item id"
struct ContentLaunch {
    QString base;
    bool hasQuery = false;
    QString type;
    QString pagePath;
    QString itemId;

    static ContentLaunch read(const QString& text);
};

struct LessonChoice {
    QString number;
    QString group;  // the folder that holds the lesson's own
    QString level;
    QString classCode;

    static std::optional<LessonChoice> fromStartPage(const QString& page);
};

struct VideoLesson {
    QString base;
    LessonChoice lesson;

    static std::optional<VideoLesson> fromAddress(const QString& address);
};

struct TestNames {
    QString fileList;
    QString request;

    static std::optional<TestNames> fromStartPage(const QString& page);
    static std::optional<TestNames> fromMenuAddress(const QString& address);

private:
    std::optional<TestNames> ifPlain() const;
};

// Names and paths from pages become addresses and file paths, and must not lead elsewhere.
// A lesson number, a level, a class code or a data file's name: letters, digits, "_", "-" and ".",
// never "..".
bool isPlainName(const QString& name);
// A page path or a manifest's address below the content root may hold "/", but never ".." or a
// backslash, not even percent-encoded.
bool isPagePathBelow(const QString& path);

// The view of the activity that a page path names; empty when it names none.
QString activityViewOf(const QString& pagePath);
// The class code that a trainer's page path names; empty when it names none.
QString trainerClassCodeOf(const QString& pagePath);

}  // namespace kalvo
