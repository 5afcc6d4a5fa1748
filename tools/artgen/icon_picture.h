#pragma once

#include <QImage>

namespace artgen {

// The program's icon, 32 x 32 times `scale` in the standard 16-colour
// palette: a white die showing six on the table green.
QImage makeIcon(int scale);

}
