#include "runtime/parallel.h"

#include "runtime/fatal.h"

#include <QCoreApplication>
#include <QMutex>
#include <QWaitCondition>

#include <malloc.h>

#include <algorithm>

namespace {
// The work that started on the pool and has not finished; the pool itself does not tell
// started work from work given to a thread that never ran.
struct StartedWork {
    QMutex mutex;
    QWaitCondition none;
    int running = 0;
    bool stopped = false;

    bool begin() {
        const QMutexLocker lock(&mutex);
        if (stopped)
            return false;
        ++running;
        return true;
    }
    void end() {
        const QMutexLocker lock(&mutex);
        if (--running == 0)
            none.wakeAll();
    }
};

StartedWork &startedWork() {
    static StartedWork *started = new StartedWork; // outlives the pool's threads
    return *started;
}

std::function<void()> counted(std::function<void()> task) {
    return [task = std::move(task)] {
        StartedWork &started = startedWork();
        if (!started.begin())
            return;
        task();
        started.end();
    };
}

// Run as the application object goes, while what the work uses (image plugins, fonts) is still
// there.
void stopWorkers() {
    StartedWork &started = startedWork();
    const QMutexLocker lock(&started.mutex);
    started.stopped = true;
    while (started.running > 0)
        started.none.wait(&started.mutex);
}
} // namespace

QThreadPool &WorkerPool() {
    // Never destroyed: see the header.
    static QThreadPool *pool = [] {
        qAddPostRoutine(stopWorkers);
        // glibc gives each thread that allocates a heap of its own, up to eight a core, each
        // reserving 64 MB of address space and keeping its own freed pages; a pool's threads
        // keep theirs while they wait for work, so a thread made later needs a new one. Where
        // the address space is short, that alone ran the program out of memory. A few heaps,
        // shared, cost nothing measurable here.
        mallopt(M_ARENA_MAX, 4);
        return new QThreadPool;
    }();
    return *pool;
}

void StartOnPool(std::function<void()> task, QThreadPool &pool) {
    pool.start(counted(std::move(task)));
}

namespace {
// The calls of one RunInParallel, shared with the pool threads that help with them. A helper
// that starts after the caller has finished finds the work closed and leaves at once.
struct ParallelCalls {
    ParallelCalls(int count, const std::function<void(int)> &work) : count(count), work(&work) {}

    // Takes calls until none is left; the first exception stops them all.
    void drain() {
        try {
            for (int i = next++; i < count; i = next++)
                (*work)(i);
        } catch (...) {
            const QMutexLocker lock(&mutex);
            if (!failure)
                failure = std::current_exception();
            next = count;
        }
    }
    void help() {
        {
            const QMutexLocker lock(&mutex);
            if (closed)
                return;
            ++helpers;
        }
        drain();
        const QMutexLocker lock(&mutex);
        if (--helpers == 0)
            helpersDone.wakeAll();
    }
    // After the caller's own drain: waits for the helpers that started; later ones do nothing.
    void close() {
        const QMutexLocker lock(&mutex);
        closed = true;
        while (helpers > 0)
            helpersDone.wait(&mutex);
    }

    const int count;
    const std::function<void(int)> *work;
    std::atomic<int> next{0};
    QMutex mutex;
    QWaitCondition helpersDone;
    int helpers = 0;
    bool closed = false;
    std::exception_ptr failure;
};
} // namespace

void RunInParallel(int count, const std::function<void(int)> &work, QThreadPool &pool) {
    if (count <= 0)
        return;
    const auto calls = std::make_shared<ParallelCalls>(count, work);
    // Only threads that are free now: a helper queued behind other work would come too late.
    const int extra = std::min(count, std::max(1, pool.maxThreadCount())) - 1;
    for (int t = 0; t < extra; ++t) {
        if (!pool.tryStart(counted([calls] { calls->help(); })))
            break;
    }
    calls->drain();
    calls->close();
    if (!calls->failure)
        return;
    if (OnGuiThread()) {
        try {
            std::rethrow_exception(calls->failure);
        } catch (const std::bad_alloc &) {
            ReportOutOfMemory();
        }
    }
    std::rethrow_exception(calls->failure);
}
