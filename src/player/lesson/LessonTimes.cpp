#include "player/lesson/LessonTimes.h"

#include <algorithm>
#include <cmath>

#include "platform/Texts.h"

namespace kalvo {
namespace {

// Far beyond any lesson, and small enough to count frames and pixels with.
constexpr double limit = 1e6;

double boundedNumber(const QString& text) {
    const double number = toNumber(text);
    return std::isnan(number) ? 0 : std::clamp(number, -limit, limit);
}

}  // namespace

double numberOf(xml::Node node, std::string_view attribute) {
    return boundedNumber(xml::attribute(node, attribute));
}

double secondsOf(xml::Node node, std::string_view attribute) {
    return boundedNumber(xml::attribute(node, attribute).section('s', 0, 0));
}

int percentOf(xml::Node node, std::string_view attribute) {
    return wholePart(boundedNumber(xml::attribute(node, attribute).section('%', 0, 0)));
}

int frameAt(double seconds) {
    return frameAfter(0, seconds);
}

int frameAfter(int frame, double seconds) {
    // Sums of decimal times fall just short of a frame's edge as often as just beyond it.
    constexpr double slack = 1e-6;
    return wholePart(frame + std::clamp(seconds, -limit, limit) * soundSwfFrameRate + slack);
}

}  // namespace kalvo
