#pragma once

#include <QByteArray>
#include <QtGlobal>

// Reads forwards through a byte set for the header readers. A read past the end gives 0 and
// leaves the reader failed for good, so a parser reads a whole header and asks ok() once.
class ByteReader {
public:
    explicit ByteReader(const QByteArray &bytes, qint64 at = 0) : bytes(bytes), at(at) {}

    bool ok() const { return at <= bytes.size(); }
    qint64 position() const { return at; }
    qint64 left() const { return ok() ? bytes.size() - at : 0; }

    uint u8() { return skip(1) ? uchar(bytes[at - 1]) : 0; }
    uint le16() {
        const uint low = u8();
        return low | (u8() << 8);
    }
    quint32 le32() {
        const quint32 low = le16();
        return low | (quint32(le16()) << 16);
    }
    uint be16() {
        const uint high = u8();
        return (high << 8) | u8();
    }
    quint32 be32() {
        const quint32 high = be16();
        return (high << 16) | be16();
    }
    // Moves on by count bytes; false (and failed) when fewer are left.
    bool skip(qint64 count) {
        at = count < 0 || count > bytes.size() - at ? bytes.size() + 1 : at + count;
        return ok();
    }
    bool seek(qint64 to) {
        at = to < 0 || to > bytes.size() ? bytes.size() + 1 : to;
        return ok();
    }

private:
    const QByteArray &bytes;
    qint64 at;
};
