#pragma once

#include "runtime/parallel.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

// Runs work on the worker pool and hands its result to deliver on the thread of the application
// object, the GUI thread, from its event loop, so that the GUI goes on while the work runs.
// Nothing is delivered once the receiver has gone. work must not throw; a work that runs out of
// memory delivers a default T.
template <class T>
void DeliverFromPool(QObject *receiver, std::function<T()> work, std::function<void(T)> deliver) {
    StartOnPool([receiver = QPointer<QObject>(receiver), work = std::move(work),
                 deliver = std::move(deliver)]() mutable {
        T value{};
        try {
            value = work();
        } catch (const std::bad_alloc &) {
            value = T{};
        }
        // The pointer is only looked at on the GUI thread, where the receiver lives.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [receiver, deliver = std::move(deliver), value = std::move(value)]() mutable {
                if (receiver)
                    deliver(std::move(value));
            },
            Qt::QueuedConnection);
    });
}
