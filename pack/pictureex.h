#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QWidget>

// Picture box: holds a picture as the bytes of an image file, decoded once when set, and draws it
// by its display mode. Nothing is painted where the picture does not cover the box, so whatever
// lies behind shows through; there is no animation (a GIF shows its first frame).
class PictureEx : public QWidget {
    Q_OBJECT
public:
    enum class DisplayMode { ActualSize = 0, Stretch = 1, Fit = 2 };

    explicit PictureEx(QWidget *parent = nullptr);

    void setDisplayMode(DisplayMode mode);
    DisplayMode displayMode() const { return mode; }

    // The image-bytes setting: decodes the bytes and redraws; size and place stay.
    void setPictureBytes(const QByteArray &bytes);
    QByteArray pictureBytes() const { return bytes; }
    // The decoded picture; null when the bytes are empty or do not decode.
    const QImage &picture() const { return decoded; }
    // Where the picture is drawn in the box for the current mode and size; empty when nothing
    // is drawn.
    QRect drawnRect() const { return target; }

signals:
    // The left mouse button went down on the box (position in the box).
    void leftPressed(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void layOut();

    QByteArray bytes;
    QImage decoded;
    DisplayMode mode = DisplayMode::ActualSize;
    QRect target;
    QImage shrunk; // the picture already scaled down to the target, when it is shrunk
};
