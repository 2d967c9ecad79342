#pragma once

#include <QByteArray>
#include <QImage>

namespace artwork {

QByteArray encodePng(const QImage &image);
// The picture is laid on white first: JPEG has no alpha.
QByteArray encodeJpeg(const QImage &image);

} // namespace artwork
