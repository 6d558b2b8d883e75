// SPDX-License-Identifier: GPL-3.0-or-later
// How much of a document a text view lays out, whatever the document: its beginning, as high as
// a bound in a line of a given width and no longer than a number of characters, with a break
// opportunity (U+200B, zero width) inside every word longer than a bound. Plain C++: the view
// says how large each format's letters are, so the rule can be tested and fuzzed without fonts.
#pragma once

#include "rtf_reader.h"

#include <functional>

namespace rtf {

struct LetterSize {
    double width = 1;       // a letter's average advance
    double lineSpacing = 1; // from one line to the next
};

struct LayoutBounds {
    double lineWidth = 240;
    double maxHeight = 40'000;
    long maxCharacters = 100'000;
    double tabWidth = 80;
    int maxWordLength = 32;
};

// Fills `bounded` with the part of `document` that is laid out and returns true when that is
// not the whole of it. The height is estimated line by line from the letters' average sizes,
// each line full (words longer than a line are broken), each as high as the largest letters of
// its paragraph so far.
bool boundForLayout(const Document &document, const LayoutBounds &bounds,
                    const std::function<LetterSize(const CharFormat &)> &sizeOf, Document &bounded);

} // namespace rtf
