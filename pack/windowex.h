#pragma once

#include <QWidget>

// Window skin unit: the bottom-most child of a frameless window, covering it whole; paints the
// window's surface and takes the presses that no other control takes.
class WindowEx : public QWidget {
    Q_OBJECT
public:
    explicit WindowEx(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void coverParent();
};
