#pragma once

#include <QWidget>

// Check box: a 13 x 13 box beside its caption; a click anywhere over it toggles the state.
class ChoiceboxEx : public QWidget {
    Q_OBJECT
public:
    explicit ChoiceboxEx(QWidget *parent = nullptr);

    QString text() const { return caption; }
    void setText(const QString &text);
    bool isChecked() const { return checked; }
    void setChecked(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString caption;
    bool checked = false;
    bool pressed = false;
};
