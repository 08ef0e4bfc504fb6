#include "LongLesson.h"

#include <QFile>
#include <cmath>
#include <numbers>

#include "../../tests/movie/HandWritten.h"
#include "platform/Xml.h"
#include "site/Site.h"
#include "support/Headless.h"

namespace kalvo::bench {
namespace {

constexpr char stem[] = "/sco/ktkk/ktkk_010101/ktkk_010101";
constexpr double turnMs = 2000;

double angleAt(double ms) {
    return 2 * std::numbers::pi * ms / turnMs;
}

QByteArray longLessonFile() {
    QFile sample(test::buildPath("sample") + stem + ".xml");
    sample.open(QIODevice::ReadOnly);
    const xml::Document document = *xml::parse(sample.readAll());
    xml::Node lesson = document->document_element();
    const xml::Nodes originals = xml::children(lesson, "scene");
    xml::Nodes models = originals;
    std::erase_if(models, [](xml::Node scene) { return xml::attribute(scene, "type") == "extend"; });

    for (size_t index = 0; index < longLessonScenes; ++index) {
        xml::Node scene = lesson.append_copy(models[index % models.size()]);
        scene.remove_attribute("levelofdifficulty");
        scene.attribute("begin") =
            (std::to_string(index * longLessonSeconds / longLessonScenes) + 's').c_str();
    }
    for (xml::Node scene : originals)
        lesson.remove_child(scene);
    return xml::markup(lesson).toUtf8();
}

}  // namespace

void putLongLesson(site::Site& site, const QByteArray& narration) {
    site.putFile(QString(stem) + ".xml", longLessonFile());
    site.putFile(QString(stem) + ".swf", narration);
}

QByteArray clockNarration() {
    // Uncompressed, so that no codec's delay is counted: 11025 Hz, 8 bits, two channels.
    constexpr qint64 rate = 11'025;
    QByteArray records = test::record(45, test::hex("0535") + test::u16(rate / 12));
    qint64 sample = 0;
    for (int frame = 1; frame <= longLessonSeconds * 12; ++frame) {
        QByteArray block;
        for (; sample < frame * rate / 12; ++sample) {
            const double angle = angleAt(1000.0 * double(sample) / rate);
            block.append(char(qRound(128 + 127 * std::sin(angle))))
                .append(char(qRound(128 + 127 * std::cos(angle))));
        }
        records += test::record(19, block) + test::showFrame;
    }
    return test::movieFile(records);
}

double gapMs(SoundSample heard, int frame) {
    const double angle = std::atan2(heard.left, heard.right) - angleAt((frame - 1) * 1000.0 / 12);
    return std::abs(std::remainder(angle / angleAt(1), turnMs));
}

}  // namespace kalvo::bench
