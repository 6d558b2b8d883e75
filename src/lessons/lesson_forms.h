// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons' entry point for the program: registers pyth1, pyth2, pyth3, rpyt1 and rpyth2.
#pragma once

void registerLessonForms();
