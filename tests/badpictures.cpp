/*
 * Builds damaged, oversized and oddly encoded picture files in memory, pairs them with what a
 * decoder is expected to make of them, and writes them to disk. Corpus starts from twelve base
 * files of 64 x 48 and derives further cases by patching size fields, cutting, flipping bits and
 * adding random bytes. PngFile and BmpFile lay out their headers through the Bytes writer, while
 * the fixtures and support helpers supply much of the rest. WriteCorpus names the cases by their
 * place in the list, so a case inserted in the middle shifts the numbers of those after it.
 */
#include "badpictures.h"

#include "support/heiffixtures.h"
#include "support/imagebytes.h"
#include "support/picturefixtures.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <zlib.h>

#include <sys/stat.h>

#include <climits>
#include <functional>

namespace badpictures {

namespace {

// Binary writing in one byte order, for the hand-built headers.
class Bytes {
public:
    explicit Bytes(QDataStream::ByteOrder order) : stream(&bytes, QIODevice::WriteOnly) {
        stream.setByteOrder(order);
    }
    Bytes &u8(int v) { return stream << quint8(v), *this; }
    Bytes &u16(int v) { return stream << quint16(v), *this; }
    Bytes &u32(quint32 v) { return stream << v, *this; }
    // Writes the bytes alone. Streaming a QByteArray with << would put a 4-byte length in front of
    // them and break the file layout.
    Bytes &raw(const QByteArray &b) {
        return stream.writeRawData(b.constData(), int(b.size())), *this;
    }
    QByteArray take() { return bytes; }

private:
    // Declared before the stream, which keeps a pointer to it: members are built in this order and
    // destroyed in reverse.
    QByteArray bytes;
    QDataStream stream;
};

// A smooth picture with hard edges, so that every encoder has something to encode and a cut or
// a flipped bit shows.
QImage Photo(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // Red runs from 0 at the left edge to 255 at the right, green likewise from top to bottom: at
    // width 64, x = 63 gives 63 * 255 / 63 = 255. qMax keeps a width or height of 1 from dividing
    // by zero.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           qRgb(x * 255 / qMax(1, size.width() - 1),
                                y * 255 / qMax(1, size.height() - 1), 128));
    QPainter painter(&image);
    // The middle half in both directions, at 64 x 48 the 32 x 24 block from (16, 12). The corner
    // pixel stays gradient, and at 1 x 1 the rectangle is empty.
    painter.fillRect(
        QRect(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 2),
        QColor(240, 200, 20));
    return image;
}

// The length field counts the data alone, while the checksum covers the type and the data. An IEND
// chunk without data is therefore 12 bytes: length 0, the type and its CRC.
QByteArray PngChunk(const char *type, const QByteArray &data) {
    const QByteArray body = QByteArray(type, 4) + data;
    return Bytes(QDataStream::BigEndian)
        .u32(quint32(data.size()))
        .raw(body)
        .u32(
            quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))))
        .take();
}

// Wraps finished image data in a PNG. The idat bytes must already be a zlib stream of filtered
// rows that suits the other arguments, as nothing is checked here. beforeData holds whole chunks,
// such as tRNS, which has to stand before IDAT.
QByteArray PngFile(QSize size, int bitDepth, int colourType, bool interlaced,
                   const QByteArray &idat, const QByteArray &beforeData = {}) {
    const QByteArray header = Bytes(QDataStream::BigEndian)
                                  .u32(quint32(size.width()))
                                  .u32(quint32(size.height()))
                                  .u8(bitDepth)
                                  .u8(colourType)
                                  .u8(0)
                                  .u8(0)
                                  .u8(interlaced ? 1 : 0)
                                  .take();
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", header) + beforeData +
           PngChunk("IDAT", idat) + PngChunk("IEND", {});
}

// qCompress gives a zlib stream behind a 4-byte length.
QByteArray Zlib(const QByteArray &raw) {
    // PNG wants the bare zlib stream, so the length that qCompress puts in front for qUncompress
    // is dropped.
    return qCompress(raw, 9).mid(4);
}

