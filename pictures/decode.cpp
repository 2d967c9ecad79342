#include "pictures/decode.h"

#include "pictures/bmpdecode.h"
#include "pictures/bmpinner.h"
#include "pictures/decodebudget.h"
#include "pictures/decodeplan.h"
#include "pictures/orientation.h"
#include "pictures/tgadecode.h"

#include <QBuffer>
#include <QImageReader>

#include <new>
#include <optional>

namespace {

// What one call asks for, and what it learns on the way.
class Job {
public:
    Job(const QByteArray &bytes, const DecodePlan &plan, QSize exact)
        : bytes(bytes), plan(plan), exact(exact) {}

    const QByteArray &bytes;
    const DecodePlan &plan;

    // Chooses the size to deliver once the upright size is known, and waits until the budget
    // has room for the decode; the memory stays reserved until the job ends.
    QSize begin(QSize upright) {
        settle(upright);
        if (output.isEmpty())
            return output;
        reservation.emplace(PictureDecodeBudget(), EstimatedPeakBytes(plan, bytes.size(), output));
        return output;
    }
    // The upright size as the decode found it, where the header could not tell it beforehand.
    void settle(QSize upright) {
        uprightSize = upright;
        output = exact.isValid() ? exact : upright;
    }
    QSize upright() const { return uprightSize; }
    QSize delivered() const { return output; }

private:
    QSize exact, uprightSize, output;
    std::optional<DecodeBudget::Reservation> reservation;
};

const char *QtFormat(PictureKind kind) {
    switch (kind) {
    case PictureKind::Jpeg:
        return "jpeg";
    case PictureKind::Png:
        return "png";
    case PictureKind::Gif:
        return "gif";
    case PictureKind::Webp:
        return "webp";
    default:
        return nullptr;
    }
}

// The orientation this program applies itself; a JPEG's is left to Qt's reader, which knows
// EXIF, while it ignores a PNG's eXIf chunk and a WebP's EXIF chunk.
int OwnOrientation(const DecodePlan &plan) {
    if (const auto *png = std::get_if<PngHeader>(&plan.header))
        return png->orientation;
    if (const auto *webp = std::get_if<WebpHeader>(&plan.header))
        return webp->orientation;
    return 1;
}

// Qt's reader garbles a 16-bit RGB PNG with a tRNS chunk: it reads the file without the chunk,
// and the one transparent colour is keyed out here on the full 16-bit values.
QImage WithColourKey(QImage image, const QByteArray &trns) {
    const auto key = [&](int k) { return (uint(uchar(trns[k])) << 8) | uchar(trns[k + 1]); };
    const uint red = key(0), green = key(2), blue = key(4);
    image.convertTo(QImage::Format_RGBA64);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgba64 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x].red() == red && line[x].green() == green && line[x].blue() == blue)
                line[x].setAlpha(0);
    }
    return image;
}

// Qt's reader fills the screen around a first frame smaller than it with the background colour;
// browsers and other readers leave it transparent, as the frames that would cover it are not
// shown here.
QImage WithScreenAroundFrameClear(QImage image, QRect frame) {
    const QRect covered = frame.intersected(image.rect());
    if (covered == image.rect())
        return image;
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (!covered.contains(x, y))
                line[x] = 0;
    }
    return image;
}

