#include "quiet_host.h"

namespace tumblekast::test {

// Out of line: clang 14 cannot place the frames of coroutines defined in a
// header under the sanitizers.
Task<bool> QuietHost::HandleNextWaitingInput() { co_return false; }

Task<> QuietHost::done() { co_return; }

}
