// SPDX-License-Identifier: GPL-3.0-or-later
// Every form of the course that this build holds, registered in one call: the program, the
// benchmarks and the course-wide tests open the same set of windows.
#pragma once

// Registers the table of contents' forms of every form module built into the program (the
// lessons, the construction exercises, the other exercises). The shell's own windows are
// registered by the application set-up.
void registerCourseForms();
