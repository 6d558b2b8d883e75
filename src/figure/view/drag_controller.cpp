// SPDX-License-Identifier: GPL-3.0-or-later
#include "drag_controller.h"

#include <variant>

using namespace pytha::figure;

void DragController::begin(std::string name, Point grab)
{
    active_ = true;
    movedOnce_ = false;
    name_ = std::move(name);
    grab_ = grab;
}

bool DragController::moveTo(Figure &figure, Point target)
{
    if (!active_)
        return false;
    const int index = figure.find(name_);
    if (index < 0 || !figure.isPupilMovable(index))
        return false;
    // movedOnce_ stays true once a step has succeeded, even if the last step of the move changes
    // nothing; end() reports it.
    const bool moved = figure.moveFreePoint(index, target).moved;
    movedOnce_ = movedOnce_ || moved;
    return moved;
}

bool DragController::follow(Figure &figure, Point pointer)
{
    // The offset keeps the point from jumping under the pointer: taken at 3.2 while the point is
    // at 3, grab_ is -0.2, and a pointer at 4.2 then asks for 4.
    return moveTo(figure, {pointer.x + grab_.x, pointer.y + grab_.y});
}

bool DragController::nudge(Figure &figure, Point delta)
{
    const int index = figure.find(name_);
    if (index < 0)
        return false;
    const Point *p = std::get_if<Point>(&figure.objects()[static_cast<std::size_t>(index)].value);
    if (!p)
        return false;
    return moveTo(figure, {p->x + delta.x, p->y + delta.y});
}

bool DragController::end()
{
    // Without a begin() the answer is false, so a second end() reports nothing.
    const bool moved = active_ && movedOnce_;
    active_ = false;
    movedOnce_ = false;
    return moved;
}
