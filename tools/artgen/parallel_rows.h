#pragma once

#include <functional>

namespace artgen {

// Runs `work` once for every row from 0 to `rows` - 1, spread over the
// machine's cores. Each call must write only its own row, so the picture
// comes out the same however the rows are shared.
void forEachRow(int rows, const std::function<void(int row)>& work);

}
