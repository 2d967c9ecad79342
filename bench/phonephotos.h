#pragma once

// 12-megapixel phone photos for the benchmarks: a few different JPEGs of 4000 x 3000 with the
// detail and noise of a photo, at a camera's quality (about 3.7 MB each, as phones write them),
// and a catalogue of any length made of hard links to them, so that a thousand files cost no
// more disk or page cache than the few.

#include "runtime/text.h"
#include "support/picturefixtures.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <system_error>

inline QString CataloguePath(const QString &dir, int i) {
    return dir + QStringLiteral("/images/挖掘机 (") + ToText(i) + QStringLiteral(").jpg");
}

inline QString PhonePhotoPath(const QString &dir, int k) {
    return dir + QStringLiteral("/photos/phone ") + ToText(k) + QStringLiteral(".jpg");
}

// Writes `distinct` photos under dir/photos/ and dir/images/挖掘机 (1..count).jpg linked to them
// in turn; false, with a message, when a file cannot be written.
inline bool WritePhoneCatalogue(const QString &dir, int distinct, int count) {
    QDir().mkpath(dir + QStringLiteral("/photos"));
    QDir().mkpath(dir + QStringLiteral("/images"));
    for (int k = 1; k <= distinct; ++k) {
        QImageWriter writer(PhonePhotoPath(dir, k), "jpeg");
        writer.setQuality(92);
        if (!writer.write(fixtures::PhotoLike(QSize(4000, 3000), k))) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(writer.fileName()));
            return false;
        }
    }
    for (int i = 1; i <= count; ++i) {
        const QString path = CataloguePath(dir, i);
        QFile::remove(path);
        std::error_code error;
        std::filesystem::create_hard_link(PhonePhotoPath(dir, 1 + (i - 1) % distinct).toStdString(),
                                          path.toStdString(), error);
        if (error && !QFile::copy(PhonePhotoPath(dir, 1 + (i - 1) % distinct), path)) {
            std::fprintf(stderr, "could not make %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}
