#pragma once

namespace tumblekast {

// The audio libraries SDL probes write their complaints straight to the
// standard error: ALSA alone prints a dozen lines when there is no sound
// card. The game reports nothing about sound, so while SDL looks for a
// device the standard error goes to /dev/null.
class StandardErrorMuted {
public:
    StandardErrorMuted();
    ~StandardErrorMuted();
    StandardErrorMuted(const StandardErrorMuted&) = delete;
    StandardErrorMuted& operator=(const StandardErrorMuted&) = delete;

private:
    int m_saved = -1;
};

}
