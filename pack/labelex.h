#pragma once

#include "paint/captiontext.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

// Label: a text in its rectangle, cut at its edges, on a transparent background. It takes the
// mouse itself, so a press on it does not reach what lies below, and has no link behaviour.
class LabelEx : public QWidget {
    Q_OBJECT
public:
    explicit LabelEx(QWidget *parent = nullptr);

    QString text() const { return caption.text(); }
    void setText(const QString &text);

    // Looks; the defaults are those of the window captions (centred, wrapped, halo, black at
    // opacity 254, the caption font).
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const;
    void setWordWrap(bool on);
    bool wordWrap() const;
    void setTextColor(const QColor &color);
    QColor textColor() const { return caption.color(); }
    void setHalo(bool on);
    bool halo() const { return caption.halo(); }
    void setTextFont(const QFont &font);
    QFont textFont() const { return caption.font(); }

    // The control this label names: its name for assistive tools is the label's text.
    void setBuddy(QWidget *control);
    QWidget *buddy() const { return named; }

    const CaptionText &captionText() const { return caption; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setFlag(int flag, bool on);

    CaptionText caption;
    QPointer<QWidget> named;
};
