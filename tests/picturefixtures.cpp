#include "picturefixtures.h"

#include <QPainter>
#include <QtEndian>

namespace fixtures {

namespace {

void Le16(QByteArray &out, int value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void Le32(QByteArray &out, quint32 value) {
    Le16(out, int(value & 0xFFFF));
    Le16(out, int(value >> 16));
}

void Be16(QByteArray &out, int value) {
    out.append(char((value >> 8) & 0xFF));
    out.append(char(value & 0xFF));
}

void Be32(QByteArray &out, quint32 value) {
    Be16(out, int(value >> 16));
    Be16(out, int(value & 0xFFFF));
}

quint32 Crc32(const QByteArray &bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// LZW data that a decoder reads back as the pixels: a clear code before every pixel keeps the
// code width at minimum + 1 bits, so no compression is needed to write it.
QByteArray GifPixels(int count, int index) {
    const int minCodeSize = 2, clear = 4, end = 5, width = 3;
    QByteArray packed;
    quint32 accumulator = 0;
    int bits = 0;
    const auto put = [&](int code) {
        accumulator |= quint32(code) << bits;
        bits += width;
        while (bits >= 8) {
            packed.append(char(accumulator & 0xFF));
            accumulator >>= 8;
            bits -= 8;
        }
    };
    for (int k = 0; k < count; ++k) {
        put(clear);
        put(index);
    }
    put(end);
    if (bits > 0)
        packed.append(char(accumulator & 0xFF));
    QByteArray out;
    out.append(char(minCodeSize));
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append('\0');
    return out;
}

} // namespace

QImage TwoColours(QSize size, QColor left, QColor right) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), left);
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()),
                     right);
    return image;
}

QByteArray Gif(QSize size, const QList<QColor> &frames) {
    QByteArray out("GIF89a");
    Le16(out, size.width());
    Le16(out, size.height());
    out.append(char(0xF1)); // global colour table of 4 entries
    out.append('\0');
    out.append('\0');
    for (int k = 0; k < 4; ++k) {
        const QColor c = k < frames.size() ? frames[k] : QColor(Qt::black);
        out.append(char(c.red()));
        out.append(char(c.green()));
        out.append(char(c.blue()));
    }
    if (frames.size() > 1) { // loop forever
        out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
        Le16(out, 0);
        out.append('\0');
    }
    for (int k = 0; k < frames.size(); ++k) {
        out.append("\x21\xF9\x04\x00", 4); // graphic control: 10 ms
        Le16(out, 1);
        out.append('\0');
        out.append('\0');
        out.append(',');
        Le16(out, 0);
        Le16(out, 0);
        Le16(out, size.width());
        Le16(out, size.height());
        out.append('\0');
        out.append(GifPixels(size.width() * size.height(), k));
    }
    out.append(';');
    return out;
}

QByteArray Tga(const QImage &source, bool runLength, bool topFirst) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QByteArray out;
    out.append('\0');                     // no id
    out.append('\0');                     // no colour map
    out.append(char(runLength ? 10 : 2)); // true colour
    out.append(QByteArray(5, '\0'));      // colour map spec
    Le16(out, 0);
    Le16(out, 0);
    Le16(out, image.width());
    Le16(out, image.height());
    out.append(char(24));
    out.append(char(topFirst ? 0x20 : 0x00));
    const auto pixel = [&](QByteArray &to, QRgb rgb) {
        to.append(char(qBlue(rgb)));
        to.append(char(qGreen(rgb)));
        to.append(char(qRed(rgb)));
    };
    for (int r = 0; r < image.height(); ++r) {
        const int y = topFirst ? r : image.height() - 1 - r;
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            if (!runLength) {
                pixel(out, line[x++]);
                continue;
            }
            int run = 1;
            while (x + run < image.width() && run < 128 && line[x + run] == line[x])
                ++run;
            if (run > 1) {
                out.append(char(0x80 | (run - 1)));
                pixel(out, line[x]);
            } else {
                out.append('\0'); // a raw packet of one pixel
                pixel(out, line[x]);
            }
            x += run;
        }
    }
    return out;
}

