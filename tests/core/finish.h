#pragma once

#include "task.h"

#include <stdexcept>

namespace tumblekast::test {

// Runs an operation whose every pause ends at once to its end.
inline void finish(Task<> task)
{
    task.start({});
    if (!task.done())
        throw std::logic_error("the operation paused for good");
}

}
