#include "pictures/palette.h"

#include "pictures/nearestcolour.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {
// Passes of k-means after the cut. On the default canvas the first gains 0.16 dB, later ones
// less than half as much each; a pass costs a nearest-colour search for every distinct colour,
// the larger part of the time on a picture of many colours.
constexpr int RefinePasses = 1;

// A distinct colour of the image and how many pixels have it.
struct Colour {
    std::array<uint8_t, 3> channel;
    uint32_t count;
};

// Weighted sums of a set of colours, enough for its mean. Its squared error about the mean is
// its sum of squares less weight x |mean|^2; a cut leaves the sum of squares as it is, so it
// lowers the error by exactly how much it raises the parts' weight x |mean|^2.
// No default values, so that an array of bins can be left uncleared: write Sums{} for zero.
struct Sums {
    int64_t weight;
    int64_t channel[3];

    void add(const Colour &c) {
        weight += c.count;
        for (int i = 0; i < 3; ++i)
            channel[i] += int64_t(c.count) * c.channel[i];
    }
    void add(const Sums &s) {
        weight += s.weight;
        for (int i = 0; i < 3; ++i)
            channel[i] += s.channel[i];
    }
    Sums minus(const Sums &s) const {
        Sums d = *this;
        d.weight -= s.weight;
        for (int i = 0; i < 3; ++i)
            d.channel[i] -= s.channel[i];
        return d;
    }
    double weightedMeanSquare() const {
        if (weight <= 0)
            return 0;
        double sum = 0;
        for (int i = 0; i < 3; ++i)
            sum += double(channel[i]) * double(channel[i]);
        return sum / double(weight);
    }
    QRgb mean() const {
        const auto m = [this](int i) {
            return int((2 * channel[i] + weight) / (2 * weight)); // rounded to nearest
        };
        return qRgb(m(0), m(1), m(2));
    }
};

// A run of pixels of one colour, as a 24-bit key.
struct Run {
    uint32_t key;
    uint32_t count;
};

// Sorts runs by their keys, a byte at a time (a radix sort: several times faster here than a
// comparison sort).
void sortRuns(std::vector<Run> &runs) {
    std::vector<Run> spare(runs.size());
    for (int shift = 0; shift < 24; shift += 8) {
        std::array<size_t, 257> start{};
        for (const Run &r : runs)
            ++start[((r.key >> shift) & 0xff) + 1];
        for (size_t i = 1; i < start.size(); ++i)
            start[i] += start[i - 1];
        for (const Run &r : runs)
            spare[start[(r.key >> shift) & 0xff]++] = r;
        runs.swap(spare);
    }
}

std::vector<Colour> distinctColours(const QImage &rgb) {
    // Pictures drawn rather than photographed hold long runs of one colour: counting them as
    // runs first leaves far fewer to sort.
    std::vector<Run> runs;
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar *px = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x, px += 3) {
            const uint32_t key = uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2];
            if (!runs.empty() && runs.back().key == key)
                ++runs.back().count;
            else
                runs.push_back({key, 1});
        }
    }
    sortRuns(runs);
    std::vector<Colour> colours;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (i > 0 && runs[i].key == runs[i - 1].key) {
            colours.back().count += runs[i].count;
        } else {
            const uint32_t k = runs[i].key;
            colours.push_back({{uint8_t(k >> 16), uint8_t(k >> 8), uint8_t(k)}, runs[i].count});
        }
    }
    return colours;
}

struct Box {
    size_t begin, end; // its colours
    Sums sums{};
    int low[3] = {0, 0, 0}, high[3] = {255, 255, 255}; // bounds of its colours, maybe loose
    // The best cut, found once: colours with channel[axis] <= at go to the first part.
    int axis = -1;
    int at = 0;
    Sums first{};
    double gain = 0; // how much the cut lowers the squared error
};

// Finds the cut of the box that lowers its squared error most, over every channel and place.
void planCut(Box &box, const std::vector<Colour> &colours) {
    // Only the box's range of each channel is cleared and swept: boxes soon span a few levels.
    std::array<std::array<Sums, 256>, 3> bins;
    for (int a = 0; a < 3; ++a)
        std::fill(bins[a].begin() + box.low[a], bins[a].begin() + box.high[a] + 1, Sums{});
    for (size_t i = box.begin; i < box.end; ++i) {
        for (int a = 0; a < 3; ++a)
            bins[a][colours[i].channel[a]].add(colours[i]);
    }
    const double whole = box.sums.weightedMeanSquare();
    box.gain = 0;
    box.axis = -1;
    for (int a = 0; a < 3; ++a) {
        Sums first{};
        for (int v = box.low[a]; v < box.high[a]; ++v) {
            if (bins[a][v].weight == 0)
                continue;
            first.add(bins[a][v]);
            if (first.weight == box.sums.weight)
                break;
            const double gain =
                first.weightedMeanSquare() + box.sums.minus(first).weightedMeanSquare() - whole;
            if (gain > box.gain) {
                box.gain = gain;
                box.axis = a;
                box.at = v;
                box.first = first;
            }
        }
    }
}

std::vector<Box> medianCut(std::vector<Colour> &colours, int size) {
    std::vector<Box> boxes(1);
    boxes[0].begin = 0;
    boxes[0].end = colours.size();
    for (const Colour &c : colours)
        boxes[0].sums.add(c);
    planCut(boxes[0], colours);
    while (int(boxes.size()) < size) {
        const auto worst = std::max_element(
            boxes.begin(), boxes.end(), [](const Box &a, const Box &b) { return a.gain < b.gain; });
        if (worst->axis < 0)
            break; // no box can be cut further
        Box &box = *worst;
        const int axis = box.axis, at = box.at;
        const auto middle =
            std::partition(colours.begin() + box.begin, colours.begin() + box.end,
                           [axis, at](const Colour &c) { return c.channel[axis] <= at; });
        Box second = box;
        second.begin = size_t(middle - colours.begin());
        second.sums = box.sums.minus(box.first);
        second.low[axis] = at + 1;
        box.end = second.begin;
        box.sums = box.first;
        box.high[axis] = at;
        planCut(box, colours);
        planCut(second, colours);
        boxes.push_back(second); // invalidates box
    }
    return boxes;
}

// Lloyd's passes: each entry moves to the mean of the colours nearest to it.
void refine(std::vector<QRgb> &palette, const std::vector<Colour> &colours, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        const NearestColour nearest(palette);
        std::vector<Sums> clusters(palette.size());
        for (const Colour &c : colours)
            clusters[size_t(nearest.find(c.channel[0], c.channel[1], c.channel[2]))].add(c);
        bool moved = false;
        for (size_t i = 0; i < palette.size(); ++i) {
            if (clusters[i].weight == 0)
                continue;
            const QRgb mean = clusters[i].mean();
            moved = moved || mean != palette[i];
            palette[i] = mean;
        }
        if (!moved)
            break;
    }
}
} // namespace

std::vector<QRgb> ChoosePalette(const QImage &image, int size) {
    if (image.isNull())
        return {};
    size = std::clamp(size, 1, 256);
    std::vector<Colour> colours = distinctColours(image.convertToFormat(QImage::Format_RGB888));
    std::vector<QRgb> palette;
    if (colours.size() <= size_t(size)) {
        for (const Colour &c : colours)
            palette.push_back(qRgb(c.channel[0], c.channel[1], c.channel[2]));
        return palette;
    }
    for (const Box &box : medianCut(colours, size))
        palette.push_back(box.sums.mean());
    refine(palette, colours, RefinePasses);
    return palette;
}
