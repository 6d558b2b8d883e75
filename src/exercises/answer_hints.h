// SPDX-License-Identifier: GPL-3.0-or-later
// The hints for the commonest mistakes in the exercises' number blanks: one table of patterns
// (a sum written where a difference is asked for, a square where its root is, a root not rounded
// as asked), each with the short line the message box adds under its message.
#pragma once

#include <QString>

#include <vector>

namespace exercises {

// One number blank as the hints see it: what the pupil wrote, what the blank asks for, and the
// numbers its answer is made from.
struct BlankAnswer {
    enum class Asks {
        Sum,        // first + second (two squares)
        Difference, // first - second
        Root,       // the square root of first + second, or of first - second when `ofDifference`
    };
    double typed = 0;
    double expected = 0;
    Asks asks = Asks::Sum;
    double first = 0;
    double second = 0;
    bool ofDifference = false;
    bool rounded = false; // Root: the root rounded to the hundredth
};

// The hints' lines, in the order the patterns are tried.
inline const QString kHintSubtract = QStringLiteral("Pour un côté de l'angle droit, on soustrait les carrés.");
inline const QString kHintTakeTheRoot = QStringLiteral("Il reste à prendre la racine carrée.");
inline const QString kHintRound = QStringLiteral("Arrondis au centième : deux chiffres après la virgule.");

// The hint of the first pattern that one of the wrong blanks fits, in the order given; "" when
// none fits (a right blank never has one).
QString hintFor(const std::vector<BlankAnswer> &blanks);

// The message with its hint on the line under it, or the message alone.
QString withHint(const QString &message, const QString &hint);

} // namespace exercises
