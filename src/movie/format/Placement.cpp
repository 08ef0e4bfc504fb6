/*
 * Replays place and remove records onto a map from depth to placement, and reads a button's parts
 * into such a map. Records must be applied in file order, since a place record may build on what
 * already stands at its depth. The handlers behind applyRecord read their fields first and touch
 * the map last, so a record that ends too early leaves it as it was.
 */
#include "movie/format/Placement.h"

#include "movie/format/BitReader.h"

namespace kalvo {

namespace {

// The bits from 0x100 up can only be set by Place3, whose flags take two bytes instead of one.
enum PlaceFlag {
    Moves = 0x1,
    HasCharacter = 0x2,
    HasMatrix = 0x4,
    HasColor = 0x8,
    HasRatio = 0x10,
    HasName = 0x20,
    HasMaskedDepth = 0x40,
    HasFilters = 0x100,
    HasBlendMode = 0x200,
    HasCacheHint = 0x400,
    HasClassName = 0x800,
    HasVisibility = 0x2000,
};

BlendMode readBlendMode(BitReader& reader) {
    const auto mode = BlendMode(reader.u8());
    // Zero and numbers above 14 fall back to Normal.
    return mode < BlendMode::Normal || mode > BlendMode::HardLight ? BlendMode::Normal : mode;
}

void placeOldStyle(Placements& placements, const Record& record) {
    BitReader reader(record.body);
    Placement placement;
    // The address of the record's body serves as the identity, so replaying the same record gives
    // the same origin.
    placement.origin = record.body.data();
    placement.characterId = reader.u16();
    const int depth = reader.u16();
    placement.matrix = reader.matrix();
    // No flag announces the color transform here; bytes left after the matrix do.
    if (reader.remaining() > 0)
        placement.color = ColorTransform::read(reader, false);
    if (!reader.failed())
        placements[depth] = std::move(placement);
}

void place(Placements& placements, const Record& record) {
    BitReader reader(record.body);
    const int flags = record.code == RecordCode::Place3 ? reader.u16() : reader.u8();
    const int depth = reader.u16();
    // The name is read just to get past it, as the fields have no lengths and follow in a fixed
    // order.
    if (flags & HasClassName)
        reader.string();

    Placement placement;
    // A move starts from a copy of what is there, so fields without a flag keep their values, and
    // the origin stays even when the character is swapped. A move to an empty depth counts as a
    // new placement if it brings a character, and is ignored otherwise.
    if (const auto present = placements.find(depth); (flags & Moves) && present != placements.end())
        placement = present->second;
    else if (flags & HasCharacter)
        placement.origin = record.body.data();
    else
        return;

    if (flags & HasCharacter)
        placement.characterId = reader.u16();
    if (flags & HasMatrix)
        placement.matrix = reader.matrix();
    if (flags & HasColor)
        placement.color = ColorTransform::read(reader, true);
    if (flags & HasRatio)
        placement.ratio = reader.u16();
    if (flags & HasName)
        placement.name = reader.string();
    if (flags & HasMaskedDepth)
        placement.maskedDepth = reader.u16();
    if (flags & HasFilters)
        placement.filters = readFilters(reader);
    if (flags & HasBlendMode)
        placement.blend = readBlendMode(reader);
    // Some writers set this flag and leave its byte out.
    if ((flags & HasCacheHint) && reader.remaining() > 0)
        reader.skip(1);
    if (flags & HasVisibility)
        placement.visible = reader.u8() != 0;

    if (!reader.failed())
        placements[depth] = std::move(placement);
}

void remove(Placements& placements, const Record& record) {
    BitReader reader(record.body);
    // The older form has a character id before the depth.
    if (record.code == RecordCode::Remove)
        reader.skip(2);
    const int depth = reader.u16();
    if (!reader.failed())
        placements.erase(depth);
}

}  // namespace

bool applyRecord(Placements& placements, const Record& record) {
    if (record.code == RecordCode::Place)
        placeOldStyle(placements, record);
    else if (record.code == RecordCode::Place2 || record.code == RecordCode::Place3)
        place(placements, record);
    else if (record.code == RecordCode::Remove || record.code == RecordCode::Remove2)
        remove(placements, record);
    else
        return false;
    return true;
}

std::optional<int> placedDepth(const Record& record) {
    if (record.code != RecordCode::Place && record.code != RecordCode::Place2 &&
        record.code != RecordCode::Place3)
        return std::nullopt;
    BitReader reader(record.body);
    // Before the depth stand a two-byte character id in Place, one byte of flags in Place2 and two
    // in Place3.
    reader.skip(record.code == RecordCode::Place2 ? 1 : 2);
    return reader.u16();
}

Placements readButton(const Record& record) {
    enum PartFlag { InRestingLook = 0x1, InHitArea = 0x8, PartHasFilters = 0x10, PartHasBlendMode = 0x20 };
    // Depths in the file have 16 bits, so this offset keeps sensitive parts clear of visible ones
    // and sorts them behind: depth 1 becomes 65537.
    constexpr int hitAreaDepths = 0x10000;

    const bool extended = record.code == RecordCode::Button2;
    BitReader reader(record.body);
    reader.skip(extended ? 5 : 2);

    Placements placements;
    while (const int flags = reader.u8()) {
        Placement part;
        // Each part has its own address within the record, so parts of one button have different
        // origins.
        part.origin = record.body.data() + reader.position();
        part.characterId = reader.u16();
        const int depth = reader.u16();
        part.matrix = reader.matrix();
        if (extended)
            part.color = ColorTransform::read(reader, true);
        if (extended && (flags & PartHasFilters))
            part.filters = readFilters(reader);
        if (extended && (flags & PartHasBlendMode))
            part.blend = readBlendMode(reader);
        // Parts read before the damage are kept.
        if (reader.failed())
            break;

        // A part with flags 0x9 is in both the look and the hit area and counts as visible. One
        // with neither bit still had to be read, but is not stored.
        part.hitAreaOnly = !(flags & InRestingLook);
        if (flags & (InRestingLook | InHitArea))
            placements[part.hitAreaOnly ? hitAreaDepths + depth : depth] = part;
    }
    return placements;
}

}  // namespace kalvo
