#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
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

// A movie of 12 frames a second whose streamed sound comes from that ffmpeg source filter.
inline QByteArray narrationOf(const QString& source) {
    return writtenByFfmpeg(
        "-f lavfi -i " + source +
            " -f lavfi -i color=s=16x16:r=12 -shortest -ar 22050 -ac 1 -c:a libmp3lame -c:v flv",
        "narration.swf");
}

}  // namespace kalvo::test
