#include "movie/format/Inflate.h"

#include <QScopeGuard>

#include <algorithm>
#include <climits>

#define ZLIB_CONST
#include <zlib.h>

namespace kalvo {

InflateEnd inflateInto(QByteArray& out, QByteArrayView stream, qsizetype expected, qsizetype limit) {
    // No stream grows more than this, whatever its header claims.
    constexpr qsizetype bestRatio = 1032;

    z_stream state{};
    if (stream.size() > INT_MAX || inflateInit(&state) != Z_OK)
        return InflateEnd::Damaged;
    const auto cleanUp = qScopeGuard([&state] { inflateEnd(&state); });
    state.next_in = reinterpret_cast<const Bytef*>(stream.data());
    state.avail_in = uInt(stream.size());

    const qsizetype start = out.size();
    qsizetype written = 0;
    qsizetype room = std::clamp<qsizetype>(expected, 0, stream.size() * bestRatio) + 1;
    int status = Z_OK;
    // One byte beyond the limit tells a stream that just fits from one that goes on.
    while (status == Z_OK && written <= limit) {
        room = std::min(room, limit + 1);
        out.reserve(start + room);
        out.resize(start + room);
        state.next_out = reinterpret_cast<Bytef*>(out.data() + start + written);
        state.avail_out = uInt(room - written);
        status = inflate(&state, Z_NO_FLUSH);
        written = room - state.avail_out;
        if (written == room)
            room *= 2;
    }
    out.resize(start + std::min(written, limit));
    if (written > limit)
        return InflateEnd::LimitReached;
    return status == Z_STREAM_END ? InflateEnd::Complete : InflateEnd::Damaged;
}

}  // namespace kalvo
