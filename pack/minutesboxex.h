#pragma once

#include "paint/captiontext.h"

#include <QColor>
#include <QWidget>

// Group box: a container with a title at its top-left (caption font with its halo) and a thin
// frame of two lines, the outer one in the first colour, the one inside it in the second. The
// frame runs through the middle of the title's line and is broken behind the title.
class MinutesboxEx : public QWidget {
    Q_OBJECT
public:
    static constexpr int TitleLeft = 8;
    static constexpr int TitleHeight = 17;

    explicit MinutesboxEx(QWidget *parent = nullptr);

    QString text() const { return title.text(); }
    void setText(const QString &text);
    void setFrameColors(const QColor &outer, const QColor &inner);
    void setTextColor(const QColor &color);

    const CaptionText &captionText() const { return title; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CaptionText title;
    QColor outerLine = Qt::white;
    QColor innerLine = QColor(255, 255, 255, 145);
};
