// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf_reader.h"

#include <algorithm>
#include <array>
#include <map>

namespace rtf {
namespace {

// Bounds that keep any input cheap: deeper groups share their parent's state, longer control
// words are cut, tables stop growing.
constexpr std::size_t kMaxDepth = 512;
constexpr std::size_t kMaxWordLength = 32;
constexpr std::size_t kMaxFonts = 1024;
constexpr std::size_t kMaxColours = 1024;
constexpr std::size_t kMaxFontNameBytes = 64;
constexpr int kMaxUnicodeSkip = 16;
// Small enough for the parameter to fit an int, and for one more digit to be added in a long long
// before the cap applies.
constexpr long long kMaxParameter = 1'000'000'000;

// What \line becomes: a line break that stays inside its paragraph.
constexpr char32_t kLineSeparator = 0x2028;
constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 from 0x80 to 0x9F; 0 marks the five undefined bytes.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Bytes outside 0x80 to 0x9F keep their value as code point. 0x80 gives U+20AC; an undefined byte
// such as 0x81 gives 0, which isShown later rejects, so it disappears.
char32_t fromCp1252(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return kCp1252High[byte - 0x80];
    return byte;
}

// Callers pass only what isShown accepts, so no surrogate is encoded. U+2014 takes the three-byte
// branch and gives E2 80 94.
void appendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// The noncharacters, never meant to be shown: U+FDD0..U+FDEF and the last two of each plane.
bool isNoncharacter(char32_t cp)
{
    return (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE;
}

// Characters that may appear in the document: no control character but the tab, no surrogate,
// no noncharacter.
bool isShown(char32_t cp)
{
    if (cp < 0x20)
        return cp == '\t';
    return !(cp >= 0x7F && cp < 0xA0) && !(cp >= 0xD800 && cp <= 0xDFFF) && cp <= 0x10FFFF && !isNoncharacter(cp);
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Destinations whose text is never shown. Unknown destinations marked with \* are skipped too.
bool isSkippedDestination(std::string_view word)
{
    // "fldinst" is listed but "fldrslt" is not: a field hides its instruction and shows its
    // result.
    static constexpr std::string_view words[] = {
        "annotation", "atnauthor", "atndate", "atnid", "author", "bkmkend", "bkmkstart", "buptim",
        "category", "colorschememapping", "comment", "company", "creatim", "datastore", "doccomm",
        "docvar", "fldinst", "footer", "footerf", "footerl", "footerr", "footnote", "ftncn",
        "ftnsep", "ftnsepc", "generator", "header", "headerf", "headerl", "headerr", "info",
        "keywords", "latentstyles", "listoverridetable", "listtable", "manager", "nonshppict",
        "object", "objdata", "operator", "pgdsctbl", "pict", "printim", "private", "revtbl",
        "revtim", "rsidtbl", "shp", "shpinst", "stylesheet", "subject", "template", "themedata",
        "title", "txe", "userprops", "xe", "xmlnstbl", "filetbl", "fchars", "lchars", "pnseclvl",
        "pntext", "pntxta", "pntxtb", "mmathPr", "wgrffmtfilter", "passwordhash"};
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// Where a group's text goes: the paragraphs, the font names, the colour table's separators, or
// nowhere. Control words are still obeyed in all four.
enum class Destination { Body, FontTable, ColourTable, Skip };

// Character format as the reader keeps it: fonts and colours by table index.
struct Format {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;
    int font = -1;   // -1: the default font (\deff)
    int colour = -1; // -1: automatic
    friend bool operator==(const Format &, const Format &) = default;
};

// What a brace saves and restores: an opening brace copies the whole state and the closing one
// drops the copy, so a change made inside a group ends with it.
struct GroupState {
    Format format;
    Align align = Align::Left;
    Destination destination = Destination::Body;
    int unicodeSkip = 1;
};

// Reads the input in one pass. run() hands each token to escape, the group methods or text();
// text() sends characters by destination, and body() and emit() build the runs of the current
// paragraph. An instance serves for one run, since the document is moved out, and the input must
// outlive it because only a view is held.
class Reader {
public:
    explicit Reader(std::string_view input) : m_in(input) { m_stack.push_back(GroupState{}); }

    Document run()
    {
        // The document ends with the brace that closes its outermost group: what follows is not
        // part of it.
        while (m_pos < m_in.size() && !m_ended) {
            const char c = m_in[m_pos++];
            // Raw line ends are skipped before the group-start flag is touched, so a \* on the
            // line after its brace still counts as coming right after it.
            if (c == '\r' || c == '\n')
                continue;
            const bool groupStart = m_atGroupStart;
            m_atGroupStart = false;
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                escape(groupStart);
                break;
            default:
                if (!skipFallback())
                    text(fromCp1252(static_cast<unsigned char>(c)));
            }
        }
        // Must come before the test for runs: a pending half surrogate may be the paragraph's only
        // character. Text without a final \par becomes a last paragraph, while a document ending
        // in \par gets no extra empty one.
        flushSurrogate();
        if (!m_paragraph.runs.empty())
            endParagraph();
        m_document.complete = m_stack.size() <= 1 && m_overflowDepth == 0;
        return std::move(m_document);
    }

private:
    GroupState &state() { return m_stack.back(); }

    void openGroup()
    {
        m_fallbackLeft = 0;
        m_atGroupStart = true;
        m_opened = true;
        // The base state takes one place, so 511 nested groups are pushed and deeper ones only
        // counted. The count keeps the braces paired.
        if (m_stack.size() >= kMaxDepth)
            ++m_overflowDepth;
        else
            m_stack.push_back(m_stack.back());
    }

    void closeGroup()
    {
        m_fallbackLeft = 0;
        // The counted groups are the innermost, so their closing braces come first and must not
        // pop a real state.
        if (m_overflowDepth > 0) {
            --m_overflowDepth;
            return;
        }
        if (m_stack.size() <= 1)
            return; // an unbalanced closing brace before any group
        // Saves an entry that had no closing semicolon. It has to happen before the pop, while the
        // state still tells that this group belongs to the font table.
        if (state().destination == Destination::FontTable)
            commitFont();
        m_stack.pop_back();
        m_ended = m_stack.size() <= 1 && m_opened;
    }

    // After \uN the next unicodeSkip characters are the fallback for older readers.
    bool skipFallback()
    {
        if (m_fallbackLeft <= 0)
            return false;
        --m_fallbackLeft;
        return true;
    }

    // `groupStart`: the backslash comes right after an opening brace.
    void escape(bool groupStart)
    {
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if (isLetter(c)) {
            controlWord();
            return;
        }
        ++m_pos;
        if (c == '\'') {
            int value = 0;
            int digits = 0;
            // At most two hex digits are taken: \'e9 gives 14 * 16 + 9 = 233, é. Without any digit
            // nothing is shown, but the escape still uses up one fallback character.
            while (digits < 2 && m_pos < m_in.size() && hexValue(m_in[m_pos]) >= 0) {
                value = value * 16 + hexValue(m_in[m_pos++]);
                ++digits;
            }
            if (!skipFallback() && digits > 0)
                text(fromCp1252(static_cast<unsigned char>(value)));
            return;
        }
        if (skipFallback())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            text(static_cast<unsigned char>(c));
            break;
        case '~':
            text(0x00A0);
            break;
        case '_':
            text(0x2011);
            break;
        case '*':
            // Marks the group it opens as one a reader may skip; anywhere else it means nothing.
            if (groupStart)
                state().destination = Destination::Skip;
            break;
        // A backslash before a line end acts as \par. For CR LF the break comes from the CR, and
        // run() then skips the LF.
        case '\r':
        case '\n':
            paragraphBreak();
            break;
        default:
            break; // \- optional hyphen, \: index entries, \| and unknown symbols
        }
    }

    void controlWord()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_in.size() && isLetter(m_in[m_pos]))
            ++m_pos;
        // Only the name is cut: the position has already passed every letter, so the rest of a
        // long word does not show up as text.
        const std::string_view word = m_in.substr(start, std::min(m_pos - start, kMaxWordLength));
        bool hasParameter = false;
        bool negative = false;
        long long value = 0;
        // The minus belongs to the word only when a digit follows; otherwise it stays in the input
        // and is read as text.
        if (m_pos + 1 < m_in.size() && m_in[m_pos] == '-' && isDigit(m_in[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
            hasParameter = true;
            value = std::min(value * 10 + (m_in[m_pos] - '0'), kMaxParameter);
            ++m_pos;
        }
        // One space ends the control word and is not text; a second one is shown.
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        const int parameter = static_cast<int>(negative ? -value : value);

        // Handled before the fallback test, because the raw bytes must be jumped even when the
        // word itself is a fallback character: a brace among them would otherwise open or close a
        // group. The jump stops at the end of the input.
        if (word == "bin") {
            // Binary data: skipped whole, whatever it holds.
            const std::size_t length = parameter > 0 ? static_cast<std::size_t>(parameter) : 0;
            m_pos += std::min(length, m_in.size() - m_pos);
            skipFallback();
            return;
        }
        // A whole control word with its parameter counts as one fallback character and has no
        // effect.
        if (skipFallback())
            return;
        apply(word, hasParameter, parameter);
    }

    void apply(std::string_view word, bool hasParameter, int parameter)
    {
        GroupState &s = state();
        Format &f = s.format;
        // Switches such as \b: \b and \b1 turn it on, \b0 turns it off.
        const bool on = !hasParameter || parameter != 0;

        if (word == "fonttbl") {
            s.destination = Destination::FontTable;
        } else if (word == "colortbl") {
            s.destination = Destination::ColourTable;
        } else if (isSkippedDestination(word)) {
            s.destination = Destination::Skip;
        } else if (word == "par" || word == "sect" || word == "page" || word == "row") {
            paragraphBreak();
        } else if (word == "line") {
            text(kLineSeparator);
        } else if (word == "tab" || word == "cell") {
            // The cells of a table row become one paragraph with tabs between them, which \row
            // ends.
            text('\t');
        } else if (word == "emdash") {
            text(0x2014);
        } else if (word == "endash") {
            text(0x2013);
        } else if (word == "lquote") {
            text(0x2018);
        } else if (word == "rquote") {
            text(0x2019);
        } else if (word == "ldblquote") {
            text(0x201C);
        } else if (word == "rdblquote") {
            text(0x201D);
        } else if (word == "bullet") {
            text(0x2022);
        } else if (word == "emspace" || word == "enspace" || word == "qmspace") {
            text(' ');
        } else if (word == "u") {
            if (hasParameter)
                unicode(parameter);
        } else if (word == "uc") {
            s.unicodeSkip = std::clamp(hasParameter ? parameter : 1, 0, kMaxUnicodeSkip);
        } else if (word == "b") {
            f.bold = on;
        } else if (word == "i") {
            f.italic = on;
        } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash"
                   || word == "ulth" || word == "ulwave") {
            f.underline = on;
        } else if (word == "ulnone") {
            f.underline = false;
        } else if (word == "fs") {
            // A missing, zero or negative size gives 24 half-points, that is 12 points; others are
            // brought into the allowed range.
            f.halfPoints = hasParameter && parameter > 0 ? std::clamp(parameter, kHalfPointsMin, kHalfPointsMax) : 24;
        } else if (word == "f") {
            fontWord(hasParameter ? parameter : 0);
        } else if (word == "deff") {
            m_defaultFont = hasParameter ? parameter : 0;
        } else if (word == "cf") {
            f.colour = hasParameter ? parameter : 0;
        } else if (word == "plain") {
            // Resets the characters only; the alignment is left to \pard, which in turn leaves the
            // characters alone.
            f = Format{};
        } else if (word == "pard") {
            s.align = Align::Left;
        } else if (word == "ql") {
            s.align = Align::Left;
        } else if (word == "qc") {
            s.align = Align::Center;
        } else if (word == "qr") {
            s.align = Align::Right;
        } else if (word == "qj") {
            s.align = Align::Justify;
        } else if (word == "red" || word == "green" || word == "blue") {
            const auto component = static_cast<std::uint8_t>(std::clamp(hasParameter ? parameter : 0, 0, 255));
            (word == "red" ? m_colourEntry.red : word == "green" ? m_colourEntry.green : m_colourEntry.blue) =
                component;
            m_colourHasValue = true;
        }
        // Every other control word is skipped.
    }

    void fontWord(int number)
    {
        // Inside the font table \f starts an entry, elsewhere it selects a font. The name gathered
        // so far is saved first, while m_fontEntry still holds the number it belongs to.
        if (state().destination == Destination::FontTable) {
            commitFont();
            m_fontEntry = number;
        } else {
            state().format.font = number;
        }
    }

    void commitFont()
    {
        // A full table refuses new numbers but still lets a known one be renamed. An empty name is
        // not stored, so the closing brace after "Arial;" does not wipe the entry the semicolon
        // saved.
        if (m_fontEntry >= 0 && (m_fonts.size() < kMaxFonts || m_fonts.count(m_fontEntry))) {
            std::string name = m_fontName;
            const auto first = name.find_first_not_of(' ');
            const auto last = name.find_last_not_of(' ');
            name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
            if (!name.empty())
                m_fonts[m_fontEntry] = name;
        }
        m_fontName.clear();
    }

    void unicode(int parameter)
    {
        // \u takes a signed 16-bit value; negative values stand for 32768..65535.
        char32_t cp = kReplacement;
        if (parameter >= -32768 && parameter < 0)
            cp = static_cast<char32_t>(parameter + 65536);
        else if (parameter >= 0 && parameter <= 0xFFFF)
            cp = static_cast<char32_t>(parameter);
        // A noncharacter (\u-1, \u65535) is not shown: the fallback that follows stands for it.
        if (isNoncharacter(cp))
            return;
        text(cp);
        m_fallbackLeft = state().unicodeSkip;
    }

    // One character of text, in the current destination.
    void text(char32_t cp)
    {
        GroupState &s = state();
        switch (s.destination) {
        case Destination::Body:
            body(cp);
            break;
        case Destination::FontTable:
            // The length is tested before the character is added, so a name of 63 bytes may grow
            // to 66 with a three-byte character.
            if (cp == ';')
                commitFont();
            else if (isShown(cp) && cp != '\t' && cp != kLineSeparator && m_fontName.size() < kMaxFontNameBytes)
                appendUtf8(m_fontName, cp);
            break;
        case Destination::ColourTable:
            if (cp == ';') {
                // A colour's index is its position, so an entry without components is stored too,
                // as the automatic colour. Entries over the limit are dropped at the end, which
                // leaves earlier indexes valid.
                if (m_colours.size() < kMaxColours)
                    m_colours.push_back(m_colourHasValue ? std::optional<Colour>(m_colourEntry) : std::nullopt);
                m_colourEntry = Colour{};
                m_colourHasValue = false;
            }
            break;
        case Destination::Skip:
            break;
        }
    }

    void body(char32_t cp)
    {
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            flushSurrogate();
            m_highSurrogate = cp;
            return;
        }
        if (cp >= 0xDC00 && cp <= 0xDFFF) {
            if (m_highSurrogate) {
                const char32_t full = 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (cp - 0xDC00);
                m_highSurrogate = 0;
                emit(full);
            } else {
                emit(kReplacement);
            }
            return;
        }
        // A high half still waiting has lost its partner; its U+FFFD goes out first to keep the
        // order of the text.
        flushSurrogate();
        emit(cp);
    }

