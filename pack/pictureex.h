#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

// Picture box: holds a picture as the bytes of an image file, decoded once when set, and draws it
// by its display mode on a transparent background.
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

signals:
    // The left mouse button went down on the box (position in the box).
    void leftPressed(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QByteArray bytes;
    QImage decoded;
    DisplayMode mode = DisplayMode::ActualSize;
};
