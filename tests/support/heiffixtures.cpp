#include "support/heiffixtures.h"

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace fixtures {

namespace {

heif_error Append(heif_context *, const void *data, size_t size, void *out) {
    static_cast<QByteArray *>(out)->append(static_cast<const char *>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

} // namespace

QByteArray Heif(const QImage &source, HeifCodec codec, int orientation) {
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    const std::unique_ptr<heif_context, void (*)(heif_context *)> context(heif_context_alloc(),
                                                                          heif_context_free);
    heif_encoder *raw = nullptr;
    const heif_compression_format format =
        codec == HeifCodec::Hevc ? heif_compression_HEVC : heif_compression_AV1;
    if (heif_context_get_encoder_for_format(context.get(), format, &raw).code != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_encoder, void (*)(heif_encoder *)> encoder(raw,
                                                                          heif_encoder_release);
    heif_encoder_set_lossy_quality(encoder.get(), 90);
    if (codec == HeifCodec::Hevc)
        heif_encoder_set_parameter_string(encoder.get(), "preset", "ultrafast");
    heif_image *image = nullptr;
    if (heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB,
                          heif_chroma_interleaved_RGB, &image)
            .code != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_image, void (*)(const heif_image *)> owned(image,
                                                                          heif_image_release);
    heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(plane + qsizetype(y) * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
    const std::unique_ptr<heif_encoding_options, void (*)(heif_encoding_options *)> options(
        heif_encoding_options_alloc(), heif_encoding_options_free);
    options->image_orientation = heif_orientation(orientation);
    if (heif_context_encode_image(context.get(), image, encoder.get(), options.get(), nullptr)
            .code != heif_error_Ok)
        return {};
    QByteArray out;
    heif_writer writer{1, Append};
    if (heif_context_write(context.get(), &writer, &out).code != heif_error_Ok)
        return {};
    return out;
}

} // namespace fixtures

namespace fixtures {

namespace {

quint32 Be32At(const QByteArray &bytes, qsizetype at) {
    return quint32(uchar(bytes[at])) << 24 | quint32(uchar(bytes[at + 1])) << 16 |
           quint32(uchar(bytes[at + 2])) << 8 | uchar(bytes[at + 3]);
}

quint64 BeAt(const QByteArray &bytes, qsizetype at, int size) {
    quint64 value = 0;
    for (int k = 0; k < size; ++k)
        value = value << 8 | uchar(bytes[at + k]);
    return value;
}

void PutBe(QByteArray &bytes, qsizetype at, quint64 value, int size) {
    for (int k = size - 1; k >= 0; --k, value >>= 8)
        bytes[at + k] = char(value & 0xFF);
}

QByteArray Be32(quint32 value) {
    QByteArray out(4, '\0');
    PutBe(out, 0, value, 4);
    return out;
}

QByteArray Box(const char *type, const QByteArray &body) {
    return Be32(quint32(8 + body.size())) + QByteArray(type, 4) + body;
}

struct Child {
    QByteArray type;
    qsizetype at, size; // the whole box, header included
};

// The boxes laid one after another from `from` to `to`.
QList<Child> Children(const QByteArray &bytes, qsizetype from, qsizetype to) {
    QList<Child> children;
    for (qsizetype at = from; at + 8 <= to;) {
        const qsizetype size = Be32At(bytes, at);
        if (size < 8)
            break;
        children.append({bytes.mid(at + 4, 4), at, size});
        at += size;
    }
    return children;
}

const Child *Find(const QList<Child> &children, const char *type) {
    for (const Child &child : children)
        if (child.type == type)
            return &child;
    return nullptr;
}

// The file offsets of every extent that iloc places at or after `from`, moved by delta.
void MoveExtents(QByteArray &iloc, qsizetype from, qint64 delta) {
    qsizetype at = 8;
    const int version = uchar(iloc[at]);
    at += 4;
    const int offsetSize = uchar(iloc[at]) >> 4, lengthSize = uchar(iloc[at]) & 15;
    const int baseSize = uchar(iloc[at + 1]) >> 4;
    const int indexSize = version >= 1 ? uchar(iloc[at + 1]) & 15 : 0;
    at += 2;
    const int idSize = version < 2 ? 2 : 4;
    const quint64 items = BeAt(iloc, at, idSize);
    at += idSize;
    for (quint64 item = 0; item < items; ++item) {
        at += idSize;
        if (version >= 1)
            at += 2; // construction method: 0, the file, as libheif writes it
        at += 2;     // data reference index
        const quint64 base = BeAt(iloc, at, baseSize);
        if (base >= quint64(from) && baseSize > 0)
            PutBe(iloc, at, base + delta, baseSize);
        at += baseSize;
        const quint64 extents = BeAt(iloc, at, 2);
        at += 2;
        for (quint64 e = 0; e < extents; ++e) {
            at += indexSize;
            const quint64 offset = BeAt(iloc, at, offsetSize);
            if (base == 0 && offset >= quint64(from))
                PutBe(iloc, at, offset + delta, offsetSize);
            at += offsetSize + lengthSize;
        }
    }
}

} // namespace

QByteArray HeifCrop(QRect crop, QSize picture) {
    // Sizes as fractions over 1, the centre's offset from the picture's centre over 2.
    QByteArray body;
    for (const qint64 v : {qint64(crop.width()), qint64(1), qint64(crop.height()), qint64(1),
                           qint64(2 * crop.left() + crop.width() - picture.width()), qint64(2),
                           qint64(2 * crop.top() + crop.height() - picture.height()), qint64(2)})
        body += Be32(quint32(v));
    return Box("clap", body);
}

QByteArray HeifRotation(int quarterTurns) {
    return Box("irot", QByteArray(1, char(quarterTurns & 3)));
}

QByteArray HeifMirror(int axis) {
    return Box("imir", QByteArray(1, char(axis & 1)));
}

QByteArray WithHeifTransforms(const QByteArray &heif, const QList<QByteArray> &properties,
                              ListedFirst first) {
    const QList<Child> top = Children(heif, 0, heif.size());
    const Child *meta = Find(top, "meta");
    if (!meta)
        return {};
    const QList<Child> inMeta = Children(heif, meta->at + 12, meta->at + meta->size);
    const Child *iprp = Find(inMeta, "iprp");
    const Child *pitm = Find(inMeta, "pitm");
    if (!iprp || !pitm)
        return {};
    const quint32 primary = quint32(BeAt(heif, pitm->at + 12, 2));
    const QList<Child> inIprp = Children(heif, iprp->at + 8, iprp->at + iprp->size);
    const Child *ipco = Find(inIprp, "ipco");
    const Child *ipma = Find(inIprp, "ipma");
    if (!ipco || !ipma)
        return {};
    const QList<Child> known = Children(heif, ipco->at + 8, ipco->at + ipco->size);
    QByteArray newIpco = heif.mid(ipco->at + 8, ipco->size - 8);
    for (const QByteArray &property : properties)
        newIpco += property;
    // The associations, version 0 without wide indices as libheif writes them: the primary's
    // transformative ones dropped, the new ones added, marked essential.
    const QByteArray old = heif.mid(ipma->at, ipma->size);
    QByteArray newIpma = old.mid(8, 8); // version, flags, entry count
    qsizetype at = 16;
    for (quint32 entry = 0, entries = Be32At(old, 12); entry < entries; ++entry) {
        const quint32 item = quint32(BeAt(old, at, 2));
        const int count = uchar(old[at + 2]);
        QByteArray kept;
        for (int k = 0; k < count; ++k) {
            const int index = uchar(old[at + 3 + k]) & 0x7F;
            const QByteArray type =
                index >= 1 && index <= known.size() ? known[index - 1].type : "";
            if (item != primary || (type != "clap" && type != "irot" && type != "imir"))
                kept += old[at + 3 + k];
        }
        if (item == primary) {
            QByteArray added;
            for (int k = 0; k < properties.size(); ++k)
                added += char(0x80 | (known.size() + 1 + k));
            kept = first == ListedFirst::Yes ? added + kept : kept + added;
        }
        newIpma += old.mid(at, 2) + char(kept.size()) + kept;
        at += 3 + count;
    }
    QByteArray newIprp = Box("iprp", Box("ipco", newIpco) + Box("ipma", newIpma));
    QByteArray body = heif.mid(meta->at + 8, 4); // version and flags
    for (const Child &child : inMeta)
        body += child.type == "iprp" ? newIprp : heif.mid(child.at, child.size);
    QByteArray newMeta = Box("meta", body);
    const qint64 delta = newMeta.size() - meta->size;
    const qsizetype metaEnd = meta->at + meta->size;
    // iloc's extents in the file behind meta move with it.
    const qsizetype ilocAt = newMeta.indexOf("iloc") - 4;
    QByteArray iloc = newMeta.mid(ilocAt, Be32At(newMeta, ilocAt));
    MoveExtents(iloc, metaEnd, delta);
    newMeta.replace(ilocAt, iloc.size(), iloc);
    return heif.left(meta->at) + newMeta + heif.mid(metaEnd);
}

} // namespace fixtures
