#pragma once

#include "writer/RecordWriter.h"
#include "writer/TextLayout.h"
#include "writer/TimelineWriter.h"

#include <QHash>

namespace kalvo::writer {

struct MovieHeader {
    QSizeF size = {600, 450};
    double rate = 12;
    int version = 8;
    bool compressed = true;  // the format allows it from version 6
    QColor background = Qt::white;
};

struct FieldLook {
    QSizeF size;
    TextStyle style;
    bool html = false;
};

// One movie file in the making: its header, its main timeline and the characters that timelines
// place. The define functions return the character's id; equal characters are stored once.
class MovieWriter {
public:
    MovieHeader header;
    TimelineWriter timeline;

    int defineShape(const QByteArray& body) { return define(Record::shape, body); }
    int defineClip(const TimelineWriter& content);
    int defineText(const TextLayout& layout, bool bold);
    int defineField(const QString& text, const FieldLook& look);

    QByteArray file() const;

private:
    enum Font { regularFont = 1, boldFont, fieldFont };

    int define(Record kind, const QByteArray& body);
    QByteArray fontRecord(Font font) const;

    RecordWriter m_definitions;
    QHash<QByteArray, int> m_ids;
    QMap<Font, QString> m_glyphs;  // of each font in use, in the order of their numbers
};

}  // namespace kalvo::writer
