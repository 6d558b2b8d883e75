// SPDX-License-Identifier: GPL-3.0-or-later
// The other exercises' forms: ex31, ex32 (is it right-angled), ex33 (the cuboid's diagonal) and
// ex34 (twelve triangles to recognise), registered by name in the form registry.
#pragma once

void registerOtherExerciseForms();
