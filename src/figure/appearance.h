// SPDX-License-Identifier: GPL-3.0-or-later
// How one object of the plane figure is drawn: the appearance words of the figure language as flags.
// The reader and the run-time lines set it; the view only reads it.
#pragma once

namespace pytha::figure {

enum class Colour { Default, Red, Green, Blue, Yellow, Sky, Pink, Black };
enum class Mark { Default, Thin, Thick, None };
enum class Fill { None, OwnColour, Background };

struct Appearance {
    Colour colour = Colour::Default;
    bool hidden = false;          // "non dessiné": not drawn, still computed
    bool nameHidden = false;      // "nom non dessiné"
    bool nameAbove = false;       // "nom au-dessus"
    bool nameLeft = false;        // "nom à gauche"
    bool nameRight = false;       // "nom à droite"
    Mark mark = Mark::Default;    // "marque fine" / "marque épaisse" / "marque non dessinée"
    bool dashed = false;          // "tireté"
    Fill fill = Fill::None;       // "rempli avec la couleur du bord" / "... du fond"
    bool hatching = false;        // "hachures diagonales"
    bool hatchingInverse = false; // "hachures diagonales inverses"
    bool grid = false;            // "avec quadrillage" (the frame)
    bool opaque = false;          // "opaque" (solids of the space figure; kept, unused in the plane)
    bool notGraduated = false;    // "non gradué" (axes)

    bool operator==(const Appearance &) const = default;
};

} // namespace pytha::figure
