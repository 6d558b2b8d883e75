// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson texts that ask the pane for much layout: huge fonts, one endless word, a text taller than
// any lesson, a file of opening braces. Shared by the pane's tests, which check what it shows, and
// the benchmarks, which check how long it takes (bench/shell_lesson_pane_bench.cpp).
#pragma once

#include <QByteArray>

namespace lesson_text_cases {

inline QByteArray header(int halfPoints)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\fs" + QByteArray::number(halfPoints) + ' ';
}

// "Pythagore Pythagore ..." at the given size, about `bytes` long in all.
inline QByteArray words(int halfPoints, int bytes)
{
    QByteArray text = header(halfPoints);
    while (text.size() + 11 <= bytes)
        text += "Pythagore ";
    return text + '}';
}

// One word of `bytes` letters or so, with no blank anywhere.
inline QByteArray longWord(int halfPoints, int bytes)
{
    QByteArray text = header(halfPoints);
    const QByteArray letters = "Pythagore";
    while (text.size() < bytes - 1)
        text += letters[text.size() % letters.size()];
    return text + '}';
}

// An RTF header and `count` opening braces: groups never closed, with nothing in them.
inline QByteArray openBraces(int count)
{
    return "{\\rtf1" + QByteArray(count, '{');
}

} // namespace lesson_text_cases
