// SPDX-License-Identifier: GPL-3.0-or-later
// The operations of an exercise's construction test, each one step that cannot end the test
// badly: an operation of the figure component that fails (throws) is told as a test that does
// not hold, with the code that means so for that kind of test, never as a pass and never with a
// code left over from an earlier click.
#pragma once

#include <QString>

class FigureControl;

namespace exercises {

// The codes the exercises tell apart (RunTest's own).
inline constexpr int kHolds = 0;
inline constexpr int kMissing = 51;  // an object named in the line does not exist
inline constexpr int kNotTrue = 52;  // the statement is false
inline constexpr int kNotOfKind = 56; // the object is not of the kind named

// RunTest of `line`; `failureCode` when the operation fails.
int testStep(FigureControl *figure, const QString &line, int failureCode);

// DefineObject of `line`; false when the operation fails (the object may then be stale, so the
// test that reads it must not be trusted).
bool defineStep(FigureControl *figure, const QString &line);

// ExecuteCommand of `line`; a failure is skipped (false).
bool commandStep(FigureControl *figure, const QString &line);

} // namespace exercises
