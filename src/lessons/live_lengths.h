// SPDX-License-Identifier: GPL-3.0-or-later
// The live lengths of the statement lessons (pyth2, rpyth2): after every move of the triangle
// ABC, seven boxes show BC, BA, AC, their squares and BA² + AC², in the two-decimal display.
#pragma once

#include <array>

class FigureControl;
class TextBox;

struct TriangleSides {
    double BC = 0;
    double BA = 0;
    double AC = 0;
};

// Reads the figure's length objects e (BC), f (BA) and g (AC), in this order.
TriangleSides readTriangleSides(FigureControl *figure);

// Writes the seven boxes 0 to 6: "BC = ", "BA = ", "AC = ", "BA² = ", "AC² = ", "BC² = " and
// "BA² + AC² = ", each followed by its value in the two-decimal display (so two blanks follow
// "=" for a positive value). Squares and the sum come from the unrounded lengths.
void writeTriangleSides(const std::array<TextBox *, 7> &boxes, const TriangleSides &sides);
