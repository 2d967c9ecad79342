/*
 * Finds the nearest palette entry by sorting the entries along one axis and searching outwards
 * from the colour's own place on it. The constructor picks the axis, then places and sorts the
 * entries; find() relies on that order and on the axis having unit length. Answers go into a
 * direct-mapped cache that find() changes although it is const.
 */
#include "pictures/nearestcolour.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
constexpr uint32_t NoColour = 0xffffffff; // no 24-bit colour has this key

// The unit direction of largest spread of the colours, by power iteration on their covariance;
// green for a palette that does not spread at all.
std::array<float, 3> principalAxis(const std::vector<QRgb> &palette) {
    double mean[3] = {0, 0, 0};
    for (const QRgb c : palette) {
        mean[0] += qRed(c);
        mean[1] += qGreen(c);
        mean[2] += qBlue(c);
    }
    for (double &m : mean)
        m /= double(palette.size());
    // Left as sums, not divided by the number of colours: the scale does not affect the direction.
    double covariance[3][3] = {};
    for (const QRgb c : palette) {
        const double d[3] = {qRed(c) - mean[0], qGreen(c) - mean[1], qBlue(c) - mean[2]};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                covariance[i][j] += d[i] * d[j];
    }
    double v[3] = {0.5, 0.7, 0.5};
    for (int step = 0; step < 12; ++step) {
        double next[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                next[i] += covariance[i][j] * v[j];
        const double length = std::sqrt(next[0] * next[0] + next[1] * next[1] + next[2] * next[2]);
        // The product also vanishes when the spread is at right angles to the start vector. Any
        // unit axis keeps find() exact; a poor one only makes it visit more entries.
        if (length < 1e-9)
            return {0, 1, 0};
        for (int i = 0; i < 3; ++i)
            v[i] = next[i] / length;
    }
    return {float(v[0]), float(v[1]), float(v[2])};
}
} // namespace

NearestColour::NearestColour(const std::vector<QRgb> &palette) {
    const std::array<float, 3> principal = principalAxis(palette);
    // The axis has to be in place before the loop below, since placeOf() reads it.
    std::copy(principal.begin(), principal.end(), axis);
    entries.reserve(palette.size());
    for (size_t i = 0; i < palette.size(); ++i) {
        const int r = qRed(palette[i]), g = qGreen(palette[i]), b = qBlue(palette[i]);
        // The palette index travels with the entry because sorting loses the original order.
        entries.push_back({placeOf(r, g, b), {r, g, b}, int(i)});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return a.place < b.place; });
    // Marks each slot as empty. A zero fill would not do, as zero is the key of black; cachedIndex
    // needs no fill because it is read only after a key matches.
    cachedColour.fill(NoColour);
}

float NearestColour::placeOf(int red, int green, int blue) const {
    return axis[0] * float(red) + axis[1] * float(green) + axis[2] * float(blue);
}

// Channels must be 0 to 255, or their bits would overlap in the key.
int NearestColour::find(int red, int green, int blue) const {
    const uint32_t key = uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
    // The product wraps at 32 bits and its top 12 bits choose one of 4096 slots: key 1 gives
    // 0x9E3779B1, so slot 0x9E3. Colours that share a slot overwrite each other, and the full key
    // comparison turns the clash into a miss.
    const size_t slot = (key * 2654435761u) >> (32 - CacheBits); // Knuth's multiplicative hash
    if (cachedColour[slot] == key)
        return cachedIndex[slot];

    const float place = placeOf(red, green, blue);
    int best = INT_MAX;
    int bestIndex = 0;
    const auto consider = [&](const Entry &e) {
        const int dr = e.channel[0] - red, dg = e.channel[1] - green, db = e.channel[2] - blue;
        const int distance = dr * dr + dg * dg + db * db;
        // Strictly less, so among equally near entries the first one visited wins.
        if (distance < best) {
            best = distance;
            bestIndex = e.index;
        }
    };
    // The distance along a unit direction is never more than the distance itself. The margin
    // covers the rounding of the places.
    const auto beyond = [&](float gap) { return gap * gap > float(best) + 1.0f; };
    // The first entry at or above the colour's place; `up` starts on it and `down` just after the
    // next lower entry.
    const auto start = std::lower_bound(entries.begin(), entries.end(), place,
                                        [](const Entry &e, float p) { return e.place < p; });
    auto up = start;
    auto down = start;
    bool upOpen = up != entries.end(), downOpen = down != entries.begin();
    // Gaps only grow outwards and best only shrinks, so a side once closed can stay closed. With
    // best at 25, a gap of 5 is still visited (25 against 26) and a gap of 6 closes the side.
    while (upOpen || downOpen) {
        if (upOpen) {
            if (beyond(up->place - place)) {
                upOpen = false;
            } else {
                consider(*up);
                upOpen = ++up != entries.end();
            }
        }
        if (downOpen) {
            const Entry &e = *(down - 1);
            if (beyond(place - e.place)) {
                downOpen = false;
            } else {
                consider(e);
                downOpen = --down != entries.begin();
            }
        }
    }
    cachedColour[slot] = key;
    // The index fits a byte because a palette has at most 256 entries.
    cachedIndex[slot] = uint8_t(bestIndex);
    return bestIndex;
}
