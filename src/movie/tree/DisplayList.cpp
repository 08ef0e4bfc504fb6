#include "movie/tree/DisplayList.h"

#include "movie/Clip.h"
#include "movie/TextField.h"
#include "movie/format/BitReader.h"
#include "movie/text/TextFieldDefinition.h"
#include "movie/tree/MovieContext.h"

namespace kalvo {
namespace {

// A few bytes can describe clips within clips without end. What goes beyond these is left out.
constexpr int maxNesting = 32;
constexpr qint64 maxLiveWeight = 4'000'000;

}  // namespace

QString DisplayList::Child::name() const {
    return clip ? clip->name() : textField->name();
}

DisplayList::DisplayList(Clip& owner) : m_owner(owner) {}
DisplayList::~DisplayList() = default;

bool DisplayList::showFrame(int frame) {
    const ClipDefinition& definition = m_owner.m_definition;
    // Records only lead forwards, so an earlier frame is reached from the start.
    bool changed = m_frame == 0 || frame < m_frame;
    if (changed) {
        m_placements = definition.fixedParts;
        m_frame = 0;
    }
    BitReader reader(definition.recordsBetween(std::exchange(m_frame, frame), frame));
    while (const auto record = readRecord(reader))
        changed |= applyRecord(m_placements, *record);

    if (changed) {
        retireLeavers();
        admitNewcomers();
    }
    return changed;
}

void DisplayList::retireLeavers() {
    for (auto entry = m_children.begin(); entry != m_children.end();) {
        auto& [depth, child] = *entry;
        const auto placed = m_placements.find(depth);
        if (placed != m_placements.end() && placed->second.origin == child.origin &&
            placed->second.characterId == child.characterId) {
            ++entry;
            continue;
        }
        if (child.handedOut) {
            if (child.clip)
                child.clip->setOnStage(false);
            m_offStage.push_back(std::move(child));
        }
        entry = m_children.erase(entry);
    }
}

void DisplayList::admitNewcomers() {
    for (const auto& [depth, placement] : m_placements) {
        auto entry = m_children.find(depth);
        if (entry == m_children.end()) {
            auto child = recall(placement);
            if (!child)
                child = create(placement);
            if (!child)
                continue;
            child->origin = placement.origin;
            child->characterId = placement.characterId;
            entry = m_children.emplace(depth, std::move(*child)).first;
        }
        if (const Child& child = entry->second; child.clip)
            child.clip->follow(placement);
        else
            child.textField->follow(placement);
    }
}

std::optional<DisplayList::Child> DisplayList::recall(const Placement& placement) {
    const auto found = std::ranges::find_if(m_offStage, [&placement](const Child& child) {
        return child.characterId == placement.characterId && child.name() == placement.name;
    });
    if (found == m_offStage.end())
        return std::nullopt;
    Child child = std::move(*found);
    m_offStage.erase(found);
    if (child.clip)
        child.clip->setOnStage(m_owner.m_onStage);
    return child;
}

std::optional<DisplayList::Child> DisplayList::create(const Placement& placement) {
    MovieContext& context = m_owner.context();
    const Record* record = context.library->record(placement.characterId);
    if (!record || context.liveWeight > maxLiveWeight)
        return std::nullopt;

    Child child;
    if (record->code == RecordCode::TextField) {
        child.textField.reset(new TextField(TextFieldDefinition::read(*record, *context.library), m_owner));
        return child;
    }

    const ClipDefinition* definition = context.library->clip(placement.characterId);
    if (!definition)
        return std::nullopt;
    int nesting = 0;
    for (const Clip* outer = &m_owner; outer; outer = outer->m_parentClip) {
        if (&outer->m_definition == definition || ++nesting > maxNesting)
            return std::nullopt;
    }
    child.clip.reset(new Clip(m_owner.m_context, *definition, &m_owner));
    return child;
}

QStringList DisplayList::names() const {
    QStringList names;
    for (const auto& [depth, child] : m_children) {
        if (!child.name().isEmpty())
            names.append(child.name());
    }
    return names;
}

DisplayList::Child* DisplayList::handOut(const QString& name) {
    for (auto& [depth, child] : m_children) {
        if (!name.isEmpty() && child.name() == name) {
            child.handedOut = true;
            return &child;
        }
    }
    return nullptr;
}

Clip* DisplayList::handOutClip(const QString& name) {
    const Child* child = handOut(name);
    return child ? child->clip.get() : nullptr;
}

Clip* DisplayList::handOutStreamingClip() {
    for (auto& [depth, child] : m_children) {
        if (Clip* clip = child.clip ? child.clip->streamingClip() : nullptr) {
            child.handedOut = true;
            return clip;
        }
    }
    return nullptr;
}

TextField* DisplayList::handOutTextField(const QString& name) {
    const Child* child = handOut(name);
    return child ? child->textField.get() : nullptr;
}

}  // namespace kalvo
