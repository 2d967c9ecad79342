#include "pictures/decodeplan.h"

#include "pictures/decode.h"

#include <QtMath>

namespace {

constexpr qint64 AllocationLimitBytes = qint64(DecodeAllocationLimitMiB) * 1024 * 1024;

qint64 Area(QSize size) {
    return qint64(qMax(size.width(), 0)) * qMax(size.height(), 0);
}

// Counted at 32 bits per pixel, as the readers' own limit counts. Divided, not multiplied: two
// sides of 31 bits make an area whose bytes pass 64 bits.
bool WithinLimit(QSize size) {
    return Area(size) <= AllocationLimitBytes / 4;
}

// The first check that fails, of those a format's header is put to before the allocation limit.
DecodeOutcome Check(const JpegInfo &h, const QByteArray &bytes) {
    if (!h.valid)
        return {PictureProblem::NotAPicture};
    if (h.precision != 8)
        return {PictureProblem::Unsupported, {}, QStringLiteral("a %1-bit JPEG").arg(h.precision)};
    if (h.lossless)
        return {PictureProblem::Unsupported, {}, QStringLiteral("a lossless JPEG")};
    if (h.scans > MaxJpegScans)
        return {PictureProblem::Unsupported,
                {},
                QStringLiteral("a JPEG of more than %1 scans").arg(MaxJpegScans)};
    if (!h.reachedEnd || !h.plausible(bytes.size()))
        return {PictureProblem::Damaged};
    return {};
}

DecodeOutcome Check(const PngHeader &h, const QByteArray &) {
    if (!h.valid)
        return {PictureProblem::NotAPicture};
    return {h.plausible() ? PictureProblem::None : PictureProblem::Damaged};
}

// The screen is filled around the first frame without any data: no larger than the frame's
// data could have filled as the frame.
DecodeOutcome Check(const GifHeader &h, const QByteArray &) {
    if (!h.valid)
        return {PictureProblem::NotAPicture};
    const qint64 frameArea = Area(h.frame.size());
    if (!h.complete() || Area(h.screen) > qMax(frameArea, h.mostPixels()))
        return {PictureProblem::Damaged};
    // The frame reaches beyond the limit though the screen does not.
    if (!WithinLimit(h.frame.size()) ||
        !WithinLimit(QSize(h.frame.left() + h.frame.width(), h.frame.top() + h.frame.height())))
        return {PictureProblem::TooBig, h.frame.size()};
    return {};
}

template <typename Header> DecodeOutcome CheckComplete(const Header &h) {
    if (!h.valid)
        return {PictureProblem::NotAPicture};
    return {h.complete ? PictureProblem::None : PictureProblem::Damaged};
}

DecodeOutcome Check(const BmpHeader &h, const QByteArray &) {
    return CheckComplete(h);
}

DecodeOutcome Check(const WebpHeader &h, const QByteArray &) {
    return CheckComplete(h);
}

DecodeOutcome Check(const TgaHeader &h, const QByteArray &) {
    return CheckComplete(h);
}

DecodeOutcome Check(const HeifFile &h, const QByteArray &) {
    return {h.valid() ? PictureProblem::None : PictureProblem::NotAPicture};
}

// The picture's size as stored, which the estimates of memory count.
template <typename Header> QSize StoredSize(const Header &h) {
    return h.size;
}

QSize StoredSize(const HeifFile &h) {
    return h.size();
}

// An empty screen is taken to be as large as the frame reaches.
QSize StoredSize(const GifHeader &h) {
    return h.screen.isEmpty()
               ? QSize(h.frame.left() + h.frame.width(), h.frame.top() + h.frame.height())
               : h.screen;
}

template <typename Header>
DecodePlan Planned(PictureKind kind, Header header, const QByteArray &bytes) {
    DecodePlan plan;
    plan.kind = kind;
    plan.storedSize = StoredSize(header);
    plan.refusal = Check(header, bytes);
    if (plan.refusal.problem == PictureProblem::None && !WithinLimit(plan.storedSize))
        plan.refusal = {PictureProblem::TooBig, plan.storedSize};
    plan.admitted = plan.refusal.problem == PictureProblem::None;
    plan.header = std::move(header);
    return plan;
}

// The size libjpeg decodes to when asked for `output`: a scale of n/8 that still covers it.
QSize JpegDctSize(QSize full, QSize output) {
    if (output.isEmpty() || full.isEmpty())
        return full;
    const double f =
        qMin(double(full.width()) / output.width(), double(full.height()) / output.height());
    const int eighths = qBound(1, qCeil(8 / f), 8);
    return QSize((full.width() * eighths + 7) / 8, (full.height() * eighths + 7) / 8);
}

} // namespace

DecodePlan PlanDecode(const QByteArray &bytes) {
    switch (const PictureKind kind = DetectPictureKind(bytes)) {
    case PictureKind::None:
        break;
    case PictureKind::Jpeg:
        return Planned(kind, ReadJpegInfo(bytes, MaxJpegScans), bytes);
    case PictureKind::Png:
        return Planned(kind, ReadPngHeader(bytes), bytes);
    case PictureKind::Gif:
        return Planned(kind, ReadGifHeader(bytes), bytes);
    case PictureKind::Bmp:
        return Planned(kind, ReadBmpHeader(bytes), bytes);
    case PictureKind::Webp:
        return Planned(kind, ReadWebpHeader(bytes), bytes);
    case PictureKind::Heif:
        return Planned(kind, HeifFile(bytes), bytes);
    case PictureKind::Tga:
        return Planned(kind, ReadTgaHeader(bytes), bytes);
    }
    DecodePlan none;
    none.refusal = {PictureProblem::Empty};
    return none;
}

qint64 EstimatedPeakBytes(const DecodePlan &plan, qint64 fileBytes, QSize output) {
    const qint64 full = Area(plan.storedSize) * 4;
    const qint64 scaled =
        output == plan.storedSize || output == plan.storedSize.transposed() ? 0 : Area(output) * 4;
    switch (plan.kind) {
    case PictureKind::Jpeg: {
        const auto &h = std::get<JpegInfo>(plan.header);
        // A file of several scans keeps every coefficient at full size until the last scan.
        const qint64 coefficients = h.progressive || h.scans > 1 ? h.coefficientBytes() : 0;
        return Area(JpegDctSize(h.size, output)) * 4 + scaled + coefficients;
    }
    case PictureKind::Png: {
        const auto &h = std::get<PngHeader>(plan.header);
        const qint64 decoded = h.bitDepth == 16 ? full * 2 : full;
        // The colour key works on a copy of the file and a converted copy of the picture.
        return decoded + scaled + (h.needsColourKey() ? fileBytes + decoded : 0);
    }
    case PictureKind::Gif:
    case PictureKind::Webp:
        return full * 2 + scaled; // the picture and the reader's canvas or working copy
    case PictureKind::Heif:
        return Area(plan.storedSize) * 11 + scaled; // planes of up to 16 bits, RGBA, the copy
    case PictureKind::Bmp:
    case PictureKind::Tga:
        return full + scaled;
    case PictureKind::None:
        break;
    }
    return 0;
}
