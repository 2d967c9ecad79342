/*
 * Makes concurrent decodes queue for a shared amount of memory. A reservation draws a ticket,
 * sleeps until its turn has come and its bytes fit, and returns them when destroyed.
 */
#include "pictures/decodebudget.h"

DecodeBudget::Reservation::Reservation(DecodeBudget &budget, qint64 bytes)
    : budget(budget), bytes(qMax<qint64>(bytes, 0)) {
    std::unique_lock lock(budget.mutex);
    const quint64 ticket = budget.nextTicket++;
    // The member holds the clamped size, hidden by the parameter. With total 1000 and used 700, a
    // request for 400 waits.
    budget.changed.wait(lock, [&] {
        return ticket == budget.serving &&
               (budget.used == 0 || budget.used + this->bytes <= budget.total);
    });
    budget.used += this->bytes;
    place = budget.served++;
    ++budget.serving;
    // The next in line may fit beside this one.
    budget.changed.notify_all();
}

DecodeBudget::Reservation::~Reservation() {
    {
        const std::lock_guard lock(budget.mutex);
        budget.used -= bytes;
    }
    budget.changed.notify_all();
}

qint64 DecodeBudget::inUse() const {
    const std::lock_guard lock(mutex);
    return used;
}

int DecodeBudget::waiting() const {
    const std::lock_guard lock(mutex);
    return int(nextTicket - serving);
}

DecodeBudget &PictureDecodeBudget() {
    static DecodeBudget budget(PictureDecodeBudgetBytes);
    return budget;
}
