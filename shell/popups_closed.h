#pragma once

#include "task.h"

namespace tumblekast {

// Ends once no menu or other popup is open any more.
Later popupsClosed();

}
