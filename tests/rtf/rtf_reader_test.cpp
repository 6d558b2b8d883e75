// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF reader on the constructions the lesson texts use and on broken input.
#include "rtf_hostile_texts.h"
#include "rtf_reader.h"

#include <QTest>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
// The bytes pass through unchanged, whatever their values: the length comes from size(), so a zero
// byte would not cut the input short. The tables hold QByteArray while the reader is called with
// std::string.
std::string ascii(const QByteArray &bytes)
{
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// The first run whose text contains `part`.
const rtf::Run *runWith(const rtf::Document &doc, const std::string &part)
{
    // Paragraphs and runs are searched in document order and the match is by substring, so a
    // search text must not occur in an earlier run. For "Le {\b x}", searching "Le " finds the
    // first run and "x" the second.
    for (const rtf::Paragraph &p : doc.paragraphs)
        for (const rtf::Run &run : p.runs)
            if (run.text.find(part) != std::string::npos)
                return &run;
    // A null result lets a test check the pointer with QVERIFY before it reads the format. The
    // pointer otherwise leads into the document, which must outlive it.
    return nullptr;
}

// The outer group is left open, so a test appends its body and the closing brace. Font 0 is Arial,
// the default through \deff0, and font 1 is Times New Roman. The colour table opens with an empty
// entry before its first semicolon, so \cf1 is red and \cf2 is blue.
const char *kHeader = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                      "{\\f1\\froman Times New Roman;}}"
                      "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";
}

