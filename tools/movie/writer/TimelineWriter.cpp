#include "writer/TimelineWriter.h"

#include "writer/RecordWriter.h"
#include "writer/Statement.h"

#include <array>

namespace kalvo::writer {

namespace {

using enum TimelineWriter::Property;
using Pose = std::array<double, count>;

Pose poseAt(const TimelineWriter::Item& item, int frame) {
    Pose pose = {0, 0, 1, 1, 0, 1};
    for (const TimelineWriter::Move& move : item.moves) {
        if (frame < move.from)
            break;
        double done = frame >= move.to ? 1 : double(frame - move.from) / (move.to - move.from);
        if (move.eased)
            done = done * done * (3 - 2 * done);
        const bool untinted = pose[tintAmount] == 0;
        for (auto it = move.change.begin(); it != move.change.end(); ++it) {
            // A first tint grows in its own colour instead of fading from black.
            const bool atOnce = untinted && it.key() >= tintRed && it.key() <= tintBlue;
            pose[it.key()] += (it.value() - pose[it.key()]) * (atOnce ? 1 : done);
        }
    }
    return pose;
}

void writeColorChange(RecordWriter& out, const Pose& pose) {
    constexpr int size = 10;
    const double amount = std::clamp(pose[tintAmount], 0.0, 1.0);
    out.bits(2, 0b11).bits(4, size);
    for (const double factor : {1 - amount, 1 - amount, 1 - amount, std::clamp(pose[alpha], 0.0, 1.0)})
        out.bits(size, qRound(factor * 256));
    for (const double added : {pose[tintRed], pose[tintGreen], pose[tintBlue], 0.0})
        out.bits(size, qRound(added * amount));
}

enum PlaceFlag { moves = 1, hasCharacter = 2, hasMatrix = 4, hasColor = 8, hasName = 32, hasMaskDepth = 64 };

QByteArray placement(const TimelineWriter::Item& item, int depth, int topDepth, const Pose& pose,
                     bool isNew) {
    int flags = moves | hasMatrix | hasColor;
    if (isNew) {
        flags = hasCharacter | hasMatrix;
        flags |= pose[alpha] != 1 || pose[tintAmount] != 0 ? hasColor : 0;
        flags |= item.name.isEmpty() ? 0 : hasName;
        flags |= item.mask ? hasMaskDepth : 0;
    }
    RecordWriter out;
    out.u8(flags).u16(depth);
    if (isNew)
        out.u16(item.character);
    out.matrix(
        QTransform::fromTranslate(pose[x], pose[y]).rotate(pose[rotation]).scale(pose[scaleX], pose[scaleY]));
    if (flags & hasColor)
        writeColorChange(out, pose);
    if (flags & hasName)
        out.string(item.name);
    if (flags & hasMaskDepth)
        out.u16(topDepth);
    return out.bytes();
}

}  // namespace

void TimelineWriter::add(Item item) {
    if (m_items.size() == 65535)
        throw SourceError{"too many items on one timeline"};
    extendTo(item.until == lastFrame ? item.from : item.until);
    for (const Move& move : item.moves)
        extendTo(move.to);
    m_items.push_back(std::move(item));
}

void TimelineWriter::addMove(const QString& name, const Move& move) {
    std::vector<Move>& moves = item(name).moves;
    moves.insert(std::ranges::upper_bound(moves, move.from, {}, &Move::from), move);
    extendTo(move.to);
}

void TimelineWriter::remove(const QString& name) {
    item(name).until = from - 1;
}

void TimelineWriter::addLabel(int frame, const QString& label) {
    if (m_labels.contains(frame))
        throw SourceError{QString("frame %1 already has the label \"%2\"").arg(frame).arg(m_labels[frame])};
    m_labels[frame] = label;
}

void TimelineWriter::extendTo(int frame) {
    m_furthest = std::max(m_furthest, frame);
}

QByteArray TimelineWriter::records() const {
    RecordWriter out;
    const int topDepth = int(m_items.size());
    for (int frame = 1; frame <= length(); ++frame) {
        if (m_labels.contains(frame))
            out.record(Record::label, RecordWriter().string(m_labels[frame]).bytes());
        for (int depth = 1; depth <= topDepth; ++depth) {
            const Item& item = m_items[depth - 1];
            if (frame == item.until + 1 && item.from <= item.until)
                out.record(Record::remove, RecordWriter().u16(depth).bytes());
            if (frame < item.from || frame > item.until || (frame > item.from && item.moves.size() == 1))
                continue;
            const Pose pose = poseAt(item, frame);
            if (frame == item.from || pose != poseAt(item, frame - 1))
                out.record(Record::place, placement(item, depth, topDepth, pose, frame == item.from));
        }
        out.record(Record::showFrame);
    }
    return out.record(Record::end).bytes();
}

TimelineWriter::Item& TimelineWriter::item(const QString& name) {
    const auto found =
        std::find_if(m_items.rbegin(), m_items.rend(), [&](Item& i) { return i.name == name; });
    if (found == m_items.rend())
        throw SourceError{"nothing on this timeline is named \"" + name + '"'};
    return *found;
}

}  // namespace kalvo::writer
