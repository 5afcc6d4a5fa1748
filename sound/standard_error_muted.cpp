/*
 * While an object lives, descriptor 2 points at /dev/null; its destructor puts the saved
 * descriptor back.
 */
#include "standard_error_muted.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tumblekast {

StandardErrorMuted::StandardErrorMuted()
{
    // Buffered text still goes where it was meant.
    std::fflush(stderr);
    m_saved = dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDERR_FILENO);
        close(null);
    }
}

StandardErrorMuted::~StandardErrorMuted()
{
    std::fflush(stderr);
    if (m_saved >= 0) {
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }
}

}
