// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_hints.h"

#include <cmath>

namespace exercises {

namespace {

// The typed numbers are read from decimal texts: equal up to the rounding of a double.
bool same(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
}

double hundredth(double x) { return std::round(x * 100) / 100; }

double radicand(const BlankAnswer &b) { return b.ofDifference ? b.first - b.second : b.first + b.second; }

// The sum of the squares where their difference is asked for, or the root of that sum.
bool sumForDifference(const BlankAnswer &b)
{
    const double sum = b.first + b.second;
    if (b.asks == BlankAnswer::Asks::Difference)
        return same(b.typed, sum);
    return b.asks == BlankAnswer::Asks::Root && b.ofDifference &&
           (same(b.typed, std::sqrt(sum)) || same(b.typed, hundredth(std::sqrt(sum))));
}

// The square itself where its root is asked for; also as a short blank keeps it, cut after its
// units or its tenths ("53.29" kept as "53." or "7.84" as "7.8"), when that is far above the root.
bool squareForRoot(const BlankAnswer &b)
{
    if (b.asks != BlankAnswer::Asks::Root)
        return false;
    const double square = radicand(b);
    if (same(b.typed, square))
        return true;
    const bool cut = same(b.typed, std::trunc(square)) || same(b.typed, std::trunc(square * 10) / 10);
    return cut && b.typed >= 2 * b.expected;
}

// A root to round to the hundredth, written with more or fewer decimals or rounded the wrong way.
bool rootNotRounded(const BlankAnswer &b)
{
    if (b.asks != BlankAnswer::Asks::Root || !b.rounded || !(radicand(b) > 0))
        return false;
    return std::fabs(b.typed - std::sqrt(radicand(b))) < 0.05;
}

struct HintPattern {
    bool (*fits)(const BlankAnswer &);
    const QString &hint;
};

const HintPattern kPatterns[] = {
    {sumForDifference, kHintSubtract},
    {squareForRoot, kHintTakeTheRoot},
    {rootNotRounded, kHintRound},
};

} // namespace

QString hintFor(const std::vector<BlankAnswer> &blanks)
{
    for (const BlankAnswer &b : blanks) {
        if (same(b.typed, b.expected))
            continue;
        for (const HintPattern &p : kPatterns)
            if (p.fits(b))
                return p.hint;
    }
    return {};
}

QString withHint(const QString &message, const QString &hint)
{
    return hint.isEmpty() ? message : message + QStringLiteral("\n") + hint;
}

} // namespace exercises