    void flushSurrogate()
    {
        if (m_highSurrogate) {
            m_highSurrogate = 0;
            emit(kReplacement);
        }
    }

    // The one place where text enters a paragraph. A character that is not shown returns before a
    // run is made, so it leaves no empty run.
    void emit(char32_t cp)
    {
        if (!isShown(cp))
            return;
        const Format &f = state().format;
        // A new run starts when the format changes. Fonts and colours are looked up at that
        // moment, so a table entry read later does not alter runs already begun.
        if (m_paragraph.runs.empty() || !(f == m_runFormat)) {
            m_paragraph.runs.push_back(Run{std::string(), resolve(f)});
            m_runFormat = f;
        }
        appendUtf8(m_paragraph.runs.back().text, cp);
    }

    CharFormat resolve(const Format &f) const
    {
        CharFormat out;
        out.bold = f.bold;
        out.italic = f.italic;
        out.underline = f.underline;
        out.halfPoints = f.halfPoints;
        // Negative numbers are never stored in the table, so without \deff the search fails and
        // the font name keeps its default.
        const auto font = m_fonts.find(f.font >= 0 ? f.font : m_defaultFont);
        if (font != m_fonts.end())
            out.fontName = font->second;
        if (f.colour >= 0 && static_cast<std::size_t>(f.colour) < m_colours.size())
            out.colour = m_colours[static_cast<std::size_t>(f.colour)];
        return out;
    }

