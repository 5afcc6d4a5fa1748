/*
 * Every thread, the caller included, claims the next row from a shared atomic counter until none
 * remain. The jthreads join as the function returns, so all rows are finished by then.
 */
#include "parallel_rows.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace artgen {

void forEachRow(int rows, const std::function<void(int row)>& work)
{
    std::atomic<int> next = 0;
    const auto takeRows = [&] {
        for (int row = next++; row < rows; row = next++)
            work(row);
    };
    // If the core count is reported as 0, no helpers start and the caller does every row.
    const int helpers = std::max(1, int(std::thread::hardware_concurrency())) - 1;
    std::vector<std::jthread> threads;
    for (int i = 0; i < helpers; ++i)
        threads.emplace_back(takeRows);
    takeRows();
}

}
