/*
 * Lays out a fixed-size question box once, in its constructor: a wrapped label on top, and below
 * it a band with a centred row of buttons, one for each answer offered. A button's click or an
 * answer's letter key ends in press(), which stores the answer and closes the dialog, while Esc or
 * closing the window ends in reject(), which stores the escape answer. ask() runs the dialog and
 * returns what was stored. The table of looks supplies an answer's caption, object name and key.
 */
#include "pack/messageboxex.h"

#include "pack/buttonex.h"
#include "pack/labelex.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {
const QColor Field(255, 255, 255);
const QColor Band(240, 240, 240);
const QColor BandLine(223, 223, 223);
constexpr int Margin = 24;      // round the text
constexpr int TextWidth = 360;  // at most, before it wraps
constexpr int MinWidth = 240;   // of the box
constexpr int ButtonWidth = 82; // at least
constexpr int ButtonHeight = 26;
constexpr int ButtonGap = 10;
constexpr int BandHeight = 46;

struct AnswerLook {
    MessageBoxEx::Answer answer;
    const char *caption;
    const char *name;
    Qt::Key key; // 0 for none
};

const AnswerLook Looks[] = {
    {MessageBoxEx::Answer::Ok, "确定", "okButton", Qt::Key(0)},
    {MessageBoxEx::Answer::Yes, "是(Y)", "yesButton", Qt::Key_Y},
    {MessageBoxEx::Answer::No, "否(N)", "noButton", Qt::Key_N},
};

// The table needs a row for each Answer value, because the search result is dereferenced without a
// check for the end.
const AnswerLook &lookOf(MessageBoxEx::Answer answer) {
    return *std::find_if(std::begin(Looks), std::end(Looks),
                         [answer](const AnswerLook &look) { return look.answer == answer; });
}
} // namespace

MessageBoxEx::MessageBoxEx(const QString &caption, const QString &text,
                           const QList<Answer> &answers, Answer defaultAnswer, Answer escapeAnswer,
                           const Skin &buttonSkin, QWidget *owner)
    : QDialog(owner), offered(answers), byDefault(defaultAnswer), onEscape(escapeAnswer),
      given(escapeAnswer) {
    setWindowTitle(caption);
    // Painted whole here: nothing of the desktop's palette shows.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);

    label = new LabelEx(this);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    const QFontMetrics metrics(label->textFont());
    // The height of 10000 leaves the width as the only limit, so the text wraps at 360 and the
    // result tells how many lines it takes.
    const QRect needed = metrics.boundingRect(QRect(0, 0, TextWidth, 10000),
                                              Qt::AlignCenter | Qt::TextWordWrap, text);
    // An empty text still gets the height of one line.
    const int textHeight = std::max(needed.height(), metrics.height());

    QList<int> widths;
    for (Answer answer : answers) {
        const QString shown = QString::fromUtf8(lookOf(answer).caption);
        // 24 leaves 12 pixels on either side of a caption wider than the minimum allows.
        widths << std::max(ButtonWidth, metrics.horizontalAdvance(shown) + 24);
    }
    // Gaps lie only between buttons: two of 82 take 82 + 10 + 82 = 174. The lower bound of 0 keeps
    // an empty list from giving a negative width.
    int buttonsWidth = ButtonGap * int(std::max<qsizetype>(0, answers.size() - 1));
    for (int w : widths)
        buttonsWidth += w;

    // With those 174 the row needs 174 + 48 = 222, so a short text leaves the box at its minimum
    // of 240.
    const int width = std::max({MinWidth, needed.width() + 2 * Margin, buttonsWidth + 2 * Margin});
    // A text 16 high puts the band at 24 + 16 + 24 = 64 and makes the box 110 high.
    bandTop = Margin + textHeight + Margin;
    setFixedSize(width, bandTop + BandHeight);
    label->setGeometry(Margin, Margin, width - 2 * Margin, textHeight);

    // In a box 240 wide the row of 174 starts at 33, and its second button at 33 + 82 + 10 = 125.
    int left = (width - buttonsWidth) / 2;
    for (qsizetype k = 0; k < answers.size(); ++k) {
        const AnswerLook &look = lookOf(answers[k]);
        auto *button = new ButtonEx(this);
        button->setObjectName(QLatin1String(look.name));
        button->setText(QString::fromUtf8(look.caption));
        button->setSkin(buttonSkin);
        button->setTextColor(QColor(0, 0, 0, 254));
        button->setGeometry(left, bandTop + (BandHeight - ButtonHeight) / 2, widths[k],
                            ButtonHeight);
        left += widths[k] + ButtonGap;
        // A copy for the lambda, which runs long after the loop has ended.
        const Answer answer = answers[k];
        connect(button, &ButtonEx::clicked, this, [this, answer] { press(answer); });
        buttons << button;
    }
    for (qsizetype k = 1; k < buttons.size(); ++k)
        setTabOrder(buttons[k - 1], buttons[k]);
    if (ButtonEx *first = button(defaultAnswer))
        first->setFocus();
}

QString MessageBoxEx::text() const {
    return label->text();
}

ButtonEx *MessageBoxEx::button(Answer answer) const {
    // The constructor appends one button per answer in the same order, so an index into one list
    // fits the other. An answer that was not offered gives null.
    for (qsizetype k = 0; k < offered.size(); ++k) {
        if (offered[k] == answer)
            return buttons[k];
    }
    return nullptr;
}

MessageBoxEx::Answer MessageBoxEx::ask() {
    setWindowModality(Qt::ApplicationModal);
    exec();
    return given;
}

void MessageBoxEx::press(Answer answer) {
    given = answer;
    done(QDialog::Accepted);
}

void MessageBoxEx::reject() {
    // Overwrites an answer left from an earlier run of the same box.
    given = onEscape;
    QDialog::reject();
}

void MessageBoxEx::keyPressEvent(QKeyEvent *event) {
    // Only a plain key or one with Alt answers; Ctrl+Y, for instance, does not. The keypad flag is
    // dropped so that it does not count as a modifier.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier || modifiers == Qt::AltModifier) {
        for (Answer answer : std::as_const(offered)) {
            const Qt::Key key = lookOf(answer).key;
            // Key 0 marks an answer without a letter and must not match an event that carries no
            // key code.
            if (key != Qt::Key(0) && event->key() == key) {
                press(answer);
                return;
            }
        }
    }
    // Enter goes to the focused button, never to a default of QDialog's.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void MessageBoxEx::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), bandTop), Field);
    painter.fillRect(QRect(0, bandTop, width(), height() - bandTop), Band);
    // Drawn last, over the top row of the band.
    painter.fillRect(QRect(0, bandTop, width(), 1), BandLine);
}

void MessageBoxEx::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Done at each showing, so a box opened again starts from the default button and not from the
    // one that last had the focus.
    if (ButtonEx *first = button(byDefault))
        first->setFocus();
}