// QTest calls a slot once per row of the table filled by the slot of the same name ending in
// _data. A slot without such a table runs once.
class RtfReaderTest : public QObject {
    Q_OBJECT
private slots:
    void text_data()
    {
        // The column names must match the variable names that text() fetches, because QFETCH looks
        // them up by name.
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QByteArray("{\\rtf1 Bonjour}") << QString("Bonjour");
        // \par separates paragraphs, so two in a row leave an empty one between them, seen as two
        // line feeds in the plain text.
        QTest::newRow("paragraphs") << QByteArray("{\\rtf1 Un\\par Deux\\par\\par Trois}") << QString("Un\nDeux\n\nTrois");
        QTest::newRow("hex e9 cp1252") << QByteArray("{\\rtf1 th\\'e9or\\'e8me}") << QString("théorème");
        // The input names no code page, so this also fixes the default: byte 0x92 is read as
        // Windows-1252, where it is the right single quote U+2019.
        QTest::newRow("hex 92 cp1252 quote") << QByteArray("{\\rtf1 l\\'92angle}") << QString("l\u2019angle");
        QTest::newRow("hex 9c oe ligature") << QByteArray("{\\rtf1 c\\'9cur}") << QString("c\u0153ur");
        QTest::newRow("u233 with fallback") << QByteArray("{\\rtf1 th\\u233?or\\u232?me}") << QString("théorème");
        QTest::newRow("negative u") << QByteArray("{\\rtf1 \\u-3913?}") << QString(QChar(0xF0B7));
        // The space only ends the control word and is not counted as fallback; x and y are the two
        // characters skipped.
        QTest::newRow("uc2 skips two") << QByteArray("{\\rtf1\\uc2 a\\u233 xyb}") << QString("aéb");
        QTest::newRow("uc0 skips none") << QByteArray("{\\rtf1\\uc0 a\\u233 b}") << QString("aéb");
        // A hex escape is four bytes of source but one fallback character, so the exclamation mark
        // after it is kept.
        QTest::newRow("fallback hex counts as one") << QByteArray("{\\rtf1 \\u233\\'e9!}") << QString("é!");
        // The count of 3 ends with its group. Outside, it is 1 again and only the question mark is
        // skipped; a leaked 3 would swallow the "a" as well.
        QTest::newRow("uc scoped to group") << QByteArray("{\\rtf1 {\\uc3 x}\\u233?a}") << QString("xéa");
        // Four fallback characters are announced but the group closes at once. The brace cancels
        // the pending skip, otherwise "bc" would be lost.
        QTest::newRow("brace ends fallback") << QByteArray("{\\rtf1\\uc4 {\\u233}bc}") << QString("ébc");
        // The two halves are 55357 (0xD83D) and 56832 (0xDE00), which join into U+1F600. The
        // fallback between them must not break the pair.
        QTest::newRow("surrogate pair") << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("lone surrogate") << QByteArray("{\\rtf1 \\u-10179?a}") << QString(QChar(0xFFFD)) + "a";
        // The number overflows any integer type. It gives the replacement character, and its
        // fallback is still skipped.
        QTest::newRow("u out of range") << QByteArray("{\\rtf1 \\u99999999999999999999?z}") << QString(QChar(0xFFFD)) + "z";
        QTest::newRow("escaped symbols") << QByteArray("{\\rtf1 \\{a\\}\\\\b}") << QString("{a}\\b");
        // A \line break is U+2028, which keeps it distinct from the line feed that stands for a
        // paragraph end.
        QTest::newRow("tab and line") << QByteArray("{\\rtf1 a\\tab b\\line c}") << QString("a\tb\u2028c");
        QTest::newRow("nbsp") << QByteArray("{\\rtf1 8\\~cm}") << QString("8\u00A0cm");
        QTest::newRow("source newlines ignored") << QByteArray("{\\rtf1 ab\r\ncd}") << QString("abcd");
        QTest::newRow("backslash newline is par") << QByteArray("{\\rtf1 ab\\\ncd}") << QString("ab\ncd");
        // Two spaces follow \b0: the first ends the control word, the second is text.
        QTest::newRow("space after word eaten") << QByteArray("{\\rtf1 \\b gras\\b0  fin}") << QString("gras fin");
        QTest::newRow("star destination skipped") << QByteArray("{\\rtf1 {\\*\\generator Msftedit;}a{\\*\\unknownthing {x}y}b}") << QString("ab");
        QTest::newRow("info skipped") << QByteArray("{\\rtf1 {\\info{\\title T}{\\author X}}a}") << QString("a");
        QTest::newRow("stylesheet skipped") << QByteArray("{\\rtf1 {\\stylesheet{\\s0 Normal;}}a}") << QString("a");
        QTest::newRow("pict skipped") << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e47}b}") << QString("ab");
        // "c" comes after the document's last brace: it is no longer shown.
        QTest::newRow("bin data skipped") << QByteArray("{\\rtf1 a{\\*\\x\\bin4 }}{x}b}c") << QString("ab");
        // The three bytes after the delimiting space are raw data, here an opening brace, a
        // closing brace and a backslash. Read as RTF they would change the nesting and turn "z"
        // into a control word.
        QTest::newRow("bin body skipped") << QByteArray("{\\rtf1 a\\bin3 {}\\z}") << QString("az");
        // A length beyond the end of the input skips what remains, without overflow or reading
        // past the end.
        QTest::newRow("huge bin") << QByteArray("{\\rtf1 a\\bin99999999999 xyz") << QString("a");
        QTest::newRow("field result kept") << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt lien}}}") << QString("lien");
        QTest::newRow("unknown words ignored") << QByteArray("{\\rtf1\\viewkind4\\lang1036\\sa200 a}") << QString("a");
        // "c" comes after the document's last brace: it is no longer shown.
        QTest::newRow("extra closing braces") << QByteArray("}}a}{\\rtf1 b}}}c") << QString("ab");
        QTest::newRow("missing closing braces") << QByteArray("{\\rtf1 {\\b a{\\i b") << QString("ab");
        QTest::newRow("backslash at end") << QByteArray("{\\rtf1 a\\") << QString("a");
        QTest::newRow("hex cut at end") << QByteArray("{\\rtf1 a\\'e") << QString("a");
        // When the two characters after \' are not hex digits, only the escape mark is dropped and
        // the characters stay as text.
        QTest::newRow("bad hex") << QByteArray("{\\rtf1 a\\'zzb}") << QString("azzb");
        // The explicit size counts the bytes of the literal: 8 up to "a", 2 raw control bytes, 8
        // for the two escapes, then "b" and the brace. Byte 0x81 is unassigned in Windows-1252.
        QTest::newRow("control bytes dropped") << QByteArray("{\\rtf1 a\x01\x7f\\'00\\'81b}", 20) << QString("ab");
        QTest::newRow("no rtf header") << QByteArray("texte simple") << QString("texte simple");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("font table text hidden") << QByteArray(kHeader) + "x}" << QString("x");
        // Noncharacters are not shown; the fallback written for readers that lack the character is.
        QTest::newRow("u-1 gives its fallback") << QByteArray("{\\rtf1 a\\u-1?b}") << QString("a?b");
        // 65535 is the same 16-bit code as -1 in the row above, so the result must be the same.
        QTest::newRow("u65535 gives its fallback") << QByteArray("{\\rtf1 a\\u65535?b}") << QString("a?b");
        QTest::newRow("u65534 without fallback") << QByteArray("{\\rtf1\\uc0 a\\u65534 b}") << QString("ab");
        QTest::newRow("u64976 noncharacter") << QByteArray("{\\rtf1\\uc2 a\\u64976 --b}") << QString("a--b");
        QTest::newRow("u-2 then a character") << QByteArray("{\\rtf1 \\u-2?\\u233?}") << QString("?é");
        // The document ends with its last brace; whatever follows is not shown.
        QTest::newRow("text after the last brace") << QByteArray("{\\rtf1 dedans}dehors") << QString("dedans");
        QTest::newRow("groups after the last brace") << QByteArray("{\\rtf1 a{\\b b}}{\\rtf1 c}\\par d") << QString("ab");
        QTest::newRow("escaped brace does not end it") << QByteArray("{\\rtf1 a\\}b}c") << QString("a}b");
        // \* marks the group it opens; elsewhere it is ignored.
        QTest::newRow("misplaced star") << QByteArray("{\\rtf1 \\* cache? visible}") << QString(" cache? visible");
        // The star no longer opens the group once text has come, so \foo is merely an unknown word
        // and "b" is kept.
        QTest::newRow("star after text in a group") << QByteArray("{\\rtf1 {a\\*\\foo b}c}") << QString("abc");
        // A control word before the star has the same effect as text: the group is not skipped.
        QTest::newRow("star after a control word") << QByteArray("{\\rtf1 {\\b\\*\\foo b}c}") << QString("bc");
        // Line breaks in the source are not content, so the star still counts as the group's first
        // item and the group is skipped.
        QTest::newRow("star after a line feed") << QByteArray("{\\rtf1 a{\r\n\\*\\foo b}c}") << QString("ac");
    }

    void text()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, expected);
        // The reader's text is UTF-8, which fromStdString decodes, so the expected column can be
        // compared as Unicode.
        QCOMPARE(QString::fromStdString(rtf::read(ascii(rtf)).plainText()), expected);
    }

    // Whether the text reached its end: a file cut anywhere before its last brace is incomplete.
    void completeness_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<bool>("complete");
        QTest::newRow("whole") << QByteArray("{\\rtf1 {\\b a}b}") << true;
        QTest::newRow("trailing line feed") << QByteArray("{\\rtf1 a}\r\n") << true;
        QTest::newRow("extra closing braces") << QByteArray("{\\rtf1 a}}}") << true;
        QTest::newRow("last brace missing") << QByteArray("{\\rtf1 {\\b a}b") << false;
        QTest::newRow("cut in a group") << QByteArray("{\\rtf1 {\\b a") << false;
        QTest::newRow("cut in a control word") << QByteArray("{\\rtf1 a\\pa") << false;
        QTest::newRow("cut in an escape") << QByteArray("{\\rtf1 a\\'e") << false;
        QTest::newRow("cut in the font table") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Ari") << false;
        // 601 groups are opened, counting the document's own, and 599 are closed. Two remain open,
        // so groups past the bound must still be counted even if their formatting is not tracked.
        QTest::newRow("cut beyond the depth bound")
            << QByteArray("{\\rtf1 ") + QByteArray(600, '{') + QByteArray(599, '}') << false;
        // The 601st closing brace matches the document's first one, so the text is complete.
        QTest::newRow("closed beyond the depth bound")
            << QByteArray("{\\rtf1 ") + QByteArray(600, '{') + QByteArray(601, '}') << true;
    }

    void completeness()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(bool, complete);
        QCOMPARE(rtf::read(ascii(rtf)).complete, complete);
    }

    void startsAsRtf_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("rtf");
        QTest::newRow("rtf1") << QByteArray("{\\rtf1\\ansi a}") << true;
        // The five bytes are enough: neither a version number nor anything after them is required.
        QTest::newRow("header only") << QByteArray("{\\rtf") << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("plain text") << QByteArray("Le th\xc3\xa9or\xc3\xa8me de Pythagore") << false;
        QTest::newRow("cut header") << QByteArray("{\\rt") << false;
        QTest::newRow("upper case") << QByteArray("{\\RTF1 a}") << false;
        // The match is made at the very first byte, so neither a blank nor, in the next row, a
        // byte order mark is stepped over.
        QTest::newRow("blank first") << QByteArray(" {\\rtf1 a}") << false;
        QTest::newRow("utf-8 mark first") << QByteArray("\xef\xbb\xbf{\\rtf1 a}") << false;
        QTest::newRow("zip file") << QByteArray("PK\x03\x04", 4) << false;
    }

    void startsAsRtf()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, rtf);
        QCOMPARE(rtf::startsAsRtf(ascii(bytes)), rtf);
    }

    void formatsRuns()
    {
        const std::string input = std::string(kHeader)
            + "\\f1\\fs28 Le {\\b th\\'e9or\\'e8me}, {\\i l\\'92hypot\\'e9nuse} et "
              "{\\ul soulign\\'e9}\\ul0 , {\\cf1 rouge}{\\cf2\\b bleu gras\\b0  bleu}\\plain fin.}";
        const rtf::Document doc = rtf::read(input);
        // The input holds no \par, so its only paragraph is the one ended by the last brace.
        // QCOMPARE needs both sides of one type, hence the cast.
        QCOMPARE(doc.paragraphs.size(), std::size_t(1));

        const rtf::Run *le = runWith(doc, "Le ");
        QVERIFY(le);
        QCOMPARE(le->format.fontName, std::string("Times New Roman"));
        QCOMPARE(le->format.halfPoints, 28);
        QVERIFY(!le->format.bold);
        QVERIFY(!le->format.colour);

        const rtf::Run *bold = runWith(doc, "théorème");
        QVERIFY(bold);
        QVERIFY(bold->format.bold);
        // runWith accepts a partial match, so comparing the whole text proves that the hex escapes
        // did not split the word into several runs.
        QCOMPARE(bold->text, std::string("théorème"));

        const rtf::Run *italic = runWith(doc, "l’hypoténuse");
        QVERIFY(italic && italic->format.italic && !italic->format.bold);

        const auto &runs = doc.paragraphs[0].runs;
        // An iterator is needed here rather than runWith, because the next run is examined too.
        const auto under = std::find_if(runs.begin(), runs.end(), [](const rtf::Run &r) { return r.text == "souligné"; });
        QVERIFY(under != runs.end() && under->format.underline);
        QVERIFY(under + 1 != runs.end());
        QCOMPARE((under + 1)->text, std::string(", ")); // \ul0 ends the underline
        QVERIFY(!(under + 1)->format.underline);

        const rtf::Run *red = runWith(doc, "rouge");
        QVERIFY(red && red->format.colour);
        // The parentheses keep the commas inside the braces from being taken as separators of
        // macro arguments.
        QCOMPARE(*red->format.colour, (rtf::Colour{255, 0, 0}));

        const rtf::Run *blueBold = runWith(doc, "bleu gras");
        QVERIFY(blueBold && blueBold->format.bold);
        QCOMPARE(*blueBold->format.colour, (rtf::Colour{0, 0, 255}));
        // The leading space is the second one after \b0, and it also sets this run apart from
        // "bleu gras". Turning bold off must leave the colour in place.
        const rtf::Run *blue = runWith(doc, " bleu");
        QVERIFY(blue && !blue->format.bold && blue->format.colour);

        // \plain: the default font (\deff0), 12 points, no colour.
        const rtf::Run *end = runWith(doc, "fin.");
        QVERIFY(end);
        QCOMPARE(end->format.fontName, std::string("Arial"));
        QCOMPARE(end->format.halfPoints, 24);
        QVERIFY(!end->format.colour);
        QVERIFY(!end->format.bold && !end->format.italic && !end->format.underline);
    }

    void fontTableForms()
    {
        // Entries without their own groups, names with escapes, \*\panose inside an entry.
        const rtf::Document doc = rtf::read(
            "{\\rtf1{\\fonttbl\\f0\\fnil Courier New;\\f3{\\*\\panose 0203}Gill Sans;"
            "{\\f5 Caf\\'e9 Sans}}\\f3 a\\f5 b\\f0 c\\f9 d}");
        // The nested \panose group is skipped, so its digits do not enter the name of font 3.
        QCOMPARE(runWith(doc, "a")->format.fontName, std::string("Gill Sans"));
        QCOMPARE(runWith(doc, "b")->format.fontName, std::string("Café Sans"));
        QCOMPARE(runWith(doc, "c")->format.fontName, std::string("Courier New"));
        // An unknown font number gives an empty name, not the name of the font in use just before.
        QCOMPARE(runWith(doc, "d")->format.fontName, std::string()); // no such font
    }

    void fontNamesHoldNoControlCharacters()
    {
        // DEL, C1 controls and lone surrogates in a font name are dropped like in the text.
        const rtf::Document doc = rtf::read("{\\rtf1{\\fonttbl{\\f0 A\\u128?\\u-10179?\\'7f\x7f\\tab B;}}\\f0 x}");
        // Nothing stands in for what is dropped: the lone surrogate, which text shows as U+FFFD,
        // leaves no trace in a name, and neither does the tab.
        QCOMPARE(doc.paragraphs.at(0).runs.at(0).format.fontName, std::string("AB"));
    }

    void autoColourAndMissingEntries()
    {
        // Entry 0 is empty and means no colour, entry 1 is green. \cf7 lies beyond the table and
        // clears the colour instead of keeping the green of "b".
        const rtf::Document doc = rtf::read("{\\rtf1{\\colortbl;\\red0\\green128\\blue0;}\\cf0 a\\cf1 b\\cf7 c}");
        QVERIFY(!runWith(doc, "a")->format.colour);
        QCOMPARE(*runWith(doc, "b")->format.colour, (rtf::Colour{0, 128, 0}));
        QVERIFY(!runWith(doc, "c")->format.colour);
    }

    void alignment()
    {
        const rtf::Document doc =
            rtf::read("{\\rtf1\\pard\\qc Titre\\par\\pard Texte\\par\\qr droite\\par\\qj justifi\\'e9\\par{\\qc dans}\\par}");
        // Five \par words give five paragraphs: the last one does not add an empty sixth before
        // the closing brace.
        QCOMPARE(doc.paragraphs.size(), std::size_t(5));
        QCOMPARE(doc.paragraphs[0].align, rtf::Align::Center);
        // \pard brings back left alignment; without it the centring of the title would carry over.
        QCOMPARE(doc.paragraphs[1].align, rtf::Align::Left);
        QCOMPARE(doc.paragraphs[2].align, rtf::Align::Right);
        QCOMPARE(doc.paragraphs[3].align, rtf::Align::Justify);
        // The group's alignment ends with the group; the paragraph ends after it.
        QCOMPARE(doc.paragraphs[4].align, rtf::Align::Justify);
    }

    void sizesAreBounded_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<int>("halfPoints");
        QTest::newRow("normal") << QByteArray("\\fs20") << 20;
        // A number too large for an integer must end at the upper bound and not wrap round to some
        // small or negative size.
        QTest::newRow("huge") << QByteArray("\\fs99999999999999999999999") << rtf::kHalfPointsMax;
        QTest::newRow("tiny") << QByteArray("\\fs1") << rtf::kHalfPointsMin;
        // Zero, a negative number and a missing parameter give the default of 24 half-points, or
        // 12 points, whereas a positive size below the minimum is raised to it.
        QTest::newRow("zero") << QByteArray("\\fs0") << 24;
        QTest::newRow("negative") << QByteArray("\\fs-40") << 24;
        QTest::newRow("no parameter") << QByteArray("\\fs") << 24;
    }

    void sizesAreBounded()
    {
        QFETCH(QByteArray, word);
        QFETCH(int, halfPoints);
        // The space before "x" ends the control word under test, so it is not part of the text.
        const rtf::Document doc = rtf::read(ascii("{\\rtf1" + word + " x}"));
        QCOMPARE(doc.paragraphs.at(0).runs.at(0).format.halfPoints, halfPoints);
    }

    void formattingIsScopedToGroups()
    {
        // Four properties are set at once inside the group, and the run after it must show none of
        // them.
        const rtf::Document doc = rtf::read("{\\rtf1 {\\b\\i\\ul\\fs40 a}b}");
        const rtf::CharFormat &b = runWith(doc, "b")->format;
        QVERIFY(!b.bold && !b.italic && !b.underline);
        QCOMPARE(b.halfPoints, 24);
    }

    void deepNestingIsCheap()
    {
        // A million open groups, then text, then as many closings: no stack overflow, and the text
        // inside and after is kept. Its time is BM_RtfRead/DeepNesting's (a reader that recursed
        // per group would overflow the stack here).
        const std::string input = rtf_hostile::deepNesting();
        const rtf::Document doc = rtf::read(input);
        // The space before "dehors" follows a brace, not a control word, so it is text.
        QCOMPARE(doc.plainText(), std::string("dedans dehors"));
        QVERIFY(runWith(doc, "dedans")->format.bold);
    }

    // What the reader keeps of a 2-million-letter control word and 400,000 runs; its time is
    // BM_RtfRead/LongWordsManyRuns's (no wall-clock bound here: the machine's speed is not the test).
    void longControlWordsAndManyRunsAreLinear()
    {
        const std::string input = rtf_hostile::longWordsManyRuns();
        const rtf::Document doc = rtf::read(input);
        // The run "x" comes first, then each of the 200,000 rounds adds a bold "y" and a plain
        // "z". Neighbours always differ in format, so none may be merged.
        QCOMPARE(doc.paragraphs.at(0).runs.size(), std::size_t(1 + 2 * 200'000));
    }

    void outputIsCleanUtf8()
    {
        // Every byte value, raw and escaped: the text stays valid UTF-8 without control characters.
        std::string input = "{\\rtf1 ";
        // The loop starts at 1, so a zero byte is not among the values tried. Backslash and braces
        // are left out because, raw, they would change the structure of the document.
        for (int b = 1; b < 256; ++b) {
            if (b == '\\' || b == '{' || b == '}')
                continue;
            input += char(b);
            // An escape is four characters and a terminating zero, so eight bytes are enough.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", b);
            input += hex;
        }
        input += "}";
        const std::string text = rtf::read(input).plainText();
        const QString decoded = QString::fromUtf8(text.data(), qsizetype(text.size()));
        // Decoding replaces invalid sequences with U+FFFD, which encodes to other bytes. An
        // unchanged round trip therefore proves that the text was valid UTF-8.
        QCOMPARE(decoded.toUtf8(), QByteArray(text.data(), qsizetype(text.size())));
        // Only the tab is excepted: a line feed would fail, so neither the raw nor the escaped
        // byte 0x0A may start a paragraph.
        for (QChar c : decoded)
            QVERIFY2(c == '\t' || c.unicode() >= 0x20, qPrintable(QString::number(c.unicode(), 16)));
        QVERIFY(decoded.contains(QString::fromUtf8("é€œ")) || decoded.contains(QString::fromUtf8("é")));
    }
};

// The reader needs no application object, so none is created.
QTEST_APPLESS_MAIN(RtfReaderTest)
#include "rtf_reader_test.moc"
