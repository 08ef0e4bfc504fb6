#pragma once

#include "movie/format/ColorTransform.h"
#include "movie/format/Filter.h"
#include "movie/format/Record.h"

#include <QString>
#include <QTransform>

#include <map>

namespace kalvo {

// Numbered as in the file.
enum class BlendMode : quint8 {
    Normal = 1,
    Layer,
    Multiply,
    Screen,
    Lighten,
    Darken,
    Difference,
    Add,
    Subtract,
    Invert,
    Alpha,
    Erase,
    Overlay,
    HardLight,
};

// What a timeline has put at each depth of a clip, and the records that change it.
struct Placement {
    // The record that first put it there. Two placements with one origin are the same thing on
    // screen, however they were reached, and so keep their state across a jump.
    const char* origin = nullptr;
    quint16 characterId = 0;
    QString name;
    QTransform matrix;
    ColorTransform color;
    // How far a morph has come, or which frame a video shows.
    quint16 ratio = 0;
    // Not 0 for a mask: the last depth that it covers.
    int maskedDepth = 0;
    BlendMode blend = BlendMode::Normal;
    std::vector<Filter> filters;
    bool visible = true;
    // Part of a button's sensitive area: never drawn, but it takes presses.
    bool hitAreaOnly = false;
};

using Placements = std::map<int, Placement>;

// Carries out a place or remove record, unless it is damaged. False for any other record.
bool applyRecord(Placements& placements, const Record& record);
// The depth that a place record is about.
std::optional<int> placedDepth(const Record& record);

// A button's resting look and its sensitive area.
Placements readButton(const Record& record);

}  // namespace kalvo
