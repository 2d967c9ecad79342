#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <sys/resource.h>

// Reports the first painted frame of a top-level window on stdout ("painted <peak KiB>") once the
// paint has been flushed, then ends the process. Used by the start-up benchmark's probes.
class FirstPaintReporter : public QObject {
public:
    explicit FirstPaintReporter(QString windowClass) : windowClass(std::move(windowClass)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!reported && event->type() == QEvent::Paint) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->window()->inherits(windowClass.toLatin1().constData())) {
                reported = true;
                // Queued: runs after this paint and the flush of the whole frame.
                QTimer::singleShot(0, [] {
                    rusage usage{};
                    getrusage(RUSAGE_SELF, &usage);
                    std::printf("painted %ld\n", usage.ru_maxrss);
                    std::fflush(stdout);
                    std::_Exit(0);
                });
            }
        }
        return false;
    }

private:
    QString windowClass;
    bool reported = false;
};