QImage ReadWithQt(Job &job) {
    const PictureKind kind = job.plan.kind;
    const auto *png = std::get_if<PngHeader>(&job.plan.header);
    const bool keyed = png && png->needsColourKey();
    const auto *gif = std::get_if<GifHeader>(&job.plan.header);
    const bool framed = gif && gif->frame != QRect(QPoint(0, 0), job.plan.storedSize);
    QBuffer buffer;
    buffer.setData(keyed ? WithoutTrns(job.bytes, *png) : job.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QtFormat(kind));
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(DecodeAllocationLimitMiB);
    const int own = OwnOrientation(job.plan);
    reader.setAutoTransform(kind == PictureKind::Jpeg);
    const QSize stored = reader.size();
    const bool turned =
        kind == PictureKind::Jpeg
            ? bool(reader.transformation() & QImageIOHandler::TransformationRotate90)
            : OrientationTurns(own);
    // (The readers' own limit checks the scaled size only: a picture refused in full is refused
    // as an icon too.)
    if (!stored.isValid() || qint64(stored.width()) * stored.height() * 4 >
                                 qint64(DecodeAllocationLimitMiB) * 1024 * 1024)
        return {};
    const QSize output = job.begin(turned ? stored.transposed() : stored);
    if (output.isEmpty())
        return {};
    // The reader scales before it turns the picture upright; a keyed or framed picture is
    // scaled after the key or the frame, which need the exact pixels.
    if (output != job.upright() && !keyed && !framed)
        reader.setScaledSize(turned ? output.transposed() : output);
    QImage image;
    if (!reader.read(&image))
        return {};
    if (keyed)
        image = WithColourKey(std::move(image), png->trns);
    if (framed)
        image = WithScreenAroundFrameClear(std::move(image), gif->frame);
    return Oriented(image, own);
}

QImage ReadOwn(Job &job) {
    if (job.begin(job.plan.storedSize).isEmpty())
        return {};
    switch (job.plan.kind) {
    case PictureKind::Bmp:
        return DecodeBmp(job.bytes, std::get<BmpHeader>(job.plan.header));
    case PictureKind::Tga:
        return DecodeTga(job.bytes, std::get<TgaHeader>(job.plan.header));
    case PictureKind::Heif: {
        // libheif crops, turns and mirrors as the file's properties say, in their order; the
        // size its handle reports does not follow that order (a file that turns before it
        // crops), so the picture's own size is its size.
        QImage image = std::get<HeifFile>(job.plan.header).decode();
        if (!image.isNull())
            job.settle(image.size());
        return image;
    }
    default:
        return {};
    }
}

DecodedPicture DecodeOrThrow(const QByteArray &bytes, QSize exact) {
    if (bytes.isEmpty())
        return {{}, {PictureProblem::Empty}};
    // A BMP that holds another file is decoded as that file.
    const QByteArray inner = BmpInnerFile(bytes);
    const QByteArray &source = inner.isEmpty() ? bytes : inner;
    const DecodePlan plan = PlanDecode(source);
    if (!plan.admitted)
        return {{}, plan.refusal};
    Job job(source, plan, exact);
    QImage image = QtFormat(plan.kind) ? ReadWithQt(job) : ReadOwn(job);
    if (image.isNull()) {
        if (job.delivered().isEmpty())
            return {}; // nothing was asked for
        // Our own readers fail only where memory does, on a header found whole.
        const bool own = plan.kind == PictureKind::Bmp || plan.kind == PictureKind::Tga;
        return {{}, {own ? PictureProblem::OutOfMemory : PictureProblem::Damaged}};
    }
    if (image.size() != job.delivered())
        image = image.scaled(job.delivered(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.isNull())
        return {{}, {PictureProblem::OutOfMemory}};
    return {image, {}};
}

// A picture too big for the memory at hand is refused like any undecodable one: the readers'
// own buffers and ours (a file's copy, a colour table) may throw where QImage only gives null.
DecodedPicture Decode(const QByteArray &bytes, QSize exact) {
    try {
        return DecodeOrThrow(bytes, exact);
    } catch (const std::bad_alloc &) {
        return {{}, {PictureProblem::OutOfMemory}};
    }
}

} // namespace

QImage DecodePicture(const QByteArray &bytes, QSize scaledSize) {
    return DecodePictureWithOutcome(bytes, scaledSize).image;
}

DecodedPicture DecodePictureWithOutcome(const QByteArray &bytes, QSize scaledSize) {
    return Decode(bytes, scaledSize.isValid() ? scaledSize : QSize());
}

DecodeOutcome CheckPicture(const QByteArray &bytes) {
    if (bytes.isEmpty())
        return {PictureProblem::Empty};
    const QByteArray inner = BmpInnerFile(bytes);
    return PlanDecode(inner.isEmpty() ? bytes : inner).refusal;
}
