// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_layout.h"

#include <cmath>

namespace {
// Computes load rectangles in float twips and rounds each result to the nearest integer, halves
// away from zero.
int toTwips(float value)
{
    return static_cast<int>(std::lround(value));
}
}

TwipsRect windowLoadLayout(TwipsSize screen)
{
    const float width = float(screen.width);
    const float height = float(screen.height);
    return {toTwips((float(screen.width) - width) / 2.0f), toTwips((float(screen.height) - height) / 2.0f),
            toTwips(width), toTwips(height)};
}

TwipsRect figureLoadLayout(TwipsSize screen, float k, int designTop)
{
    const float screenWidth = float(screen.width);
    const float width = k * screenWidth;
    const float height = float(screen.height);
    const float left = (1.0f - k) * screenWidth;
    // With a screen 20000 wide and k = 0.75, the width is 15000 and the left 5000, so the figure
    // ends at the right edge.
    return {toTwips(left), designTop, toTwips(width), toTwips(height)};
}
