// SPDX-License-Identifier: GPL-3.0-or-later
// A small reader of RTF, enough for the lesson texts: groups, font and colour tables, bold,
// italic, underline, sizes, paragraphs and their alignment, \'hh and \u escapes, tabs and line
// breaks; every other control word and destination is skipped. The document ends with the brace
// that closes its first group. Plain C++ with no Qt, so it can be fuzzed: any byte sequence gives
// a document in time linear in its length.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rtf {

enum class Align { Left, Center, Right, Justify };

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour &, const Colour &) = default;
};

struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;          // \fs, in half points (kHalfPointsMin..kHalfPointsMax)
    std::string fontName;         // from \fonttbl, empty when the text names no known font
    std::optional<Colour> colour; // from \colortbl, empty for the automatic colour
    friend bool operator==(const CharFormat &, const CharFormat &) = default;
};

// The sizes a lesson text uses, 6 to 48 points: a larger or smaller \fs takes the nearest bound,
// so that no text asks the pane for letters a screen high.
inline constexpr int kHalfPointsMin = 12;
inline constexpr int kHalfPointsMax = 96;

// A stretch of text in one format. Text is UTF-8; a tab is '\t' and a line break inside a
// paragraph (\line) is U+2028. It never holds '\n' or other control characters.
struct Run {
    std::string text;
    CharFormat format;
};

struct Paragraph {
    Align align = Align::Left;
    std::vector<Run> runs;
    std::string text() const;
};

struct Document {
    std::vector<Paragraph> paragraphs;
    // False when the input ends inside a group: the end of the text is missing (a file cut
    // short). The paragraphs then hold what was read up to there.
    bool complete = true;
    // The paragraphs' texts joined by '\n' (for tests and diagnostics).
    std::string plainText() const;
};

Document read(std::string_view rtf);

// True when the bytes start as an RTF file does: "{\rtf". Anything else (plain text, another
// format, an empty file) is not a lesson text.
bool startsAsRtf(std::string_view bytes);

} // namespace rtf
