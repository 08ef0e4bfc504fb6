#pragma once

#include "core/tree/MyObj.h"
#include "platform/Result.h"

namespace kalvo {

// The tree of a content-packaging manifest's items, down to the fourth level.
Result<MyObj> readManifest(const QByteArray& bytes);

}  // namespace kalvo
