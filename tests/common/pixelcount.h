// Counting a picture's pixels: how many are drawn on the white background, and how many of
// those carry a colour rather than a grey.
#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>

namespace sp::test {

struct TPixelCount {
    int Drawn = 0;    ///< not white
    int Coloured = 0; ///< red, green and blue more than a rounding step apart
};

inline TPixelCount CountPixels(const QImage &image)
{
    // Antialiasing a grey over white keeps the channels equal; a little slack for rounding.
    constexpr int kGreySpread = 8;
    TPixelCount count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int high = std::max({c.red(), c.green(), c.blue()});
            const int low = std::min({c.red(), c.green(), c.blue()});
            count.Drawn += low < 255;
            count.Coloured += high - low > kGreySpread;
        }
    }
    return count;
}

} // namespace sp::test
