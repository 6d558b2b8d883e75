// SPDX-License-Identifier: GPL-3.0-or-later
#include "live_lengths.h"

#include "figure_control.h"
#include "lesson_controls.h"
#include "text/two_decimals.h"

namespace {
// The prefix must be decoded as UTF-8: "²" takes two bytes there and would show as two wrong
// characters in Latin-1.
QString shown(const char *prefix, double value)
{
    return QString::fromUtf8(prefix) + QString::fromStdString(text::twoDecimals(value));
}
}

// A length the figure cannot give also arrives as 0, so 0 alone does not prove that two points
// coincide.
TriangleSides readTriangleSides(FigureControl *figure)
{
    TriangleSides sides;
    sides.BC = figure->ObjectValue(QStringLiteral("e"), 0);
    sides.BA = figure->ObjectValue(QStringLiteral("f"), 0);
    sides.AC = figure->ObjectValue(QStringLiteral("g"), 0);
    return sides;
}

void writeTriangleSides(const std::array<TextBox *, 7> &boxes, const TriangleSides &s)
{
    boxes[0]->setText(shown("BC = ", s.BC));
    boxes[1]->setText(shown("BA = ", s.BA));
    boxes[2]->setText(shown("AC = ", s.AC));
    // With BA = AC = 1.41421, the squares show 2.00 and their sum 4.00; squaring the displayed
    // 1.41 would give 1.99 and 3.98.
    boxes[3]->setText(shown("BA² = ", s.BA * s.BA));
    boxes[4]->setText(shown("AC² = ", s.AC * s.AC));
    boxes[5]->setText(shown("BC² = ", s.BC * s.BC));
    boxes[6]->setText(shown("BA² + AC² = ", s.AC * s.AC + s.BA * s.BA));
}
