#pragma once

#include <QRgb>

#include <array>
#include <cstdint>
#include <vector>

// The entry of a palette nearest to a colour by squared distance in RGB, exactly. The entries are
// kept in order along the direction in which they spread most (the palette's principal axis);
// a search walks outwards from the colour's place in that order and stops on each side once the
// distance along that direction alone is no better than the best found. Recent answers are
// cached, so an object answers on one thread at a time.
class NearestColour {
public:
    // At most 256 entries, at least one.
    explicit NearestColour(const std::vector<QRgb> &palette);

    // The palette index of the nearest entry.
    int find(int red, int green, int blue) const;

private:
    struct Entry {
        float place; // along the axis
        int channel[3];
        int index;
    };
    float placeOf(int red, int green, int blue) const;

    float axis[3] = {0, 1, 0};
    std::vector<Entry> entries; // by place
    // Flat areas ask for one colour many times over: answers by a hash of the colour.
    static constexpr int CacheBits = 12;
    mutable std::array<uint32_t, 1 << CacheBits> cachedColour;
    mutable std::array<uint8_t, 1 << CacheBits> cachedIndex;
};
