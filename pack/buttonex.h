#pragma once

#include "pack/skin.h"

#include <QWidget>

// Push button: a skin stretched to the button, a centred caption. clicked() fires when the left
// button is released over the button after being pressed on it.
class ButtonEx : public QWidget {
    Q_OBJECT
public:
    explicit ButtonEx(QWidget *parent = nullptr);

    QString text() const { return caption; }
    void setText(const QString &text);
    // State images in the order normal, hot, pressed.
    void setSkin(const Skin &skin);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString caption;
    Skin skin;
    bool pressed = false;
};
