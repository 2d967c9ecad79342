/*
 * Drives modal windows from a timer that keeps firing inside their nested event loops. A poll
 * looks up the active modal window; a new one is recorded and handed to a step, while one seen
 * before is checked against the patience limit. The clicks and closings made here are queued, so
 * they run after the poll has returned. Faults gather in a list, which a test reads at the end
 * together with the number of unused steps.
 */
#include "support/modalanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

namespace support {

namespace {
QLineEdit *fileNameEdit(QFileDialog *dialog) {
    return dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

QString describe(QWidget *modal) {
    if (qobject_cast<QFileDialog *>(modal))
        return QStringLiteral("dialog");
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        return box->windowTitle() + u'|' + box->text();
    // A window that is no QMessageBox but has a text property is described like one; isValid tells
    // a missing property from an empty text.
    if (const QVariant text = modal->property("text"); text.isValid())
        return modal->windowTitle() + u'|' + text.toString();
    return QString::fromLatin1(modal->metaObject()->className());
}

void close(QWidget *modal) {
    // A box without buttons falls through to the QDialog branch and is rejected.
    if (auto *box = qobject_cast<QMessageBox *>(modal); box && !box->buttons().isEmpty()) {
        QAbstractButton *button =
            box->escapeButton() ? box->escapeButton() : box->buttons().constFirst();
        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(modal, &QWidget::close, Qt::QueuedConnection);
    }
}
} // namespace

ModalAnswerer::ModalAnswerer(QList<Step> steps, QObject *parent)
    : QObject(parent), steps(std::move(steps)), patienceMs(DefaultPatienceMs) {
    connect(&timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    timer.start(5);
}

ModalAnswerer::ModalAnswerer(Step everyWindow, int patienceMs, QObject *parent)
    : QObject(parent), everyWindow(std::move(everyWindow)), patienceMs(patienceMs) {
    connect(&timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    timer.start(5);
}

QStringList ModalAnswerer::problems() const {
    QStringList all = faults;
    if (!steps.isEmpty())
        all << QStringLiteral("%1 steps left: no window came for them").arg(steps.size());
    return all;
}

void ModalAnswerer::poll() {
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    // The entries are QPointers, which become null when their window is destroyed, so a new window
    // at a reused address is not taken for an old one.
    for (const QPointer<QWidget> &done : std::as_const(handled)) {
        if (done == modal) {
            if (since.elapsed() > patienceMs) {
                faults << QStringLiteral("stuck: %1").arg(describe(modal));
                close(modal);
                // Restarting the clock gives the queued closing time to work; a window that still
                // stays is reported again after another full patience period.
                since.start();
            }
            return;
        }
    }
    handled << modal;
    since.start();
    shown << describe(modal);
    if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
        // Read before the step runs, as the step may replace the name.
        const QString typed = fileNameEdit(dialog)->text();
        prefilled << (typed.isEmpty() ? QString()
                                      : QDir(dialog->directory()).absoluteFilePath(typed));
    }
    if (everyWindow) {
        everyWindow(modal);
    } else if (!steps.isEmpty()) {
        steps.takeFirst()(modal);
    } else {
        faults << QStringLiteral("unexpected: %1").arg(describe(modal));
        close(modal);
    }
}

ModalAnswerer::Step ConfirmName(const QString &path, std::function<void()> onConfirmed) {
    return [path, onConfirmed](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // Another kind of window is left unanswered; if it stays open, the answerer reports it as
        // stuck.
        if (!dialog)
            return;
        if (onConfirmed)
            QObject::connect(dialog, &QDialog::accepted, dialog, onConfirmed);
        fileNameEdit(dialog)->setText(path);
        QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
    };
}

ModalAnswerer::Step AnswerFileDialog(std::function<void(QFileDialog *)> answer) {
    return [answer](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal))
            answer(dialog);
    };
}

ModalAnswerer::Step Dismiss() {
    return [](QWidget *modal) { close(modal); };
}

ModalAnswerer::Step PressButton(QMessageBox::StandardButton which,
                                std::function<void(QWidget *)> inspect) {
    return [which, inspect](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            // A box lacking the button stays open and is reported as stuck once the patience runs
            // out.
            if (!box->button(which))
                return;
            if (inspect)
                inspect(box);
            QMetaObject::invokeMethod(box->button(which), &QAbstractButton::click,
                                      Qt::QueuedConnection);
            return;
        }
        const char *name = which == QMessageBox::Ok    ? "okButton"
                           : which == QMessageBox::Yes ? "yesButton"
                           : which == QMessageBox::No  ? "noButton"
                                                       : "";
        QWidget *button = modal->findChild<QWidget *>(QLatin1String(name));
        if (!button)
            return;
        if (inspect)
            inspect(modal);
        // Invoked by name through the meta-object, so the button's class need not be known here.
        QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
    };
}

} // namespace support