QByteArray WithExifOrientation(const QByteArray &jpeg, int orientation) {
    QByteArray tiff("MM\0\x2A\0\0\0\x08", 8);
    Be16(tiff, 1);      // one entry
    Be16(tiff, 0x0112); // orientation
    Be16(tiff, 3);      // SHORT
    Be32(tiff, 1);
    Be16(tiff, orientation);
    Be16(tiff, 0);
    Be32(tiff, 0); // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    Be16(segment, int(payload.size()) + 2);
    segment.append(payload);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray WithJpegSize(const QByteArray &jpeg, QSize size) {
    QByteArray out = jpeg;
    for (qsizetype i = 2; i + 8 < out.size();) {
        const uchar marker = uchar(out[i + 1]);
        if (marker == 0xC0 || marker == 0xC2) {
            qToBigEndian<quint16>(quint16(size.height()), out.data() + i + 5);
            qToBigEndian<quint16>(quint16(size.width()), out.data() + i + 7);
            break;
        }
        i += 2 + qFromBigEndian<quint16>(out.constData() + i + 2);
    }
    return out;
}

QByteArray WithFakeScanMarkersInMetadata(const QByteArray &jpeg, int count) {
    QByteArray payload("Junk", 4);
    for (int k = 0; k < count; ++k)
        payload.append("\xFF\xDA", 2);
    QByteArray segment("\xFF\xE9", 2);
    Be16(segment, int(payload.size()) + 2);
    segment.append(payload);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray WithRepeatedLastScan(const QByteArray &jpeg, int scans) {
    const qsizetype end = jpeg.lastIndexOf(QByteArray("\xFF\xD9", 2));
    const qsizetype last = jpeg.lastIndexOf(QByteArray("\xFF\xDA", 2));
    if (end < 0 || last < 0 || last > end)
        return {};
    const QByteArray scan = jpeg.mid(last, end - last);
    return jpeg.left(end) + scan.repeated(scans) + jpeg.mid(end);
}

QByteArray PngHeader(QSize size) {
    const auto chunk = [](QByteArray &to, const char *type, const QByteArray &data) {
        Be32(to, quint32(data.size()));
        const QByteArray body = QByteArray(type, 4) + data;
        to.append(body);
        Be32(to, Crc32(body));
    };
    QByteArray out("\x89PNG\r\n\x1A\n", 8);
    QByteArray header;
    Be32(header, quint32(size.width()));
    Be32(header, quint32(size.height()));
    header.append("\x08\x02\x00\x00\x00", 5); // 8-bit RGB
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", QByteArray());
    chunk(out, "IEND", QByteArray());
    return out;
}

QByteArray Rle8Bmp(QSize size, int painted) {
    QByteArray data;
    data.append(char(painted));
    data.append('\1');
    data.append("\0\1", 2); // end of bitmap
    const int palette = 2 * 4;
    const int offset = 14 + 40 + palette;
    QByteArray out("BM", 2);
    Le32(out, quint32(offset + data.size()));
    Le32(out, 0);
    Le32(out, quint32(offset));
    Le32(out, 40);
    Le32(out, quint32(size.width()));
    Le32(out, quint32(size.height()));
    Le16(out, 1);
    Le16(out, 8);
    Le32(out, 1); // RLE8
    Le32(out, quint32(data.size()));
    Le32(out, 2835);
    Le32(out, 2835);
    Le32(out, 2);
    Le32(out, 2);
    out.append("\0\0\0\0", 4);   // entry 0: black
    out.append("\0\0\xFF\0", 4); // entry 1: red (BGR0)
    out.append(data);
    return out;
}

QByteArray TgaHeader(QSize size) {
    QByteArray out(3, '\0');
    out[2] = 2;
    out.append(QByteArray(9, '\0'));
    Le16(out, size.width());
    Le16(out, size.height());
    out.append(char(24));
    out.append('\0');
    return out;
}

} // namespace fixtures