// One pass over the picture: the first column and row it takes, and the steps to the next ones.
struct Pass {
    int x0, y0, dx, dy;
};
// The order matters, since a reader expects the rows of the seven passes one after another. The
// first pass takes every eighth pixel both ways, 8 x 6 of them at 64 x 48.
constexpr Pass Adam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                          {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
constexpr Pass WholePicture[] = {{0, 0, 1, 1}};

// The height written comes from its own parameter, not from size, so that it can be negative for
// rows stored top first or a plain lie. The pixels must arrive already padded or run-length coded.
QByteArray BmpFile(QSize size, int height, int bitCount, int compression, const QByteArray &palette,
                   const QByteArray &pixels) {
    // File header, info header and colour table come before the pixels: with 256 entries of 4
    // bytes that is 54 + 1024 = 1078.
    const int offset = 14 + 40 + int(palette.size());
    return Bytes(QDataStream::LittleEndian)
        .raw("BM")
        .u32(quint32(offset + pixels.size()))
        .u32(0)
        .u32(quint32(offset))
        .u32(40)
        .u32(quint32(size.width()))
        .u32(quint32(height))
        .u16(1)
        .u16(bitCount)
        .u32(quint32(compression))
        .u32(quint32(pixels.size()))
        .u32(2835)
        .u32(2835)
        .u32(quint32(palette.size() / 4))
        .u32(0)
        .raw(palette)
        .raw(pixels)
        .take();
}

// A header claiming width x height at 24 bits, with no pixels.
QByteArray BmpHeader(qint64 width, qint64 height) {
    return BmpFile(QSize(int(width), 0), int(height), 24, 0, {}, {});
}

// Overwrites the screen size behind the 6-byte signature, low byte first, and leaves the frame's
// own size alone. The bytes must hold at least 10; the caller's array is unchanged, since gif is a
// copy.
QByteArray WithGifScreen(QByteArray gif, QSize screen) {
    gif[6] = char(screen.width() & 0xFF);
    gif[7] = char(screen.width() >> 8);
    gif[8] = char(screen.height() & 0xFF);
    gif[9] = char(screen.height() >> 8);
    return gif;
}

// The same seed gives the same bytes on each run, so a failing case can be made again.
QByteArray RandomBytes(int count, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(count, '\0');
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

Case Decodes(const QString &name, const QByteArray &bytes, QSize size) {
    return {name, bytes, Expect::Decodes, size};
}
Case Nothing(const QString &name, const QByteArray &bytes) {
    return {name, bytes, Expect::Nothing, {}};
}
Case Either(const QString &name, const QByteArray &bytes) {
    return {name, bytes, Expect::Either, {}};
}

} // namespace

// Walks the photo pass by pass, putting a filter byte before each row, and compresses all rows as
// one stream. A plain picture is the single pass that starts at 0 and steps by 1, so both layouts
// share the loops.
QByteArray Png(QSize size, int bitDepth, bool interlaced, bool transparentCorner) {
    const QImage photo = Photo(size);
    const int channelBytes = bitDepth / 8;
    QByteArray raw;
    const auto passes = interlaced ? QList<Pass>(std::begin(Adam7), std::end(Adam7))
                                   : QList<Pass>(std::begin(WholePicture), std::end(WholePicture));
    for (const Pass &pass : passes) {
        if (pass.x0 >= size.width())
            continue; // an empty pass has no rows at all, not even their filter bytes
        // A pass that starts below the last row needs no check like the one above: this loop then
        // runs zero times and adds nothing.
        for (int y = pass.y0; y < size.height(); y += pass.dy) {
            raw.append('\0'); // filter: none
            for (int x = pass.x0; x < size.width(); x += pass.dx) {
                const QRgb rgb = photo.pixel(x, y);
                // Samples of 16 bits go high byte first: a blue of 128 is stored as 80 DA in hex,
                // the low byte being 0x80 ^ 0x5A.
                for (const int v : {qRed(rgb), qGreen(rgb), qBlue(rgb)}) {
                    raw.append(char(v));
                    if (channelBytes == 2)
                        raw.append(char(v ^ 0x5A)); // low byte: something a reader must keep
                }
            }
        }
    }
    // tRNS holds 16 bits per channel at either depth, so 8-bit samples get a zero high byte. The
    // corner colour (0, 0, 128) becomes 00 00 00 00 00 80 at 8 bits and 00 5A 00 5A 80 DA at 16.
    // The low bytes must follow the same rule as the pixels, or the colour would match none of
    // them.
    QByteArray trns;
    if (transparentCorner) { // the colour of the top-left pixel, in the stored sample values
        const QRgb corner = photo.pixel(0, 0);
        for (const int v : {qRed(corner), qGreen(corner), qBlue(corner)})
            trns += channelBytes == 2 ? QByteArray(1, char(v)) + char(v ^ 0x5A)
                                      : QByteArray(1, '\0') + char(v);
    }
    return PngFile(size, bitDepth, 2, interlaced, Zlib(raw),
                   transparentCorner ? PngChunk("tRNS", trns) : QByteArray());
}

QByteArray FlatPng(QSize size) {
    z_stream z{};
    deflateInit(&z, 1);
    // One filter byte and one grey byte per pixel, all zero. The same buffer serves for each row.
    QByteArray row(size.width() + 1, '\0');
    QByteArray out;
    QByteArray chunk(64 * 1024, '\0');
    // Runs one round more than there are rows: the last feeds no input and tells deflate to finish
    // the stream.
    for (int y = 0; y <= size.height(); ++y) {
        const bool last = y == size.height();
        // deflate moves next_in forward as it reads, so it is set back to the start of the row
        // each time.
        z.next_in = reinterpret_cast<Bytef *>(row.data());
        z.avail_in = last ? 0 : uInt(row.size());
        // A completely filled chunk means that more output may be waiting, so deflate is called
        // again until it leaves room.
        do {
            z.next_out = reinterpret_cast<Bytef *>(chunk.data());
            z.avail_out = uInt(chunk.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(chunk.constData(), chunk.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return PngFile(size, 8, 0, false, out);
}

QByteArray CmykJpeg(QSize size) {
    return fixtures::FlatJpeg(size, 4);
}

QByteArray PaletteBmp(QSize size, bool runLength, bool topDown) {
    QByteArray palette;
    // An entry is blue, green, red and a zero byte: entry 2 is 2, 253, 14, 0. The mask keeps the
    // red value within a byte.
    for (int k = 0; k < 256; ++k)
        palette += QByteArray(1, char(k)) + char(255 - k) + char((k * 7) & 0xFF) + '\0';
    const auto index = [&](int x, int y) { return char((x * 3 + y * 5) & 0xFF); };
    QByteArray pixels;
    for (int r = 0; r < size.height(); ++r) {
        // r counts rows as stored and y rows as seen: with 48 rows stored bottom first, r = 0 is y
        // = 47.
        const int y = topDown ? r : size.height() - 1 - r;
        if (!runLength) {
            for (int x = 0; x < size.width(); ++x)
                pixels.append(index(x, y));
            // Uncompressed rows fill up to a multiple of 4 bytes: a width of 64 adds none, 61 adds
            // 3. Run-length rows skip this and end with a marker instead.
            pixels.append(QByteArray((4 - size.width() % 4) % 4, '\0'));
            continue;
        }
        // Codes the row as pairs of count and index, with at most 255 pixels a run because the
        // count is one byte. The index grows by 3 from pixel to pixel, so with this pattern each
        // run is 1 long and a pixel costs two bytes.
        for (int x = 0; x < size.width();) {
            int run = 1;
            while (x + run < size.width() && run < 255 && index(x + run, y) == index(x, y))
                ++run;
            pixels.append(char(run));
            pixels.append(index(x, y));
            x += run;
        }
        pixels.append("\0\0", 2); // end of line
    }
    if (runLength)
        pixels.append("\0\1", 2); // end of bitmap
    return BmpFile(size, topDown ? -size.height() : size.height(), 8, runLength ? 1 : 0, palette,
                   pixels);
}

// In the top row the indices go 0, 7, 14, 21, so the fourth pixel is already past the last entry,
// 15.
QByteArray ShortTableBmp(QSize size) {
    fixtures::BmpSpec spec;
    spec.size = size;
    spec.bitCount = 8;
    spec.colorsUsed = 16;
    for (int k = 0; k < 16; ++k)
        spec.palette << qRgb(k * 16, 255 - k * 16, 128);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            spec.pixels.append(char((x * 7 + y) & 0xFF)); // most point past the 16 colours
        spec.pixels.append(QByteArray((4 - size.width() % 4) % 4, '\0'));
    }
    return fixtures::Bmp(spec);
}

QByteArray GifBomb(QSize size) {
    QByteArray gif("GIF89a", 6);
    // Low byte first: 20617 is 0x5089 and goes out as 89 50.
    const auto le16 = [&gif](int v) { gif.append(char(v & 0xFF)).append(char(v >> 8)); };
    le16(size.width());
    le16(size.height());
    gif.append(QByteArray(3, '\0')); // no colour table
    gif.append(',');
    le16(0);
    le16(0);
    le16(size.width());
    le16(size.height());
    gif.append('\0');
    gif.append("\x02\x00", 2); // code size 2, and no data at all
    return gif;
}

// Positions are drawn independently, so the same bit can come up twice and be restored: flips is
// an upper limit on the bits that differ. Empty input comes back empty, without drawing from an
// empty range.
QByteArray BitFlipped(const QByteArray &bytes, int flips, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray out = bytes;
    for (int k = 0; k < flips && !out.isEmpty(); ++k) {
        const auto at = qsizetype(random.bounded(quint32(out.size())));
        out[at] = char(out[at] ^ (1 << random.bounded(8)));
    }
    return out;
}

QList<Case> Corpus() {
    using namespace fixtures;
    using namespace support;
    const QSize size(64, 48);
    const QImage photo = Photo(size);
    struct Base {
        QString name;
        QByteArray bytes;
    };
    // Cases further down take bases[0] as the plain jpeg and bases[1] as the progressive one, so
    // those two must keep their places. The heic and avif entries need a libheif with both
    // encoders, since Heif returns empty bytes otherwise while the case still expects a picture.
    const QList<Base> bases = {
        {"jpeg", ImageBytes(photo, "jpeg")},
        {"progressive jpeg", ImageBytes(photo, "jpeg", DefaultQuality, Scan::Progressive)},
        {"png", ImageBytes(photo, "png")},
        {"interlaced png", Png(size, 8, true)},
        {"gif", Gif(size, {Qt::red})},
        {"bmp", ImageBytes(photo, "bmp")},
        {"rle8 bmp", PaletteBmp(size, true)},
        {"tga", Tga(photo, false, false)},
        {"rle tga", Tga(photo, true, false)},
        {"webp", ImageBytes(photo, "webp")},
        {"heic", Heif(photo, HeifCodec::Hevc)},
        {"avif", Heif(photo, HeifCodec::Av1)},
    };

    // Used twice below: whole, and without its last 40 bytes, where a picture of full size is
    // still expected.
    const QByteArray animated = Gif(size, {Qt::green, Qt::red, Qt::blue});

    QList<Case> corpus;
    for (const Base &base : bases)
        corpus << Decodes(base.name, base.bytes, size);
    // Files that Qt's readers turn into memory no file supplied.
    corpus << Decodes("16-bit png with a transparent colour", Png(size, 16, false, true), size)
           << Decodes("16-bit interlaced png with a transparent colour", Png(size, 16, true, true),
                      size)
           << Decodes("8-bit bmp with indices past its colour table", ShortTableBmp(size), size)
           << Nothing("gif with lzw code size 0", WithGifCodeSize(Gif(size, {Qt::red}), 0))
           << Nothing("gif with lzw code size 1", WithGifCodeSize(Gif(size, {Qt::red}), 1))
           << Nothing("gif with lzw code size 9", WithGifCodeSize(Gif(size, {Qt::red}), 9))
           << Nothing("gif whose codes end half way down its frame",
                      WithGifSize(Gif(size, {Qt::red}), {size.width(), 2 * size.height()}));
    // Tiny files that claim huge pictures.
    corpus << Nothing("25-byte gif claiming 20617 x 6498", GifBomb(QSize(20617, 6498)))
           << Nothing("64 x 48 jpeg data claiming 9000 x 6000",
                      WithJpegSize(ImageBytes(photo, "jpeg"), {9000, 6000}));
    corpus << Decodes("16-bit png", Png(size, 16, false), size)
           << Decodes("16-bit interlaced png", Png(size, 16, true), size)
           << Decodes("cmyk jpeg", CmykJpeg(size), size)
           << Decodes("palette bmp", PaletteBmp(size, false), size)
           << Decodes("top-down palette bmp", PaletteBmp(size, false, true), size)
           << Decodes("animated gif", animated, size)
           << Decodes("animated gif cut in its last frame", animated.left(animated.size() - 40),
                      size)
           << Decodes("top-first tga", Tga(photo, true, true), size)
           << Decodes("1 x 1 png", ImageBytes(Photo(QSize(1, 1)), "png"), QSize(1, 1))
           << Decodes("1 x 1 jpeg", ImageBytes(Photo(QSize(1, 1)), "jpeg"), QSize(1, 1))
           << Decodes("1 x 1 gif", Gif(QSize(1, 1), {Qt::red}), QSize(1, 1))
           << Decodes("run-length bmp ending early", Rle8Bmp(size, 5), size);

    // The first 16000 x 16000 file carries all its rows and is still expected to give nothing: at
    // 4 bytes a pixel it would need 1,024,000,000 bytes. The most negative BMP height is there
    // because its magnitude, 2147483648, is one more than an int can hold.
    corpus << Nothing("zero bytes", {}) << Nothing("random bytes", RandomBytes(4096, 12))
           << Nothing("16000 x 16000 png", FlatPng(QSize(16000, 16000)))
           << Nothing("16000 x 16000 cmyk jpeg", CmykJpeg(QSize(16000, 16000)))
           << Nothing("png claiming 100000 x 100000", PngHeader(QSize(100000, 100000)))
           // Found by fuzz_decode: the inflated size of its rows overflows 64 bits.
           << Nothing("png claiming 1912602624 x 1073741824",
                      PngHeader(QSize(1912602624, 1073741824)))
           << Nothing("bmp claiming 100000 x 100000", BmpHeader(100000, 100000))
           << Nothing("bmp with the most negative height", BmpHeader(64, INT_MIN))
           << Nothing("bmp with a huge height", BmpHeader(64, INT_MAX))
           << Nothing("jpeg claiming 60000 x 60000", WithJpegSize(bases[0].bytes, {60000, 60000}))
           << Nothing("tga claiming 65535 x 65535", TgaHeader(QSize(65535, 65535)))
           << Nothing("webp claiming 16383 x 16383",
                      WithWebpCanvas(ImageBytes(photo, "webp"), {16383, 16383}))
           << Nothing("heic claiming 30000 x 30000",
                      WithHeifSize(Heif(photo, HeifCodec::Hevc), {30000, 30000}))
           << Nothing("gif with a 65535 x 65535 screen",
                      WithGifScreen(Gif(size, {Qt::red}), {65535, 65535}))
           << Nothing("progressive jpeg of 5000 scans", WithRepeatedLastScan(bases[1].bytes, 5000));
    corpus << Either("gif with an empty screen", WithGifScreen(Gif(size, {Qt::red}), {0, 0}))
           << Either("gif with a screen smaller than its frame",
                     WithGifScreen(Gif(size, {Qt::red}), {3, 2}));

    for (const Base &base : bases) {
        // For a file of 1000 bytes the cuts fall at 8, 250, 500, 750 and 900. Even the longest
        // piece must give no picture, so a half-loaded one counts as a failure.
        const qsizetype n = base.bytes.size();
        for (const qsizetype cut : {qsizetype(8), n / 4, n / 2, 3 * n / 4, 9 * n / 10})
            corpus << Nothing(QStringLiteral("%1 cut at %2 of %3").arg(base.name).arg(cut).arg(n),
                              base.bytes.left(cut));
        // The seed is part of the case's name, which is enough to rebuild the same damaged bytes.
        for (quint32 seed = 1; seed <= 3; ++seed)
            corpus << Either(
                QStringLiteral("%1 with 4 bits flipped, seed %2").arg(base.name).arg(seed),
                BitFlipped(base.bytes, 4, seed));
        // Random bytes behind the format's opening bytes reach further into its reader.
        corpus << Either(QStringLiteral("%1 header then random bytes").arg(base.name),
                         base.bytes.left(16) + RandomBytes(2048, 7));
    }

    // Whatever is no regular file reads as nothing at once: no open that waits for a writer, no
    // read that runs on.
    const auto node = [](const char *name, Node kind, const char *target = "") {
        return Case{QString::fromUtf8(name),  {}, Expect::Nothing, {}, kind,
                    QString::fromUtf8(target)};
    };
    corpus << node("a folder named like a picture", Node::Folder)
           << node("a FIFO without a writer", Node::Fifo)
           << node("a link to an endless device", Node::Link, "/dev/zero")
           << node("a link to the empty device", Node::Link, "/dev/null")
           << node("a link to an endless file of size 0", Node::Link, "/proc/self/pagemap");
    return corpus;
}

namespace {
// Creates the case's node at the path. mkfifo and QFile::link fail when something already stands
// there, so the corpus needs a fresh folder; a plain file is overwritten.
bool Make(const Case &c, const QString &path) {
    switch (c.node) {
    case Node::Folder:
        return QDir().mkpath(path);
    case Node::Fifo:
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Node::Link:
        return QFile::link(c.target, path);
    case Node::File:
        break;
    }
    QFile file(path);
    // A short write counts as failure. The case of zero bytes passes, as 0 bytes written equal its
    // size.
    return file.open(QIODevice::WriteOnly) && file.write(c.bytes) == c.bytes.size();
}
} // namespace

bool WriteCorpus(const QList<Case> &corpus, const QString &folder, QString (*namer)(int)) {
    // Stops at the first failure and leaves the nodes made so far in place. The namer must give a
    // different name for each number, or a later file would replace an earlier one.
    for (int k = 0; k < corpus.size(); ++k) {
        if (!Make(corpus[k], folder + u'/' + namer(k + 1)))
            return false;
    }
    return true;
}

} // namespace badpictures
