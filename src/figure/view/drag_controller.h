// SPDX-License-Identifier: GPL-3.0-or-later
// One move of a free point by the pupil, with the mouse or the arrow keys: which point moves, the
// offset between the pointer and the point, and whether anything moved (for the end-of-move event).
// It changes only the model; the widget raises the events and repaints.
#pragma once

#include "figure/figure.h"

#include <string>

class DragController {
public:
    // Starts moving the point `name`; `grab` is the point's place minus the pointer's (units).
    void begin(std::string name, pytha::figure::Point grab = {});
    bool active() const { return active_; }
    const std::string &name() const { return name_; }

    // Moves the point so that it follows the pointer at `pointer` (units): a free point goes there,
    // a whole-coordinate point to the nearest whole coordinates, a point on a line or a circle to
    // the projection. True when the figure changed (one step of the move).
    bool follow(pytha::figure::Figure &figure, pytha::figure::Point pointer);
    // Moves the point by `delta` (units) from where it stands; same rules.
    bool nudge(pytha::figure::Figure &figure, pytha::figure::Point delta);

    // Ends the move; true when the point moved at least once during it.
    bool end();

private:
    bool moveTo(pytha::figure::Figure &figure, pytha::figure::Point target);

    bool active_ = false;
    bool movedOnce_ = false;
    std::string name_;
    pytha::figure::Point grab_;
};
