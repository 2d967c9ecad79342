#pragma once

#include "pack/clickstate.h"
#include "pack/skin.h"
#include "paint/captiontext.h"

#include <QWidget>

// Check box: a 13 x 13 box beside its caption (caption font with its halo). Releasing the left
// button anywhere over its rectangle, box or caption, after pressing it there toggles the state;
// so does releasing Space while it has the focus. It takes the focus from the keyboard only,
// and shows the box's hot look and a thin ring round its caption while the keyboard holds it
// there.
class ChoiceboxEx : public QWidget {
    Q_OBJECT
public:
    static constexpr int BoxSize = 13;
    static constexpr int CaptionLeft = 16;

    explicit ChoiceboxEx(QWidget *parent = nullptr);

    QString text() const { return caption.text(); }
    void setText(const QString &text);
    bool isChecked() const { return checked; }
    void setChecked(bool on);
    // Six box images: unchecked normal, hot, pressed, then checked normal, hot, pressed.
    void setSkin(const Skin &skin);
    void setTextColor(const QColor &color);
    // The focus ring's colour.
    void setFocusColor(const QColor &color);

    PointerState::Look look() const { return clicks.look(); }
    bool focusCueShown() const { return clicks.focusCueShown(); }
    const CaptionText &captionText() const { return caption; }

public slots:
    // What a click does, without the mouse (Space, an assistive tool's toggle).
    void toggle();

signals:
    // The user toggled the box.
    void toggled(bool checked);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CaptionText caption;
    Skin skin;
    ClickState clicks;
    QColor focusColor;
    bool checked = false;
};
