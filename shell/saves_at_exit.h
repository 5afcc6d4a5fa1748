#pragma once

namespace tumblekast {

class SettingsSave;

// The settings' saves still waiting when the program is cut short by exit()
// (as the toolkit does when the display goes away): each is written on the
// way out. No box can be shown then, so an error goes to standard error.
// The list belongs to the process.
namespace SavesAtExit {

void add(SettingsSave& save);
void remove(SettingsSave& save);

}

}
