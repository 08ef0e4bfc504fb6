#pragma once

#include <QStringList>
#include <memory>

#include "movie/format/Placement.h"

namespace kalvo {

class Clip;
class TextField;

// What one clip holds in its current frame: the placements, and the living objects behind those
// that are clips or text fields.
class DisplayList {
public:
    struct Child {
        const char* origin = nullptr;
        quint16 characterId = 0;
        std::unique_ptr<Clip> clip;
        std::unique_ptr<TextField> textField;
        // The app may hold a pointer to it.
        bool handedOut = false;

        QString name() const;
    };

    explicit DisplayList(Clip& owner);
    ~DisplayList();

    // False when nothing can have changed.
    bool showFrame(int frame);

    const Placements& placements() const { return m_placements; }
    const std::map<int, Child>& children() const { return m_children; }
    QStringList names() const;
    Clip* handOutClip(const QString& name);
    Clip* handOutStreamingClip();
    TextField* handOutTextField(const QString& name);

private:
    void retireLeavers();
    void admitNewcomers();
    std::optional<Child> recall(const Placement& placement);
    std::optional<Child> create(const Placement& placement);
    Child* handOut(const QString& name);

    Clip& m_owner;
    int m_frame = 0;
    Placements m_placements;
    std::map<int, Child> m_children;
    // Handed out, and not in the current frame. They come back when their name does.
    std::vector<Child> m_offStage;
};

}  // namespace kalvo
