#include "pack/editboxex.h"

#include "pack/fonts.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
enum FrameState { NormalFrame = 0, ActiveFrame = 1 };

bool isEscape(const QEvent &event) {
    return static_cast<const QKeyEvent &>(event).key() == Qt::Key_Escape;
}
} // namespace

EditboxEx::EditboxEx(QWidget *parent) : QLineEdit(parent) {
    setFrame(false);
    setFont(CaptionFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent); // the skin is the field
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    connect(this, &QLineEdit::textEdited, this, &EditboxEx::contentChanged);
    centreLine();
}

void EditboxEx::setSkin(const Skin &newSkin) {
    skin = newSkin;
    update();
}

bool EditboxEx::event(QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride && isEscape(*event)) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void EditboxEx::keyPressEvent(QKeyEvent *event) {
    if (isEscape(*event)) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditboxEx::paintEvent(QPaintEvent *event) {
    {
        QPainter painter(this);
        skin.draw(painter, rect(), hasFocus() ? ActiveFrame : NormalFrame);
    }
    QLineEdit::paintEvent(event);
}

void EditboxEx::resizeEvent(QResizeEvent *event) {
    QLineEdit::resizeEvent(event);
    centreLine();
}

void EditboxEx::changeEvent(QEvent *event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        centreLine();
}

// The CJK face's line is taller than a 16-pixel box. QLineEdit centres it by rounding the
// negative spare room towards zero, one pixel lower than the captions beside it are centred;
// a top text margin of -1 puts the line where QPainter's centring puts a caption's.
void EditboxEx::centreLine() {
    const int spare = height() - fontMetrics().height();
    const int lineEditTop = (spare + 1) / 2;
    const int captionTop = int(std::floor(spare / 2.0));
    const int top = std::min(0, captionTop - lineEditTop);
    if (textMargins().top() != top)
        setTextMargins(0, top, 0, 0);
}
