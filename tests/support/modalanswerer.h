#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QFileDialog;
class QWidget;

namespace support {

// Answers the modal windows (file dialogs, message boxes) that open while a handler runs: a
// timer looks at QApplication::activeModalWidget() from inside their event loops and hands each
// new window to the next step, or every window to the one step given for all. A window with no
// step left is recorded as unexpected and closed, and one still open a while after its answer
// is recorded as stuck and closed, so a wrong sequence fails the test instead of hanging it.
class ModalAnswerer : public QObject {
public:
    using Step = std::function<void(QWidget *modal)>;

    // How long a window may stay open after its answer before it counts as stuck: long enough
    // for a loaded machine, since a passing test never waits for it.
    static constexpr int DefaultPatienceMs = 30000;

    // One step per window, in the order the windows appear.
    explicit ModalAnswerer(QList<Step> steps, QObject *parent = nullptr);
    // The same step for every window; a window it leaves open counts as stuck after patienceMs.
    ModalAnswerer(Step everyWindow, int patienceMs, QObject *parent = nullptr);

    // "dialog" for a file dialog, "caption|text" for a message box (Qt's, or one of the pack's,
    // known by its text property), else the window's class, in order of appearance.
    const QStringList &seen() const { return shown; }
    // The full path each file dialog opened with, empty where it opened with no name.
    const QStringList &prefills() const { return prefilled; }
    // Unexpected and stuck windows, and steps no window came for.
    QStringList problems() const;

private:
    void poll();

    QList<Step> steps;
    Step everyWindow;
    int patienceMs;
    QStringList shown;
    QStringList prefilled;
    QStringList faults;
    QList<QPointer<QWidget>> handled;
    QElapsedTimer since;
    QTimer timer;
};

// Steps. Each answers through the window's event loop, so a window that the answer opens in
// turn is handed to the next step rather than blocking this one.

// A file dialog: the path typed as its file name and confirmed. onConfirmed runs as the dialog
// closes, before the handler goes on.
ModalAnswerer::Step ConfirmName(const QString &path, std::function<void()> onConfirmed = {});
// A file dialog given to the function, which answers it itself.
ModalAnswerer::Step AnswerFileDialog(std::function<void(QFileDialog *)> answer);
// Any dialog or box: cancelled (a box by its escape button or its first one).
ModalAnswerer::Step Dismiss();
// A message box: inspected, then the button pressed. Qt's box by its standard button; the pack's
// (which this library does not link) by the button named for the answer ("okButton",
// "yesButton", "noButton") and its click slot.
ModalAnswerer::Step PressButton(QMessageBox::StandardButton which,
                                std::function<void(QWidget *box)> inspect = {});

} // namespace support
