/*
 * Builds small picture files byte by byte, and patches existing ones, so that tests can have
 * headers, sizes and metadata an ordinary encoder would not write. Little- and big-endian helpers
 * append the numbers, and chunk and segment helpers add lengths and checksums on top of them. The
 * patching functions find a header by walking the format's blocks or searching for its marker,
 * then overwrite fields in a copy or insert a segment; the coded pixels stay as they were.
 */
#include "support/picturefixtures.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>

namespace fixtures {

namespace {

// Keeps the low 16 bits, lowest byte first: 0x1234 becomes 34 12. Negative values come out in
// two's complement, so -2 becomes FE FF, which the upside-down heights in Bmp need.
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
        // One bit at a time, lowest first: the subtraction gives a mask of all ones when the low
        // bit is set and zero otherwise, so the polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The length counts the data alone, while the checksum covers type and data. The type must supply
// four bytes, as that many are read from it.
void PngChunk(QByteArray &to, const char *type, const QByteArray &data) {
    Be32(to, quint32(data.size()));
    const QByteArray body = QByteArray(type, 4) + data;
    to.append(body);
    Be32(to, Crc32(body));
}

QByteArray JpegSegment(int marker, const QByteArray &payload) {
    QByteArray out;
    out.append(char(0xFF));
    out.append(char(marker));
    // The length field counts itself but not the marker: a payload of 12 bytes is written as 14.
    // Being 16 bits wide, it allows a payload of at most 65533 bytes.
    Be16(out, int(payload.size()) + 2);
    return out + payload;
}

// LZW data that a decoder reads back as the pixels: a clear code before every pixel keeps the
// code width at minimum + 1 bits, so no compression is needed to write it.
QByteArray GifPixels(int count, int index) {
    // These follow from a minimum code size of 2: the clear code is 1 << 2, the end code is one
    // more, and codes take 3 bits. Pixel indices must therefore lie in 0 to 3.
    const int minCodeSize = 2, clear = 4, end = 5, width = 3;
    QByteArray packed;
    quint32 accumulator = 0;
    int bits = 0;
    const auto put = [&](int code) {
        // Codes are packed from the low bits up. Clear (4) then index 1 gives 4 + (1 << 3) = 0x0C
        // in 6 bits; the next clear makes it 0x10C in 9 bits, so 0x0C is written and one bit, a 1,
        // remains.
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
    // A sub-block's length is a single byte, so the data is cut into pieces of at most 255 bytes;
    // 600 bytes become 255, 255 and 90. The zero length after the loop ends the list.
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
    // The right part takes what the halving leaves over: a width of 5 gives 2 columns on the left
    // and 3 on the right, so no column stays unpainted.
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()),
                     right);
    return image;
}

QImage PhotoLike(QSize size, int seed) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor::fromHsv(seed * 47 % 360, 160, 220));
    sky.setColorAt(1, QColor::fromHsv(seed * 89 % 360, 200, 90));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    // Seeded from the argument, so shapes and noise can be repeated from run to run.
    QRandomGenerator random{quint32(seed)};
    const int w = size.width(), h = size.height();
    for (int k = 0; k < 60; ++k) {
        painter.setPen(QPen(QColor::fromHsv(k * 37 % 360, 220, k % 2 ? 250 : 30), 1 + k % 5));
        painter.setBrush(QColor::fromHsv(k * 71 % 360, 150, 200));
        painter.drawEllipse(QPoint(random.bounded(w), random.bounded(h)), 1 + random.bounded(w / 6),
                            1 + random.bounded(h / 6));
        painter.drawLine(random.bounded(w), random.bounded(h), random.bounded(w),
                         random.bounded(h));
    }
    // Drawing must be finished before the loop below writes the pixels directly.
    painter.end();
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Gives -8 to 8. The same amount goes to all three channels, so the noise changes
            // brightness rather than hue; qBound stops 250 + 8 at 255 instead of letting it wrap.
            const int n = int(random.bounded(17)) - 8;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255),
                           qBound(0, qBlue(p) + n, 255));
        }
    }
    return image;
}

