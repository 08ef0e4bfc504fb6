#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <stdexcept>

namespace kalvo::test {

// The file that ffmpeg writes with these arguments; its kind follows from the name's ending.
inline QByteArray writtenByFfmpeg(const QString& arguments, const QString& fileName) {
    const QTemporaryDir folder;
    QFile file(folder.filePath(fileName));
    if (QProcess::execute("ffmpeg", QProcess::splitCommand("-v error " + arguments) << file.fileName()) !=
            0 ||
        !file.open(QIODevice::ReadOnly))
        throw std::runtime_error("ffmpeg failed: " + arguments.toStdString());
    return file.readAll();
}

// That ffmpeg source filter's sound at 22,050 Hz: the byte that names its format, and its packets.
inline std::pair<char, QByteArrayList> codedSound(const QString& source, const QString& codec) {
    const QByteArray file = writtenByFfmpeg("-f lavfi -i " + source + " -ar 22050 " + codec, "sound.flv");
    std::pair<char, QByteArrayList> sound;
    for (qsizetype at = 13, size = 0; at < file.size(); at += size + 15) {
        size = qFromBigEndian<quint32>(file.constData() + at) & 0xffffff;
        if (file[at] == 8) {
            sound.first = file[at + 11];
            sound.second.append(file.mid(at + 12, size - 1));
        }
    }
    return sound;
}

// A movie of 12 frames a second whose streamed sound comes from that ffmpeg source filter.
inline QByteArray narrationOf(const QString& source) {
    return writtenByFfmpeg(
        "-f lavfi -i " + source +
            " -f lavfi -i color=s=16x16:r=12 -shortest -ar 22050 -ac 1 -c:a libmp3lame -c:v flv",
        "narration.swf");
}

}  // namespace kalvo::test
