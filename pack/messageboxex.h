#pragma once

#include "pack/skin.h"

#include <QDialog>
#include <QList>
#include <QString>

class ButtonEx;
class LabelEx;

// Message box in the program's own look, the same under every desktop theme: the text centred
// in the caption font with its halo on a white field, the buttons below in the given skin on a
// light grey band, no icon. The system frame carries the caption as its title. The
// buttons go as the main window's do: Tab between them, Space, Return or Enter presses the
// focused one (the default button holds the focus when the box opens); Esc answers with the
// escape button, and Y and N, with or without Alt, press 是 and 否.
class MessageBoxEx : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
public:
    // Each button's object name is the answer's name ("ok", "yes", "no") followed by "Button".
    enum class Answer { Ok, Yes, No };

    MessageBoxEx(const QString &caption, const QString &text, const QList<Answer> &answers,
                 Answer defaultAnswer, Answer escapeAnswer, const Skin &buttonSkin,
                 QWidget *owner = nullptr);

    QString text() const;
    QList<Answer> answers() const { return offered; }
    Answer defaultAnswer() const { return byDefault; }
    Answer escapeAnswer() const { return onEscape; }
    ButtonEx *button(Answer answer) const;
    // The answer given: the escape answer until a button is pressed.
    Answer answer() const { return given; }

    // Runs the box modally for every window of the program and returns the answer.
    Answer ask();

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void press(Answer answer);

    QList<Answer> offered;
    Answer byDefault;
    Answer onEscape;
    Answer given;
    LabelEx *label = nullptr;
    QList<ButtonEx *> buttons;
    int bandTop = 0;
};