// Frame k is a flat field of palette entry k, so the four-entry table allows up to four frames.
QByteArray Gif(QSize size, const QList<QColor> &frames) {
    QByteArray out("GIF89a");
    Le16(out, size.width());
    Le16(out, size.height());
    out.append(char(0xF1)); // global colour table of 4 entries
    out.append('\0');
    out.append('\0');
    // The flags byte above announces four entries, so four are written even for fewer frames; the
    // spare ones are black.
    for (int k = 0; k < 4; ++k) {
        const QColor c = k < frames.size() ? frames[k] : QColor(Qt::black);
        out.append(char(c.red()));
        out.append(char(c.green()));
        out.append(char(c.blue()));
    }
    if (frames.size() > 1) { // loop forever
        // The length is given because later blocks are built from literals holding zero bytes too,
        // at which a plain append would stop; here it counts 3 bytes of introduction, 11 of name
        // and 2 of sub-block start.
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
        // Rows are stored bottom first unless the descriptor's 0x20 bit is set, so this choice
        // must agree with the descriptor written above. For a height of 10, r = 0 reads row 9 in
        // the bottom-first case.
        const int y = topFirst ? r : image.height() - 1 - r;
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            if (!runLength) {
                pixel(out, line[x++]);
                continue;
            }
            int run = 1;
            // A run stops at the row's end and at 128 pixels, the most that 7 bits holding the
            // length less one can express. A row of 300 equal pixels becomes packets of 128, 128
            // and 44, with heads FF, FF and AB.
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

QByteArray ExifTiff(int orientation) {
    // MM makes the numbers big-endian, and the final 8 places the directory right behind this
    // header. The whole block is 8 + 2 + 12 + 4 = 26 bytes.
    QByteArray tiff("MM\0\x2A\0\0\0\x08", 8);
    Be16(tiff, 1);      // one entry
    Be16(tiff, 0x0112); // orientation
    Be16(tiff, 3);      // SHORT
    Be32(tiff, 1);
    // The value field is four bytes wide and a SHORT sits in its first two, hence the zero padding
    // after it.
    Be16(tiff, orientation);
    Be16(tiff, 0);
    Be32(tiff, 0); // no next IFD
    return tiff;
}

QByteArray WithExifOrientation(const QByteArray &jpeg, int orientation) {
    const QByteArray payload = QByteArray("Exif\0\0", 6) + ExifTiff(orientation);
    QByteArray segment("\xFF\xE1", 2);
    Be16(segment, int(payload.size()) + 2);
    segment.append(payload);
    // The segment goes right behind the two-byte start marker, ahead of the other segments. Its
    // payload is 6 + 26 = 32 bytes, so its length field says 34.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

namespace {
// Where the frame header (SOF0 or SOF2) of a JPEG as Qt writes it starts, or -1.
qsizetype JpegFrameAt(const QByteArray &jpeg) {
    // Walks from segment to segment, starting behind the start marker. The bound keeps the last
    // byte the callers touch, i + 8, inside the array.
    for (qsizetype i = 2; i + 8 < jpeg.size();) {
        const uchar marker = uchar(jpeg[i + 1]);
        if (marker == 0xC0 || marker == 0xC2)
            return i;
        // Two marker bytes plus the stored length, which counts itself: a segment at 2 with length
        // 16 leads to the next one at 20.
        i += 2 + qFromBigEndian<quint16>(jpeg.constData() + i + 2);
    }
    return -1;
}
} // namespace

QByteArray WithJpegSize(const QByteArray &jpeg, QSize size) {
    QByteArray out = jpeg;
    if (const qsizetype i = JpegFrameAt(out); i >= 0) {
        // Within the frame header the height comes before the width: marker 2 bytes, length 2,
        // precision 1, then height at 5 and width at 7. The coded data still describes the old
        // size.
        qToBigEndian<quint16>(quint16(size.height()), out.data() + i + 5);
        qToBigEndian<quint16>(quint16(size.width()), out.data() + i + 7);
    }
    return out;
}

QByteArray WithJpegFrame(const QByteArray &jpeg, int marker, int precision) {
    QByteArray out = jpeg;
    if (const qsizetype i = JpegFrameAt(out); i >= 0) {
        out[i + 1] = char(marker);
        out[i + 4] = char(precision);
    }
    return out;
}

QByteArray UltraHdr(const QByteArray &base, const QByteArray &gainMap) {
    const auto segment = [](char marker, const QByteArray &payload) {
        QByteArray out("\xFF", 1);
        out.append(marker);
        Be16(out, int(payload.size()) + 2);
        return out + payload;
    };
    const QByteArray xmp =
        QByteArray("http://ns.adobe.com/xap/1.0/", 29) +
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
        "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
        "xmlns:hdrgm=\"http://ns.adobe.com/hdr-gain-map/1.0/\" hdrgm:Version=\"1.0\"/>"
        "</rdf:RDF></x:xmpmeta>";
    // The MP header: little-endian TIFF structure, one directory holding no entries.
    const QByteArray mpf = QByteArray("MPF\0II*\0\x08\0\0\0\0\0\0\0\0\0", 18);
    // Both metadata segments go behind the start marker, and the gain map follows the complete
    // base file, after its end marker.
    return base.left(2) + segment('\xE1', xmp) + segment('\xE2', mpf) + base.mid(2) + gainMap;
}

// The marker bytes lie inside a segment with a correct length, so a reader that skips by lengths
// passes over them, while a plain byte search counts them as scans.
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
    // From the last scan marker up to the end marker, so the scan's header and its coded data are
    // copied together. The copies are added to the original: scans = 3 leaves four in a row.
    const QByteArray scan = jpeg.mid(last, end - last);
    return jpeg.left(end) + scan.repeated(scans) + jpeg.mid(end);
}

// The data chunk is empty: the size can be read from the header, but there are no pixels to
// decode.
QByteArray PngHeader(QSize size) {
    QByteArray out("\x89PNG\r\n\x1A\n", 8);
    QByteArray header;
    Be32(header, quint32(size.width()));
    Be32(header, quint32(size.height()));
    header.append("\x08\x02\x00\x00\x00", 5); // 8-bit RGB
    PngChunk(out, "IHDR", header);
    PngChunk(out, "IDAT", QByteArray());
    PngChunk(out, "IEND", QByteArray());
    return out;
}

// The rows must already hold a filter byte at the start of each line. The extra chunks land
// between IHDR and IDAT, where a palette has to stand, and their types need four bytes.
QByteArray PngFile(QSize size, int bitDepth, int colourType, const QByteArray &rows,
                   const QList<QPair<QByteArray, QByteArray>> &chunks) {
    QByteArray out("\x89PNG\r\n\x1A\n", 8);
    QByteArray header;
    Be32(header, quint32(size.width()));
    Be32(header, quint32(size.height()));
    header.append(char(bitDepth));
    header.append(char(colourType));
    header.append(QByteArray(3, '\0'));
    PngChunk(out, "IHDR", header);
    for (const auto &[type, data] : chunks)
        PngChunk(out, type.constData(), data);
    PngChunk(out, "IDAT", qCompress(rows, 9).mid(4)); // a zlib stream behind a 4-byte length
    PngChunk(out, "IEND", QByteArray());
    return out;
}

QByteArray HugePng(QSize size) {
    QByteArray row(1, '\0'); // no filter
    QRandomGenerator random(27);
    // One bit a pixel, rounded up to whole bytes: a width of 20 takes 3 bytes after the filter
    // byte. Repeating one random row keeps the compressed file small beside its decoded size.
    for (int x = 0; x < (size.width() + 7) / 8; ++x)
        row.append(char(random.bounded(256)));
    return PngFile(size, 1, 0, row.repeated(size.height()));
}

QByteArray Rle8Bmp(QSize size, int painted) {
    QByteArray data;
    // A single run: this many pixels (at most 255, one byte) of palette entry 1. The end-of-bitmap
    // code follows at once, so the remaining pixels get no data.
    data.append(char(painted));
    data.append('\1');
    data.append("\0\1", 2); // end of bitmap
    const int palette = 2 * 4;
    // File header, info header and two palette entries: 14 + 40 + 8 = 62. With the 4 data bytes
    // the file is 66 bytes long.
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

// Just the 18 header bytes of an uncompressed 24-bit picture, with no pixel data behind them.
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

QByteArray FlatJpeg(QSize size, int components) {
    QByteArray frame;
    frame.append(char(8));
    Be16(frame, size.height());
    Be16(frame, size.width());
    frame.append(char(components));
    QByteArray scan(1, char(components));
    for (int c = 1; c <= components; ++c) {
        // Sampling 1 x 1 for every component, so each has one block per 8 x 8 area; the block
        // count below relies on this.
        frame.append(char(c)).append(char(0x11)).append('\0');
        scan.append(char(c)).append('\0');
    }
    scan.append('\0').append(char(63)).append('\0');
    // One code of one bit in each table: DC difference category 0, AC end of block.
    QByteArray oneSymbol(16, '\0');
    oneSymbol[0] = 1;
    // For each table: its class and number, 16 counts of codes by length, then the one symbol, 0.
    // The sole code is a single 0 bit.
    const QByteArray tables = QByteArray(1, '\x00') + oneSymbol + QByteArray(1, '\0') +
                              QByteArray(1, '\x10') + oneSymbol + QByteArray(1, '\0');
    // 64-bit, since the product for a very large picture would not fit an int.
    const qint64 blocks = qint64((size.width() + 7) / 8) * ((size.height() + 7) / 8) * components;
    // A block takes two 0 bits, one for no DC change and one for end of block, so zero bytes
    // encode a flat picture. 20 x 10 with 3 components has 3 x 2 x 3 = 18 blocks, 36 bits and 5
    // bytes; 4 bits of the last are used, which makes it 0x0F.
    QByteArray coded((blocks * 2 + 7) / 8, '\0');
    if (const int used = int(blocks * 2 % 8))
        coded[coded.size() - 1] = char(0xFF >> used); // padding bits are ones
    // Adobe, version 100, no flags, transform 0: four components are CMYK as they stand.
    const QByteArray adobe =
        components == 4 ? JpegSegment(0xEE, QByteArray("Adobe\x00\x64\x00\x00\x00\x00\x00", 12))
                        : QByteArray();
    return QByteArray("\xFF\xD8", 2) + adobe +
           JpegSegment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\1')) +
           JpegSegment(0xC0, frame) + JpegSegment(0xC4, tables) + JpegSegment(0xDA, scan) + coded +
           QByteArray("\xFF\xD9", 2);
}

QByteArray Bmp(const BmpSpec &spec) {
    // The 12-byte header has 16-bit sizes, no compression fields and palette entries of three
    // bytes instead of four.
    const bool core = spec.infoSize == 12;
    // A 40-byte header has no room for colour masks, so with these compressions they follow it;
    // larger headers hold them inside.
    const bool masksAfter = spec.infoSize == 40 && (spec.compression == 3 || spec.compression == 6);
    QByteArray info;
    Le32(info, quint32(spec.infoSize));
    // A negative height marks rows stored from the top down.
    const int height = spec.topDown ? -spec.size.height() : spec.size.height();
    if (core) {
        Le16(info, spec.size.width());
        Le16(info, height);
        Le16(info, 1);
        Le16(info, spec.bitCount);
    } else {
        Le32(info, quint32(spec.size.width()));
        Le32(info, quint32(height));
        Le16(info, 1);
        Le16(info, spec.bitCount);
        Le32(info, quint32(spec.compression));
        Le32(info, quint32(spec.pixels.size()));
        Le32(info, 2835);
        Le32(info, 2835);
        Le32(info, spec.colorsUsed);
        Le32(info, 0);
        for (int k = 0; k < spec.masks.size() && !masksAfter; ++k)
            Le32(info, spec.masks[k]);
        // Brings the header to exactly the declared size: for 108 bytes with three masks, 40 + 12
        // = 52 are written and 56 zeros added. A shorter declared size cuts off the surplus.
        info.append(QByteArray(qMax(0, spec.infoSize - int(info.size())), '\0'));
        info.truncate(spec.infoSize);
    }
    if (masksAfter)
        for (const quint32 mask : spec.masks)
            Le32(info, mask);
    QByteArray palette;
    for (const QRgb c : spec.palette) {
        palette.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
        if (!core)
            palette.append('\0');
    }
    // Masks behind the header are already part of info, so they count here: 40 + 12 bytes and no
    // palette put the pixels at 66.
    const int offset = 14 + int(info.size() + palette.size());
    QByteArray out("BM", 2);
    Le32(out, quint32(offset + spec.pixels.size()));
    Le32(out, 0);
    Le32(out, quint32(offset));
    return out + info + palette + spec.pixels;
}

QByteArray TgaFile(const TgaSpec &spec) {
    QByteArray out;
    out.append('\0'); // no id
    out.append(char(spec.mapped ? 1 : 0));
    out.append(char(spec.type));
    Le16(out, spec.mapFirst);
    Le16(out, spec.mapLength);
    out.append(char(spec.mapped ? spec.mapEntryBits : 0));
    Le16(out, 0);
    Le16(out, 0);
    Le16(out, spec.size.width());
    Le16(out, spec.size.height());
    out.append(char(spec.pixelBits));
    out.append(char(spec.descriptor));
    out += spec.map + spec.pixels;
    // A negative type leaves out the extension area and footer altogether.
    if (spec.attributesType >= 0) {
        const qsizetype extension = out.size();
        QByteArray area(495, '\0');
        // The area starts with its own length, 495 = 0x01EF, stored as EF 01, and its last byte
        // holds the attributes type.
        area[0] = char(495 & 0xFF);
        area[1] = char(495 >> 8);
        area[494] = char(spec.attributesType);
        out += area;
        // The footer must be the file's last 26 bytes: two offsets of 4 bytes, then the 18-byte
        // signature with its dot and closing zero. The first offset is where the area began.
        Le32(out, quint32(extension));
        Le32(out, 0); // no developer area
        out.append("TRUEVISION-XFILE.", 17).append('\0');
    }
    return out;
}

namespace {

// Where the first frame's image descriptor starts, or -1.
qsizetype GifFirstFrame(const QByteArray &gif) {
    // Bytes in a colour table, 0 without the table bit. Flags F1 have 1 in their low three bits: 3
    // << 2 = 12 bytes, four colours, so the blocks start at 13 + 12 = 25.
    const auto table = [](uchar flags) { return (flags & 0x80) ? 3 << ((flags & 7) + 1) : 0; };
    qsizetype at = 13 + table(uchar(gif[10]));
    while (at < gif.size()) {
        if (gif[at] == '\x21') { // an extension: label, then sub-blocks
            at += 2;
            while (at < gif.size() && gif[at] != '\0')
                at += 1 + uchar(gif[at]);
            ++at;
        } else {
            return gif[at] == ',' ? at : -1;
        }
    }
    return -1;
}

} // namespace

QByteArray WithGifCodeSize(const QByteArray &gif, int codeSize) {
    QByteArray out = gif;
    const qsizetype frame = GifFirstFrame(out);
    const uchar flags = uchar(out[frame + 9]);
    // The code size byte follows the 10-byte image descriptor and the local colour table, if the
    // descriptor's flags announce one. The codes behind it keep their old width.
    out[frame + 10 + ((flags & 0x80) ? 3 << ((flags & 7) + 1) : 0)] = char(codeSize);
    return out;
}

QByteArray WithGifSize(const QByteArray &gif, QSize size) {
    QByteArray out = gif;
    const qsizetype frame = GifFirstFrame(out);
    // The size stands twice: in the screen descriptor at 6, and in the frame's descriptor behind
    // its separator and position, 1 + 2 + 2 = 5 bytes in.
    for (const qsizetype at : {qsizetype(6), frame + 5}) {
        qToLittleEndian<quint16>(quint16(size.width()), out.data() + at);
        qToLittleEndian<quint16>(quint16(size.height()), out.data() + at + 2);
    }
    return out;
}

QByteArray WithGifScreen(const QByteArray &gif, QSize screen, QPoint frameAt) {
    QByteArray out = gif;
    const qsizetype frame = GifFirstFrame(out);
    // Screen size and frame position change while the frame keeps its own size, so the frame may
    // end up reaching past the screen.
    qToLittleEndian<quint16>(quint16(screen.width()), out.data() + 6);
    qToLittleEndian<quint16>(quint16(screen.height()), out.data() + 8);
    qToLittleEndian<quint16>(quint16(frameAt.x()), out.data() + frame + 1);
    qToLittleEndian<quint16>(quint16(frameAt.y()), out.data() + frame + 3);
    return out;
}

namespace {

// A simple WebP (RIFF, WEBP, one VP8 chunk) made extended: a VP8X chunk with the canvas size,
// the picture's chunk, then an EXIF chunk when there is EXIF data.
QByteArray ExtendedWebp(const QByteArray &webp, QSize canvas, const QByteArray &tiff) {
    QByteArray extended("VP8X", 4);
    Le32(extended, 10);
    extended.append(char(tiff.isEmpty() ? 0x00 : 0x08)).append(QByteArray(3, '\0'));
    // Each side is stored less one in 24 bits, lowest byte first: 300 becomes 299 = 0x12B, written
    // 2B 01 00.
    for (const int side : {canvas.width() - 1, canvas.height() - 1}) {
        Le16(extended, side & 0xFFFF);
        extended.append(char(side >> 16));
    }
    QByteArray exif;
    if (!tiff.isEmpty()) {
        exif = QByteArray("EXIF", 4);
        Le32(exif, quint32(tiff.size()));
        exif.append(tiff);
        // RIFF chunks are padded to an even length. The pad byte is left out of the chunk's own
        // size but counts in the size of the whole file.
        if (tiff.size() % 2)
            exif.append('\0');
    }
    // The first 12 bytes of the old file, its RIFF header and form name, are dropped and written
    // anew, since the total size changes.
    const QByteArray body = QByteArray("WEBP", 4) + extended + webp.mid(12) + exif;
    QByteArray out("RIFF", 4);
    Le32(out, quint32(body.size()));
    return out + body;
}

} // namespace

QByteArray WithWebpExif(const QByteArray &webp, int orientation) {
    // The picture is decoded to learn its size, so that the canvas matches it exactly.
    return ExtendedWebp(webp, QImage::fromData(webp, "webp").size(), ExifTiff(orientation));
}

QByteArray WithWebpCanvas(const QByteArray &webp, QSize canvas) {
    return ExtendedWebp(webp, canvas, {});
}

QByteArray WithHeifSize(const QByteArray &heif, QSize size) {
    QByteArray out = heif;
    // Every item's: a picture may be a grid of tiles, each with its own.
    for (qsizetype ispe = out.indexOf("ispe"); ispe >= 0 && ispe + 16 <= out.size();
         ispe = out.indexOf("ispe", ispe + 4)) { // then version and flags, width, height
        // Counted from the box type: 4 bytes of type and 4 of version and flags precede the width,
        // and the height ends at 16, the bound the loop checks.
        qToBigEndian<quint32>(quint32(size.width()), out.data() + ispe + 8);
        qToBigEndian<quint32>(quint32(size.height()), out.data() + ispe + 12);
    }
    return out;
}

} // namespace fixtures
