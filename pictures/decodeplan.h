#pragma once

#include "pictures/bmpheader.h"
#include "pictures/decodeoutcome.h"
#include "pictures/gifheader.h"
#include "pictures/heifdecode.h"
#include "pictures/jpegheader.h"
#include "pictures/picturekind.h"
#include "pictures/pngheader.h"
#include "pictures/tgaheader.h"
#include "pictures/webpheader.h"

#include <QByteArray>
#include <QSize>

#include <variant>

// The one dispatch on the format: the bytes' format told from their opening bytes, its header
// read once into a value, and every check that must come before a reader is let loose on the
// bytes made on that value.
struct DecodePlan {
    PictureKind kind = PictureKind::None;
    std::variant<std::monostate, JpegInfo, PngHeader, GifHeader, BmpHeader, WebpHeader, HeifFile,
                 TgaHeader>
        header;
    // The size of the picture as stored, before any turn an orientation asks for.
    QSize storedSize;
    // Passes every check: complete, plausible for its byte count, within the allocation limit,
    // not too slow to decode. A plan that is not admitted gives a null image at once, and says
    // why: the first check it fails, the limit last, so that only a whole picture is too big.
    bool admitted = false;
    DecodeOutcome refusal;
};

DecodePlan PlanDecode(const QByteArray &bytes);

// The most memory the decode of the plan to `output` (the size delivered) is expected to take
// at one time: the pictures the reader allocates, its working buffers, the scaled copy.
qint64 EstimatedPeakBytes(const DecodePlan &plan, qint64 fileBytes, QSize output);
