#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <mutex>

// The memory that decodes running at the same time may take together. Each decode reserves its
// estimated peak before it allocates anything and gives it back when done; one that does not
// fit waits until the decodes before it have given back enough. Reservations are served in the
// order they were asked for, so a large one is never passed over for ever by small ones. One
// larger than the whole budget runs alone.
class DecodeBudget {
public:
    explicit DecodeBudget(qint64 bytes) : total(bytes) {}
    DecodeBudget(const DecodeBudget &) = delete;
    DecodeBudget &operator=(const DecodeBudget &) = delete;

    class Reservation {
    public:
        Reservation(DecodeBudget &budget, qint64 bytes);
        ~Reservation();
        Reservation(const Reservation &) = delete;
        Reservation &operator=(const Reservation &) = delete;

        // Its place in the order the budget served its reservations, from 0, as counted under
        // the budget's lock: whatever order the threads run in afterwards.
        quint64 order() const { return place; }

    private:
        DecodeBudget &budget;
        qint64 bytes;
        quint64 place = 0;
    };

    qint64 inUse() const;
    // Reservations asked for and not yet served.
    int waiting() const;
    qint64 size() const { return total; }

private:
    const qint64 total;
    mutable std::mutex mutex;
    std::condition_variable changed;
    qint64 used = 0;
    quint64 nextTicket = 0; // given to the next reservation asked for
    quint64 serving = 0;    // the ticket whose turn it is
    quint64 served = 0;     // reservations served so far
};

// The process-wide budget that DecodePicture reserves from: 1 GiB.
DecodeBudget &PictureDecodeBudget();
inline constexpr qint64 PictureDecodeBudgetBytes = qint64(1) << 30;