    void paragraphBreak()
    {
        // A \par in a table or a skipped group, such as a footnote, must not split the paragraph
        // around it.
        if (state().destination == Destination::Body)
            endParagraph();
    }

    void endParagraph()
    {
        // Comes before the paragraph is moved, so that a pending half surrogate lands in it. The
        // alignment is the one in force at the break, and a paragraph without runs is kept as an
        // empty line.
        flushSurrogate();
        m_paragraph.align = state().align;
        m_document.paragraphs.push_back(std::move(m_paragraph));
        m_paragraph = Paragraph{};
    }

    std::string_view m_in;
    std::size_t m_pos = 0;
    // Never empty: closeGroup leaves the base state in place, which state() relies on.
    std::vector<GroupState> m_stack;
    std::size_t m_overflowDepth = 0;
    int m_fallbackLeft = 0;
    bool m_atGroupStart = false; // nothing read yet since the last opening brace
    bool m_opened = false;       // a group was opened
    bool m_ended = false;        // the outermost group was closed: the document is over
    char32_t m_highSurrogate = 0;

    Document m_document;
    Paragraph m_paragraph;
    // Means something only while m_paragraph has runs; emit() tests for that first.
    Format m_runFormat;

    std::map<int, std::string> m_fonts;
    int m_defaultFont = -1;
    int m_fontEntry = -1;
    std::string m_fontName;

    std::vector<std::optional<Colour>> m_colours;
    Colour m_colourEntry;
    bool m_colourHasValue = false;
};

} // namespace

std::string Paragraph::text() const
{
    std::string out;
    for (const Run &run : runs)
        out += run.text;
    return out;
}

std::string Document::plainText() const
{
    // Paragraphs are joined by '\n' with none after the last; a \line inside one stays U+2028.
    std::string out;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            out += '\n';
        out += paragraphs[i].text();
    }
    return out;
}

Document read(std::string_view rtf)
{
    return Reader(rtf).run();
}

bool startsAsRtf(std::string_view bytes)
{
    // Only the first five bytes are compared, and a shorter input simply does not match.
    return bytes.substr(0, 5) == "{\\rtf";
}

} // namespace rtf
