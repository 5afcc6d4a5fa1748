#include "saves_at_exit.h"

#include "settings_save.h"
#include "version.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tumblekast::SavesAtExit {

namespace {

std::vector<SettingsSave*>& waitingSaves()
{
    static std::vector<SettingsSave*> saves;
    return saves;
}

// Runs inside exit(), on the thread that called it, while the window that
// the values come from is still there: exit() unwinds no stack.
void writeWaitingSaves()
{
    const std::vector<SettingsSave*> saves = waitingSaves();
    for (SettingsSave* save : saves) {
        if (const std::optional<QString> error = save->write())
            std::fprintf(stderr, "%s: %s\n", ApplicationTitle, qPrintable(*error));
    }
}

}

void add(SettingsSave& save)
{
    // The list is made before the handler is registered, so that exit()
    // runs the handler while the list is still there.
    std::vector<SettingsSave*>& saves = waitingSaves();
    static const bool registered [[maybe_unused]] = std::atexit(writeWaitingSaves) == 0;
    saves.push_back(&save);
}

void remove(SettingsSave& save)
{
    std::erase(waitingSaves(), &save);
}

}
