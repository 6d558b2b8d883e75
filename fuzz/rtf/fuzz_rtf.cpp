// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the RTF reader and checks what every document must satisfy:
// valid UTF-8 text without control characters or noncharacters, sizes within bounds, no empty
// runs. Then bounds the document as the lesson pane does, with small bounds so that they are
// reached, and checks that what is kept is the document's beginning, with no word longer than
// the bound and no more characters than the bound.
#include "layout_bound.h"
#include "rtf_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
// Returns false unless `s` is well-formed UTF-8 of scalar values with no control character
// other than the tab.
bool cleanUtf8(const std::string &s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            length = 1;
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            length = 2;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4;
            cp = b & 0x07;
        } else {
            return false;
        }
        if (i + length > s.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        if ((cp < 0x20 && cp != '\t') || (cp >= 0x7F && cp < 0xA0))
            return false;
        if ((cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE)
            return false;
        i += length;
    }
    return true;
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const rtf::Document doc = rtf::read(std::string_view(reinterpret_cast<const char *>(data), size));
    for (const rtf::Paragraph &paragraph : doc.paragraphs) {
        for (const rtf::Run &run : paragraph.runs) {
            if (run.text.empty() || !cleanUtf8(run.text) || !cleanUtf8(run.format.fontName))
                std::abort();
            if (run.format.halfPoints < rtf::kHalfPointsMin || run.format.halfPoints > rtf::kHalfPointsMax)
                std::abort();
        }
    }
    // Output never outgrows the input by more than a constant factor.
    const std::string text = doc.plainText();
    if (text.size() > 8 * size + 16)
        std::abort();

    rtf::LayoutBounds bounds;
    bounds.lineWidth = 100;
    bounds.maxHeight = 400;
    bounds.maxCharacters = 300;
    bounds.maxWordLength = 8;
    const auto sizeOf = [](const rtf::CharFormat &format) {
        return rtf::LetterSize{format.halfPoints / 4.0, format.halfPoints / (format.bold ? 1.5 : 2.0)};
    };
    rtf::Document bounded;
    const bool cut = rtf::boundForLayout(doc, bounds, sizeOf, bounded);
    const std::string zwsp = "\xE2\x80\x8B";
    const auto withoutBreaks = [&zwsp](std::string s) {
        for (std::size_t at = s.find(zwsp); at != std::string::npos; at = s.find(zwsp, at))
            s.erase(at, zwsp.size());
        return s;
    };
    const std::string kept = withoutBreaks(bounded.plainText());
    const std::string whole = withoutBreaks(text);
    if (whole.compare(0, kept.size(), kept) != 0 || (!cut && kept != whole) || bounded.complete != doc.complete)
        std::abort();
    long characters = 0;
    for (const rtf::Paragraph &paragraph : bounded.paragraphs) {
        int word = 0;
        for (const rtf::Run &run : paragraph.runs) {
            if (run.text.empty() || !cleanUtf8(run.text))
                std::abort();
            for (std::size_t i = 0; i < run.text.size(); ++i) {
                const auto b = static_cast<unsigned char>(run.text[i]);
                if ((b & 0xC0) == 0x80)
                    continue;
                const bool isBreak = run.text.compare(i, 3, zwsp) == 0;
                characters += isBreak ? 0 : 1;
                const bool endsWord = b == ' ' || b == '\t' || isBreak || run.text.compare(i, 3, "\xE2\x80\xA8") == 0;
                word = endsWord ? 0 : word + 1;
                if (word > bounds.maxWordLength)
                    std::abort();
            }
        }
    }
    if (characters > bounds.maxCharacters)
        std::abort();
    return 0;
}
