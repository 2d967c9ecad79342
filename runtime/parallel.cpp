#include "runtime/parallel.h"

#include "runtime/fatal.h"

#include <QCoreApplication>
#include <QMutex>
#include <QWaitCondition>

#include <QSemaphore>
#include <QThread>

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>

#include <algorithm>
#include <vector>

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

namespace {
constexpr qint64 MiB = 1024 * 1024;
// Enough for every decoder and Qt's image work that runs on a pool thread.
constexpr qint64 LimitedStackBytes = 2 * MiB;
// The address space one thread is given room for: its stack, its share of the heap, the
// pictures it decodes.
constexpr qint64 SpacePerThread = 48 * MiB;
// glibc reserves 64 MB of address space for each heap it gives threads beyond the first.
constexpr qint64 SpacePerHeap = 256 * MiB;

// How many of `wanted` threads with the stack can be running at once now; each is ended before
// this returns, its space given back.
int ThreadsThatStart(int wanted) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, size_t(LimitedStackBytes));
    std::vector<pthread_t> threads;
    for (int k = 0; k < wanted; ++k) {
        pthread_t thread;
        if (pthread_create(
                &thread, &attributes, [](void *) -> void * { return nullptr; }, nullptr) != 0)
            break;
        threads.push_back(thread);
    }
    for (const pthread_t thread : threads)
        pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    return int(threads.size());
}

// The pool's threads, all of them started now and kept for good, so that it never starts one
// later, when one might not start: Qt's pool then waits for ever on work it gave that thread.
void StartThreadsNow(QThreadPool &pool, int count) {
    pool.setStackSize(uint(LimitedStackBytes));
    pool.setExpiryTimeout(-1);
    pool.setMaxThreadCount(count);
    struct Gate {
        QSemaphore started, open;
    };
    const auto gate = std::make_shared<Gate>();
    // Each holds its thread until all are running: so each runs on a thread of its own.
    for (int k = 0; k < count; ++k)
        pool.start([gate] {
            gate->started.release();
            gate->open.acquire();
        });
    gate->started.acquire(count);
    gate->open.release(count);
}
} // namespace

void FitThreadsToAddressSpace() {
    rlimit space{};
    if (getrlimit(RLIMIT_AS, &space) != 0 || space.rlim_cur == RLIM_INFINITY)
        return;
    const qint64 bytes = qint64(std::min<rlim_t>(space.rlim_cur, rlim_t(1) << 62));
    QThreadPool &workers = WorkerPool(); // first, as it sets the heaps for an unlimited space
    mallopt(M_ARENA_MAX, int(std::clamp<qint64>(bytes / SpacePerHeap, 1, 4)));
    // Threads that the libraries start themselves get the small stack too.
    pthread_attr_t defaults;
    pthread_attr_init(&defaults);
    pthread_attr_setstacksize(&defaults, size_t(LimitedStackBytes));
    pthread_setattr_default_np(&defaults);
    pthread_attr_destroy(&defaults);
    // One pool for Qt, one for this program, each at least one thread.
    const int most = std::max(2, 2 * QThread::idealThreadCount());
    const int wanted = int(std::clamp<qint64>(bytes / SpacePerThread, 2, most));
    const int available = ThreadsThatStart(wanted);
    if (available < 2)
        ReportOutOfMemory();
    const int forQt = available / 2;
    StartThreadsNow(ImagePool(), forQt);
    StartThreadsNow(workers, available - forQt);
}

QThreadPool &ImagePool() {
    return *QThreadPool::globalInstance();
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
