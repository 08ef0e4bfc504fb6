/*
 * Splits bytes into records, whose two-byte header holds a code above six bits of length: 0x0243
 * is code 9 with 3 bytes.
 */
#include "movie/format/Record.h"

#include "movie/format/BitReader.h"

namespace kalvo {

std::optional<Record> readRecord(BitReader& reader) {
    constexpr int longForm = 0x3f;

    if (reader.remaining() < 2)
        return std::nullopt;
    const quint16 header = reader.u16();
    const auto code = RecordCode(header >> 6);
    if (code == RecordCode::End)
        return std::nullopt;
    // A length of 63 says that the real one follows in 32 bits.
    const qsizetype length = (header & longForm) == longForm ? reader.u32() : header & longForm;
    const QByteArrayView body = reader.bytes(length);
    if (reader.failed())
        return std::nullopt;
    return Record{code, body};
}

}  // namespace kalvo
