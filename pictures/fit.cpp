#include "pictures/fit.h"

#include <algorithm>

namespace {

// round(numerator / denominator) with halves rounded up, for non-negative values.
qint64 RoundedQuotient(qint64 numerator, qint64 denominator) {
    return (2 * numerator + denominator) / (2 * denominator);
}

// A dimension's ratio to the area in thousandths; 0 when it does not exceed the area.
qint64 Thousandths(int length, int areaLength) {
    return length > areaLength ? RoundedQuotient(qint64(length) * 1000, areaLength) : 0;
}

} // namespace

QRect FitRect(QSize picture, QSize area) {
    if (picture.isEmpty() || area.isEmpty())
        return {};
    QSize drawn = picture;
    const qint64 rw = Thousandths(picture.width(), area.width());
    const qint64 rh = Thousandths(picture.height(), area.height());
    if (rw > 0 || rh > 0) {
        const qint64 k = std::max(rw, rh);
        // A side that rounds to nothing keeps one pixel: a thin picture stays visible.
        drawn =
            QSize(int(std::max<qint64>(1, RoundedQuotient(qint64(picture.width()) * 1000, k))),
                  int(std::max<qint64>(1, RoundedQuotient(qint64(picture.height()) * 1000, k))));
    }
    // Offsets rounded down, also when the drawn size overshoots the area.
    const auto offset = [](int areaLength, int length) {
        const int d = areaLength - length;
        return d >= 0 ? d / 2 : -((1 - d) / 2);
    };
    return QRect(QPoint(offset(area.width(), drawn.width()), offset(area.height(), drawn.height())),
                 drawn);
}
