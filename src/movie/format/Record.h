#pragma once

#include <QByteArrayView>

#include <optional>

namespace kalvo {

class BitReader;

enum class RecordCode : quint16 {
    End = 0,
    ShowFrame = 1,
    Shape = 2,
    Place = 4,
    Remove = 5,
    JpegWithSharedTables = 6,
    Button = 7,
    JpegTables = 8,
    BackgroundColor = 9,
    Font = 10,
    Text = 11,
    FontInfo = 13,
    Sound = 14,
    StartSound = 15,
    StreamHead = 18,
    StreamBlock = 19,
    Lossless = 20,
    Jpeg = 21,
    Shape2 = 22,
    Place2 = 26,
    Remove2 = 28,
    Shape3 = 32,
    Text2 = 33,
    Button2 = 34,
    JpegWithAlpha = 35,
    LosslessWithAlpha = 36,
    TextField = 37,
    Clip = 39,
    FrameLabel = 43,
    StreamHead2 = 45,
    MorphShape = 46,
    Font2 = 48,
    Video = 60,
    VideoFrame = 61,
    FontInfo2 = 62,
    FileAttributes = 69,
    Place3 = 70,
    Font3 = 75,
    Shape4 = 83,
    MorphShape2 = 84,
    ScenesAndLabels = 86,
    JpegWithDeblocking = 90,
};

// The body of a movie file, and of each clip in it, is a row of records: a code and some bytes.
struct Record {
    RecordCode code = RecordCode::End;
    QByteArrayView body;
};

// The next record; nothing at the end record, at the end of the bytes, and when the record is
// longer than what is left, which also sets the reader's failed().
std::optional<Record> readRecord(BitReader& reader);

}  // namespace kalvo
