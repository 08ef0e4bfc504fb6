#pragma once

#include "platform/Xml.h"

// The numbers of a lesson file. One that is absent or is no number reads as 0.
namespace kalvo {

inline constexpr int soundSwfFrameRate = 12;

double numberOf(xml::Node node, std::string_view attribute);
// Of "12.5s".
double secondsOf(xml::Node node, std::string_view attribute);
// Of "33.3%", the whole part.
int percentOf(xml::Node node, std::string_view attribute);
// The narration's frame at that time.
int frameAt(double seconds);
// The frame at that time after `frame`, as one sum: a time before it falls on the frame before.
int frameAfter(int frame, double seconds);

}  // namespace kalvo
