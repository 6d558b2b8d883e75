// SPDX-License-Identifier: GPL-3.0-or-later
// Constructions the pupil makes with the figure's own tools and dialogs, shared by the view tests:
// the perpendicular to a line through a point, the circle of given centre and radius.
#pragma once

#include "view_test_support.h"

#include <QtTest>

inline void perpendicularAt(GP0Ctl &f, const QString &line, const QString &at)
{
    QVERIFY(useTool(f, "2-2-1-3", [&](QDialog *d) {
        choose(d, "choice1", line);
        choose(d, "choice2", at);
        pressOk(d);
    }));
}

inline void circleAt(GP0Ctl &f, const QString &centre, const QString &radius)
{
    QVERIFY(useTool(f, "2-2-4-1", [&](QDialog *d) {
        choose(d, "choice1", centre);
        type(d, "radius", radius);
        pressOk(d);
    }));
}
