#pragma once

#include <QImage>
#include <map>

#include "movie/format/Codec.h"
#include "movie/format/PixelConverter.h"
#include "movie/format/Record.h"

namespace kalvo {

// Decodes a video embedded in a movie, frame by frame as the timeline asks.
class Video {
public:
    Video(const Record& record, const std::map<int, QByteArrayView>& frames);
    Q_DISABLE_COPY_MOVE(Video)

    // The latest picture at that frame, counted from 0. Null when there is none.
    QImage picture(int frame);

private:
    bool isKeyFrame(QByteArrayView bytes) const;

    const std::map<int, QByteArrayView>& m_frames;
    int m_codecNumber = 0;
    QSize m_size;
    Codec m_codec;
    PixelConverter m_converter;
    int m_decodedFrame = -1;
    QImage m_picture;
};

}  // namespace kalvo
