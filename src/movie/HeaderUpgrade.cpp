#include "movie/HeaderUpgrade.h"

#include <QtEndian>

#include "movie/format/BitReader.h"
#include "movie/format/MovieFile.h"
#include "movie/format/Record.h"

namespace kalvo {
namespace {

constexpr qsizetype pbVersion = 3;
constexpr qsizetype pu32FileLen = 4;
constexpr auto tagFileAttributes = RecordCode::FileAttributes;
constexpr char scriptFlag = 0x08;
constexpr char attributesRecord[] = {0x44, 0x11, scriptFlag, 0, 0, 0};

}  // namespace

bool needsHeaderUpgrade(const QByteArray& bytes) {
    return bytes.size() <= pbVersion || quint8(bytes[pbVersion]) < 9;
}

Result<QByteArray> upgradeHeader(const QByteArray& bytes) {
    if (!needsHeaderUpgrade(bytes))
        return bytes;
    auto file = MovieFile::read(bytes);
    if (!file)
        return file.error();

    const qsizetype pFirstTag = file->firstRecord;
    BitReader reader(file->records());
    const auto first = readRecord(reader);
    const bool hasAttributes = first && first->code == tagFileAttributes && !first->body.isEmpty();

    QByteArray upgraded = std::move(file->bytes);
    if (hasAttributes) {
        const qsizetype flags = pFirstTag + reader.position() - first->body.size();
        upgraded[flags] = char(upgraded.at(flags) | scriptFlag);
    } else {
        // Left to itself the array would make room for as much again.
        upgraded.reserve(upgraded.size() + sizeof attributesRecord);
        upgraded.insert(pFirstTag, attributesRecord, sizeof attributesRecord);
    }
    upgraded[0] = 'F';
    upgraded[pbVersion] = 10;
    qToLittleEndian(quint32(upgraded.size()), upgraded.data() + pu32FileLen);
    return upgraded;
}

}  // namespace kalvo
