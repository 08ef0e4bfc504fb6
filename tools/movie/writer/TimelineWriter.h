#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>
#include <vector>

namespace kalvo::writer {

// Collects what a movie or a clip shows on which frames, and writes it frame by frame.
class TimelineWriter {
public:
    static constexpr int lastFrame = 65535;

    enum Property { x, y, scaleX, scaleY, rotation, alpha, tintRed, tintGreen, tintBlue, tintAmount, count };
    using Change = QMap<Property, double>;

    struct Move {
        int from;
        int to;
        Change change;
        bool eased = false;
    };

    struct Item {
        int character;
        QString name;
        int from;
        int until;
        bool mask = false;
        std::vector<Move> moves;  // the first one gives the starting pose
    };

    // The frames on which new items are shown unless they say otherwise.
    int from = 1;
    int until = lastFrame;

    void add(Item item);
    void addMove(const QString& name, const Move& move);
    void remove(const QString& name);
    void addLabel(int frame, const QString& label);
    void extendTo(int frame);
    void setLength(int frames) { m_length = frames; }

    bool isEmpty() const { return m_items.empty() && length() == 1; }
    int length() const { return m_length.value_or(m_furthest); }
    QByteArray records() const;

private:
    Item& item(const QString& name);

    std::vector<Item> m_items;
    QMap<int, QString> m_labels;
    int m_furthest = 1;
    std::optional<int> m_length;
};

}  // namespace kalvo::writer
