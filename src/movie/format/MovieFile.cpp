/*
 * Reads a movie file in two steps: signature, version and length from the first eight bytes, then
 * stage, frame rate and frame count from the body, which is inflated first if the file starts with
 * CWS. Both kinds end in the same layout, so firstRecord is an offset from the file's start either
 * way.
 */
#include "movie/format/MovieFile.h"

#include "movie/format/BitReader.h"
#include "movie/format/Inflate.h"

namespace kalvo {

Result<MovieFile> MovieFile::read(const QByteArray& bytes) {
    constexpr qsizetype plainPart = 8;

    if (bytes.size() < plainPart)
        return Error{"too short to be a movie file"};
    MovieFile file;
    file.compressed = bytes.startsWith("CWS");
    if (!file.compressed && !bytes.startsWith("FWS"))
        return Error{"not a plain or zlib-compressed movie file"};

    BitReader start(bytes);
    start.skip(3);
    file.version = start.u8();
    // The declared length counts the eight plain bytes too: 108 stands for a body of 100.
    const qsizetype declaredBody = qsizetype(start.u32()) - plainPart;

    if (file.compressed) {
        file.bytes = bytes.first(plainPart);
        const InflateEnd end = inflateInto(file.bytes, start.rest(), declaredBody, maxBodyBytes);
        if (end == InflateEnd::LimitReached)
            return Error{"the movie's body is larger than 256 MiB"};
        // Some writers leave out the stream's closing bytes; the body is whole all the same.
        if (end == InflateEnd::Damaged && file.bytes.size() - plainPart != declaredBody)
            return Error{"the movie's body does not decompress"};
    } else {
        file.bytes = bytes;
    }

    BitReader header(file.bytes);
    header.skip(plainPart);
    file.stage = header.rect();
    // Fixed point with eight fraction bits: 0x1800 gives 24.
    file.frameRate = header.u16() / 256.0;
    file.frameCount = header.u16();
    file.firstRecord = header.position();
    if (header.failed() || header.remaining() < 2)
        return Error{"too short to be a movie file"};
    return file;
}

}  // namespace kalvo
