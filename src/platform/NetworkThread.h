#pragma once

class QNetworkAccessManager;

namespace kalvo {

// A network manager does its HTTP work in a thread of its own, and the clean-up of a call that was
// aborted, or of a connection that closed, runs there on later turns of that thread's event loop.
// When the manager ends, the thread stops at once, and what that clean-up would have freed stays
// behind. This lets the thread deliver all that waits there first, and returns once it has.
void settleNetworkThread(QNetworkAccessManager& manager);

}  // namespace kalvo
