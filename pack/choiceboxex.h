#pragma once

#include "pack/captiontext.h"
#include "pack/pointerstate.h"
#include "pack/skin.h"

#include <QWidget>

// Check box: a 13 x 13 box beside its caption (caption font with its halo). Releasing the left
// button anywhere over its rectangle, box or caption, after pressing it there toggles the state.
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

    PointerState::Look look() const { return pointer.look(); }
    const CaptionText &captionText() const { return caption; }

signals:
    // The user toggled the box.
    void toggled(bool checked);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CaptionText caption;
    Skin skin;
    PointerState pointer;
    bool checked = false;
};
