#include "runtime/parallel.h"

#include "runtime/fatal.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

void RunInParallel(int count, const std::function<void(int)> &work) {
    if (count <= 0)
        return;
    std::atomic<int> next{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto drain = [&] {
        try {
            for (int i = next++; i < count; i = next++)
                work(i);
        } catch (...) {
            // An exception may not leave a thread; the first is handed to the caller.
            const std::lock_guard lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
            next = count;
        }
    };
    // Threads are made per call: a pool kept for the program's life would cost more at start-up
    // than the few microseconds each thread takes here.
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> helpers;
    const int extra = std::min(count, cores) - 1;
    helpers.reserve(size_t(extra));
    for (int t = 0; t < extra; ++t) {
        try {
            helpers.emplace_back(drain);
        } catch (const std::system_error &) {
            // No thread to be had (no room for its stack, a process limit): the threads that
            // started and this one share the work.
            break;
        }
    }
    drain();
    for (std::thread &helper : helpers)
        helper.join();
    if (!failure)
        return;
    if (OnGuiThread()) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::bad_alloc &) {
            ReportOutOfMemory();
        }
    }
    std::rethrow_exception(failure);
}
