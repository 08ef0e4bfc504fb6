// Reads any text as each of the launch texts and as a start page.

#include "app/launch/LaunchTexts.h"
#include "support/Target.h"

using namespace kalvo;

void fuzzing::feed(const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    for (const QString& launchText : {text, LoginHandoff::read(text).launchText}) {
        const ContentLaunch launch = ContentLaunch::read(launchText);
        require(launchText.left(launch.base.size()) == launch.base, "the base begins the launch text");
        activityViewOf(launch.pagePath);
        trainerClassCodeOf(launch.pagePath);
    }
    VideoLesson::fromAddress(SessionHandoff::read(text).target);
    TestNames::fromMenuAddress(text);
    TestNames::fromStartPage(text);
    if (const auto lesson = LessonChoice::fromStartPage(text))
        require(text.contains("var sconum = \"" + lesson->number + "\";"), "the number is the page's");
}
