#include "quiet_host.h"

namespace tumblekast::test {

// Out of line: clang 14 cannot place the frames of coroutines defined in a
// header under the sanitizers.
Task<std::optional<GameInput>> QuietHost::LetInputIn(LetIn) { co_return std::nullopt; }

Task<> QuietHost::done() { co_return; }

}
