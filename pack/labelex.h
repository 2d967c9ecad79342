#pragma once

#include <QColor>
#include <QWidget>

// Label: a text in its rectangle, on a transparent background.
class LabelEx : public QWidget {
    Q_OBJECT
public:
    explicit LabelEx(QWidget *parent = nullptr);

    QString text() const { return content; }
    void setText(const QString &text);

    // Looks; the defaults are those of the window captions (centred, wrapped, halo, black).
    void setAlignment(Qt::Alignment alignment);
    void setWordWrap(bool on);
    void setTextColor(const QColor &color);
    void setHalo(bool on);
    void setTextFont(const QFont &font);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString content;
    Qt::Alignment alignment = Qt::AlignCenter;
    bool wordWrap = true;
    QColor textColor = QColor(0, 0, 0, 254);
    bool halo = true;
    QFont textFont;
};
