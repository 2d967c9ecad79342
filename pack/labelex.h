#pragma once

#include <QWidget>

// Label: a text in its rectangle, on a transparent background.
class LabelEx : public QWidget {
    Q_OBJECT
public:
    explicit LabelEx(QWidget *parent = nullptr);

    QString text() const { return content; }
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString content;
};
