#pragma once

#include <QWidget>

// Group box: a container with a title at its top-left and a thin frame.
class MinutesboxEx : public QWidget {
    Q_OBJECT
public:
    explicit MinutesboxEx(QWidget *parent = nullptr);

    QString text() const { return title; }
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString title;
};
