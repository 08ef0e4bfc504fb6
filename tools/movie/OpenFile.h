#pragma once

#include "platform/Files.h"

namespace kalvo {

// Reads the file and hands its bytes to `open`. An error names the file.
template <typename T>
Result<T> openFile(const QString& path, Result<T> (*open)(const QByteArray&)) {
    const auto bytes = Files::standard().read(path);
    if (!bytes)
        return bytes.error();
    Result<T> opened = open(*bytes);
    if (!opened)
        return Error{path + ": " + opened.error().message};
    return opened;
}

}  // namespace kalvo
