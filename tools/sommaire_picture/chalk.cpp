// SPDX-License-Identifier: GPL-3.0-or-later
// The powdery look of chalk on a slate.

#include <algorithm>
#include <vector>

#include "scene.h"

namespace sommaire {

// Weathers and softens a picture layer, pixel by pixel. The grain works in place on premultiplied
// pixels, multiplying a coarse, interpolated random field by fine per-pixel noise and scaling
// colour and alpha by that one factor. The blur leaves its argument alone and returns a new image,
// built by a horizontal pass followed by a vertical one. The two share no state and can be used
// separately.
void applyChalkGrain(QImage& layer, Random& random)
{
    Q_ASSERT(layer.format() == QImage::Format_ARGB32_Premultiplied);
    const int w = layer.width();
    const int h = layer.height();

    // Coarse variation: some places got more chalk than others.
    const int cell = 4;
    // Interpolation reads cell x0 + 1, hence two spare cells: for w = 8, x0 reaches 1 and index 2
    // is read out of 4.
    const int gw = w / cell + 2;
    const int gh = h / cell + 2;
    std::vector<double> coarse(std::size_t(gw) * gh);
    for (double& v : coarse)
        v = random.uniform(0.62, 1.0);

    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        const double gy = double(y) / cell;
        const int y0 = int(gy);
        const double fy = gy - y0;
        for (int x = 0; x < w; ++x) {
            // Drawn before the transparency test, so the random sequence depends on the layer's
            // size and not on what is drawn in it.
            const double fine = random.next();
            if (qAlpha(line[x]) == 0)
                continue;
            const double gx = double(x) / cell;
            const int x0 = int(gx);
            const double fx = gx - x0;
            const auto at = [&](int cx, int cy) { return coarse[std::size_t(cy) * gw + cx]; };
            const double smooth = (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy)
                                + (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
            // Fine grain, with small holes where the chalk skipped the slate.
            const double grain = fine < 0.1 ? 0.2 : 0.6 + 0.4 * (fine - 0.1) / 0.9;
            const double f = std::clamp(smooth * grain, 0.0, 1.0);
            const QRgb c = line[x];
            // Alpha shrinks with the colours, keeping each colour at or below alpha as the
            // premultiplied format requires.
            line[x] = qRgba(int(qRed(c) * f), int(qGreen(c) * f), int(qBlue(c) * f), int(qAlpha(c) * f));
        }
    }
}

// Averaging rows and then columns equals averaging a whole square, at a cost per pixel that grows
// with the radius instead of its square.
QImage boxBlur(const QImage& image, int radius)
{
    QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage tmp(src.size(), QImage::Format_ARGB32_Premultiplied);
    const int w = src.width();
    const int h = src.height();
    const int span = 2 * radius + 1;

    auto pass = [&](const QImage& from, QImage& to, bool horizontal) {
        const int n = horizontal ? w : h;
        const int m = horizontal ? h : w;
        for (int j = 0; j < m; ++j) {
            for (int i = 0; i < n; ++i) {
                int sum[4] = {0, 0, 0, 0};
                for (int k = -radius; k <= radius; ++k) {
                    // Past the border the edge pixel is repeated, so dividing by the full span
                    // stays right and the edges do not darken.
                    const int ii = std::clamp(i + k, 0, n - 1);
                    const QRgb c = horizontal
                        ? reinterpret_cast<const QRgb*>(from.constScanLine(j))[ii]
                        : reinterpret_cast<const QRgb*>(from.constScanLine(ii))[j];
                    sum[0] += qRed(c);
                    sum[1] += qGreen(c);
                    sum[2] += qBlue(c);
                    sum[3] += qAlpha(c);
                }
                const QRgb out = qRgba(sum[0] / span, sum[1] / span, sum[2] / span, sum[3] / span);
                if (horizontal)
                    reinterpret_cast<QRgb*>(to.scanLine(j))[i] = out;
                else
                    reinterpret_cast<QRgb*>(to.scanLine(i))[j] = out;
            }
        }
    };
    pass(src, tmp, true);
    QImage out(src.size(), QImage::Format_ARGB32_Premultiplied);
    pass(tmp, out, false);
    return out;
}

} // namespace sommaire
