// SPDX-License-Identifier: GPL-3.0-or-later
// The short French help of the plane component (menu "Aide"), in words a pupil of 12 understands.
#pragma once

#include <QString>

QString figureHelpText();

// Its sentence on exact lengths: made with a circle, never by dragging a point until it looks right.
QString helpExactLengthSentence();
