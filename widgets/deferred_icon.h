#pragma once

#include <QIcon>

#include <functional>

namespace tumblekast {

// An icon made only when something first asks for its pictures. Qt's menu
// bar takes the style's icon for its overflow button as it is made, though
// the button shows only when the menus do not fit; making it decodes a PNG
// from a file name, for which the toolkit loads every image plugin installed
// to ask each whether it reads the file, a good part of the window's start.
QIcon deferredIcon(std::function<QIcon()> make);

}
