#pragma once

#include <QThreadPool>

#include <atomic>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <new>
#include <utility>

// Work off the calling thread runs on one pool of Qt's, made on first use: its threads are made
// as the work asks for them, at most one a core, and kept a while for the next work.
//
// A pool thread that cannot be started never runs what it was given, and Qt waits for it for
// ever when its pool is destroyed. So nothing here waits for work that has not started: the
// caller does such work itself. For the same reason the pool is never destroyed: as the
// application object goes, the work that did start is waited for and work that starts later
// does nothing.
QThreadPool &WorkerPool();

// Qt's own pool. Qt's image scaling and conversions, run on any other thread, hand parts of a
// large picture to this pool and wait for them; run on one of its threads, they do the whole on
// that thread. Work that mostly decodes and scales pictures while the GUI thread waits for it
// (a catalogue load) runs best here: on the worker pool each of its scalings would wait in turn
// for this pool's threads. Work the GUI thread does not wait for stays on the worker pool, which
// leaves this one free for the GUI thread's own scaling.
QThreadPool &ImagePool();

// Sizes the threads to a limit on the address space (ulimit -v, prlimit --as), before anything
// else runs: where a thread cannot start, Qt's own pool, which its image scaling and conversion
// use from any thread, waits for it for ever. So under a limit this pool and Qt's get threads of
// a small stack, as many as the space holds, started now and kept; the heaps that glibc gives
// threads are fewer; and where no thread can start at all, memory has run out at start-up: the
// fatal path. Without a limit nothing changes. Called once, by the runtime.
void FitThreadsToAddressSpace();

// Runs task on a pool thread, queued when every thread is busy. The task must not throw.
void StartOnPool(std::function<void()> task, QThreadPool &pool = WorkerPool());

// Runs work(0) .. work(count - 1) spread over the pool's threads, the calling thread taking its
// share, and returns when every call has returned; the calling thread does the calls for which
// no thread could start. work must be safe to run on several threads at once; the order of the
// calls is unspecified. An exception thrown by work stops the remaining calls and is rethrown
// here; a failed allocation called from the GUI thread takes the fatal path.
void RunInParallel(int count, const std::function<void(int)> &work,
                   QThreadPool &pool = WorkerPool());

// A value being computed on the pool, handed to the one who needs it: take() gives it, waiting
// while a pool thread computes it. Work that no pool thread has started by then is done by the
// taker, on its own thread, so nothing waits for a thread that could not start. A pool thread
// that ran out of memory leaves the work to the taker too, where the failure takes the calling
// thread's path (on the GUI thread, the fatal one). Work that nobody takes any more is skipped
// if it has not started. Taken once; move-only.
template <class T> class Pending {
public:
    Pending() = default;
    explicit Pending(std::function<T()> work, QThreadPool &pool = WorkerPool())
        : state(std::make_shared<State>(std::move(work))) {
        StartOnPool(
            [weak = std::weak_ptr<State>(state)] {
                if (const std::shared_ptr<State> s = weak.lock())
                    s->runHere();
            },
            pool);
    }

    bool isNull() const { return !state; }

    // The value; a default T for a null Pending or one already taken.
    T take() {
        const std::shared_ptr<State> s = std::exchange(state, nullptr);
        if (!s)
            return T();
        if (!s->claimed.exchange(true))
            return s->work();
        try {
            return s->result.get();
        } catch (const std::bad_alloc &) {
            return s->work();
        }
    }

private:
    struct State {
        explicit State(std::function<T()> work) : work(std::move(work)) {}
        void runHere() {
            if (claimed.exchange(true))
                return;
            try {
                promise.set_value(work());
            } catch (...) {
                promise.set_exception(std::current_exception());
            }
        }
        std::function<T()> work;
        std::atomic<bool> claimed{false};
        std::promise<T> promise;
        std::future<T> result = promise.get_future();
    };
    std::shared_ptr<State> state;
};
