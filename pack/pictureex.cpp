#include "pack/pictureex.h"

#include "pack/decode.h"

#include <QMouseEvent>
#include <QPainter>

PictureEx::PictureEx(QWidget *parent) : QWidget(parent) {}

void PictureEx::setDisplayMode(DisplayMode newMode)
{
    mode = newMode;
    update();
}

void PictureEx::setPictureBytes(const QByteArray &newBytes)
{
    bytes = newBytes;
    decoded = DecodePicture(bytes);
    update();
}

void PictureEx::paintEvent(QPaintEvent *)
{
    if (decoded.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), decoded);
}

void PictureEx::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit leftPressed(event->position().toPoint().x(), event->position().toPoint().y());
}
