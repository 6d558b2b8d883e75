// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout_bound.h"

#include <algorithm>

namespace rtf {

// The text is walked once, byte by byte, adding average widths to simulate line filling. `bounded`
// is emptied before `document` is read, so they must be two objects.
bool boundForLayout(const Document &document, const LayoutBounds &bounds,
                    const std::function<LetterSize(const CharFormat &)> &sizeOf, Document &bounded)
{
    bounded = Document{};
    bounded.complete = document.complete;
    double height = 0;
    long characters = 0;
    for (const Paragraph &paragraph : document.paragraphs) {
        Paragraph &kept = bounded.paragraphs.emplace_back();
        kept.align = paragraph.align;
        double lineWidth = 0;
        double lineSpacing = 0;
        bool lineOpen = false; // something is on the line being filled
        int wordLength = 0;
        // Starts a line: false when it would pass the height bound.
        const auto openLine = [&] {
            // Only the start of a line is tested against the height: closeLine adds the line's
            // spacing once it is finished.
            lineOpen = true;
            return height + lineSpacing <= bounds.maxHeight;
        };
        const auto closeLine = [&] {
            height += lineSpacing;
            lineWidth = 0;
            lineOpen = false;
        };
        // What is kept ends here: the paragraph's runs so far, and `shown` of the current one.
        const auto cutHere = [&](std::string &&shown, const CharFormat &format) {
            if (!shown.empty())
                kept.runs.push_back(Run{std::move(shown), format});
            // A paragraph with nothing kept is removed, so the cut leaves no empty line at the
            // end.
            if (kept.runs.empty())
                bounded.paragraphs.pop_back();
            return true;
        };
        for (const Run &run : paragraph.runs) {
            const LetterSize size = sizeOf(run.format);
            lineSpacing = std::max(lineSpacing, size.lineSpacing);
            const std::string &text = run.text;
            std::string shown;
            shown.reserve(text.size());
            for (std::size_t i = 0; i < text.size(); ++i) {
                const auto byte = static_cast<unsigned char>(text[i]);
                // Continuation bytes are copied without being counted or measured, so limits, cuts
                // and inserted breaks fall between whole UTF-8 characters.
                if ((byte & 0xC0) == 0x80) {
                    shown += text[i]; // inside a character
                    continue;
                }
                if (++characters > bounds.maxCharacters)
                    return cutHere(std::move(shown), run.format);
                const bool lineBreak = text.compare(i, 3, "\xE2\x80\xA8") == 0; // U+2028
                if (lineBreak) {
                    // A break on an unopened line opens it first, so that an empty line also costs
                    // its height.
                    if (!lineOpen && !openLine())
                        return cutHere(std::move(shown), run.format);
                    closeLine();
                } else {
                    const double width = byte == '\t' ? bounds.tabWidth : size.width;
                    // With a 240 line and letters 7 wide, 34 letters take 238 and the 35th starts
                    // a new line. A character wider than the line still gets one to itself, since
                    // an unopened line is not closed here.
                    if (lineOpen && lineWidth + width > bounds.lineWidth)
                        closeLine();
                    if (!lineOpen && !openLine())
                        return cutHere(std::move(shown), run.format);
                    lineWidth += width;
                }
                if (byte == ' ' || byte == '\t' || lineBreak || text.compare(i, 3, "\xE2\x80\x8B") == 0) {
                    // A space, tab, line break or existing U+200B already lets the line break, so
                    // the count restarts. With a bound of 32, the 33rd letter gets a U+200B before
                    // it and counts as 1.
                    wordLength = 0;
                } else if (++wordLength > bounds.maxWordLength) {
                    shown += "\xE2\x80\x8B"; // U+200B, where a line may break
                    wordLength = 1;
                }
                shown += text[i];
            }
            kept.runs.push_back(Run{std::move(shown), run.format});
        }
        // The paragraph's last line, empty when nothing follows its last break.
        if (!lineOpen) {
            // A paragraph without runs has no spacing yet, so it takes that of the default format.
            if (lineSpacing == 0)
                lineSpacing = sizeOf(CharFormat{}).lineSpacing;
            if (!openLine())
                return cutHere(std::string(), CharFormat{});
        }
        closeLine();
    }
    return false;
}

} // namespace rtf
