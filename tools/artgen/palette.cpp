/*
 * Median-cut colour reduction. Pixels not in `exact` are gathered into one vector, and each box is
 * an iterator range into it. Sorting a box therefore reorders only its own slice, and splitting
 * copies nothing. The box whose widest channel spread is largest is sorted on that channel and cut
 * at its median. Each box's average becomes a palette entry. Every non-reserved pixel is then
 * replaced by its nearest entry, with the lookup cached per distinct colour.
 */
#include "palette.h"

#include <algorithm>
#include <array>
#include <map>

namespace artgen {

namespace {

using Channels = std::array<int, 3>;

Channels channels(QRgb c)
{
    return { qRed(c), qGreen(c), qBlue(c) };
}

// A run of pixels, sorted and split until each run is one colour of the palette.
struct Box {
    std::vector<QRgb>::iterator begin;
    std::vector<QRgb>::iterator end;

    // The channel with the widest spread, and that spread.
    std::pair<int, int> widestChannel() const
    {
        // Starting from the opposite extremes lets the first pixel set both low and high.
        Channels low { 255, 255, 255 };
        Channels high { 0, 0, 0 };
        for (auto pixel = begin; pixel != end; ++pixel) {
            const Channels c = channels(*pixel);
            for (int i = 0; i < 3; ++i) {
                low[i] = std::min(low[i], c[i]);
                high[i] = std::max(high[i], c[i]);
            }
        }
        int widest = 0;
        for (int i = 1; i < 3; ++i) {
            // On equal spreads the lower channel wins, red before green before blue.
            if (high[i] - low[i] > high[widest] - low[widest])
                widest = i;
        }
        return { widest, high[widest] - low[widest] };
    }

    QRgb average() const
    {
        Channels sum {};
        for (auto pixel = begin; pixel != end; ++pixel) {
            const Channels c = channels(*pixel);
            for (int i = 0; i < 3; ++i)
                sum[i] += c[i];
        }
        const auto count = static_cast<int>(end - begin);
        // Adding half the count rounds to the nearest value instead of down; for example, three
        // pixels summing 8 give (8 + 1) / 3 = 3.
        return qRgb((sum[0] + count / 2) / count, (sum[1] + count / 2) / count, (sum[2] + count / 2) / count);
    }
};

// Splits the box with the widest spread at its median until there are
// `colours` boxes or no box holds two colours.
std::vector<Box> medianCut(std::vector<QRgb>& pixels, int colours)
{
    std::vector<Box> boxes { { pixels.begin(), pixels.end() } };
    while (static_cast<int>(boxes.size()) < colours) {
        auto widest = std::max_element(boxes.begin(), boxes.end(),
            [](const Box& a, const Box& b) { return a.widestChannel().second < b.widestChannel().second; });
        const auto [channel, spread] = widest->widestChannel();
        // If even the widest box has zero spread, every box is a single colour, and further cuts
        // would only duplicate palette entries.
        if (spread == 0)
            break;
        std::sort(widest->begin, widest->end, [channel](QRgb a, QRgb b) {
            const int ca = channels(a)[channel];
            const int cb = channels(b)[channel];
            // Breaking ties on the whole QRgb fixes the order among pixels with equal channel
            // values, which std::sort alone would leave open. This makes the output the same on
            // every run.
            return ca != cb ? ca < cb : a < b;
        });
        // Cuts at half the pixel count, so five pixels split into 2 and 3. A positive spread means
        // at least two pixels, so both halves are non-empty.
        const auto middle = widest->begin + (widest->end - widest->begin) / 2;
        const Box upper { middle, widest->end };
        widest->end = middle;
        boxes.push_back(upper);
    }
    return boxes;
}

int distance(QRgb a, QRgb b)
{
    const Channels ca = channels(a);
    const Channels cb = channels(b);
    int sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += (ca[i] - cb[i]) * (ca[i] - cb[i]);
    return sum;
}

QRgb nearest(QRgb colour, const std::vector<QRgb>& palette)
{
    return *std::min_element(palette.begin(), palette.end(),
        [colour](QRgb a, QRgb b) { return distance(colour, a) < distance(colour, b); });
}

}

QImage reduceColours(const QImage& image, int colours, const std::vector<QRgb>& exact)
{
    QImage reduced = image.convertToFormat(QImage::Format_RGB32);
    // The pixel's alpha is forced to full before the search, so only opaque entries in `exact` can
    // ever match.
    const auto isExact = [&exact](QRgb c) { return std::find(exact.begin(), exact.end(), c | 0xff000000u) != exact.end(); };

    std::vector<QRgb> pixels;
    for (int y = 0; y < reduced.height(); ++y) {
        for (int x = 0; x < reduced.width(); ++x) {
            if (!isExact(reduced.pixel(x, y)))
                pixels.push_back(reduced.pixel(x, y));
        }
    }
    std::vector<QRgb> palette;
    // Reserved colours come out of the budget; for example, 256 colours with two exact ones leaves
    // at most 254 boxes.
    for (const Box& box : medianCut(pixels, colours - static_cast<int>(exact.size()))) {
        QRgb colour = box.average();
        // An average may land on a reserved colour; one step of blue off it
        // looks the same and keeps the reserved colour where it belongs.
        if (isExact(colour))
            colour = qRgb(qRed(colour), qGreen(colour), qBlue(colour) ^ 1);
        palette.push_back(colour);
    }

    std::map<QRgb, QRgb> mapped;
    for (int y = 0; y < reduced.height(); ++y) {
        for (int x = 0; x < reduced.width(); ++x) {
            const QRgb colour = reduced.pixel(x, y);
            if (isExact(colour))
                continue;
            // Each distinct colour searches the palette once; later pixels of that colour reuse
            // the stored result.
            auto [entry, added] = mapped.try_emplace(colour, 0);
            if (added)
                entry->second = nearest(colour, palette);
            reduced.setPixel(x, y, entry->second);
        }
    }
    return reduced;
}

}
