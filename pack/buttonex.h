#pragma once

#include "pack/clickstate.h"
#include "pack/skin.h"
#include "paint/captiontext.h"

#include <QWidget>

// Push button: a skin stretched to the button, a centred caption in the caption font with its
// halo. clicked() fires when the left button is released over the button after being pressed on
// it, or Space, Return or Enter is released while the button has the focus. It takes the focus from
// the keyboard only, and shows its hot look while the keyboard holds it there. The caption is shown
// exactly as stored: "&" is an ampersand, never an access key.
class ButtonEx : public QWidget {
    Q_OBJECT
public:
    explicit ButtonEx(QWidget *parent = nullptr);

    QString text() const { return caption.text(); }
    void setText(const QString &text);
    // State images in the order normal, hot, pressed; an empty state draws only the caption.
    void setSkin(const Skin &skin);
    void setTextColor(const QColor &color);
    // Where the caption's baseline lies, in pixels below the button's top, instead of the
    // caption being centred; std::nullopt centres it again.
    void setCaptionBaseline(std::optional<qreal> pixelsFromTop);

    // The look drawn: pointer, Space and keyboard focus together.
    PointerState::Look look() const { return clicks.look(); }
    const CaptionText &captionText() const { return caption; }

public slots:
    // What a click does, without the mouse (an assistive tool's press).
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CaptionText caption;
    Skin skin;
    ClickState clicks{ClickState::Keys::SpaceAndEnter};
};
