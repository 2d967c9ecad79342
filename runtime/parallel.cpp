#include "runtime/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void RunInParallel(int count, const std::function<void(int)> &work) {
    if (count <= 0)
        return;
    std::atomic<int> next{0};
    const auto drain = [&] {
        for (int i = next++; i < count; i = next++)
            work(i);
    };
    // Threads are made per call: a pool kept for the program's life would cost more at start-up
    // than the few microseconds each thread takes here.
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> helpers;
    const int extra = std::min(count, cores) - 1;
    helpers.reserve(size_t(extra));
    for (int t = 0; t < extra; ++t)
        helpers.emplace_back(drain);
    drain();
    for (std::thread &helper : helpers)
        helper.join();
}
