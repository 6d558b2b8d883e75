// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of the 17 plane figure texts that the lesson forms hand to their
// figure components. The texts are read through the Qt resources, as the
// program reads them, and compared with the files of the source tree, so the
// checks also hold for what is embedded.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>
#include <QTest>

namespace {

// The names without folder or extension; embedded() and the source tree comparison build their
// paths from them.
const QStringList kFigureNames = {
    "pyth1-1", "pyth1-2", "pyth1-3", "pyth1-4", "pyth2", "pyth3", "rpyt1", "rpyth2", "ex11",
    "ex12",    "ex13",    "ex21",    "ex22",    "ex23",  "ex31",  "ex32",  "ex34"};

const QString kPlainFrame = QStringLiteral("Objet dessinable Roxy, particularités: rouge, non dessiné");
const QString kGridFrame =
    QStringLiteral("Objet dessinable Roxy, particularités: rouge, avec quadrillage, non dessiné");
// The whole line as the ex1 and ex2 figures must carry it; kForbiddenStart below is its beginning,
// used to recognise such a line whatever it lists.
const QString kForbidden =
    QStringLiteral("Objets d'accès interdit: o, ox, oy, Roxy, vec(i), vec(j), time, u1, u2, [u1u2], u");
const QString kAngles = QStringLiteral("Angles en degrés par défaut");
const QString kOptions = QStringLiteral("Options interdites: ");
const QString kForbiddenStart = QStringLiteral("Objets d'accès interdit: ");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file, so callers that
    // need the text test for emptiness first.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray embedded(const QString &name)
{
    return readAll(QStringLiteral(":/figures/%1.fig").arg(name));
}

// The name an object line defines: its first word, or [XY] for "Segment [XY]".
QString definedName(const QString &line)
{
    // "Segment " has 8 characters, so "Segment [AB]" gives "[AB]"; other lines give the text
    // before their first blank.
    if (line.startsWith(QLatin1String("Segment ")))
        return line.mid(8);
    return line.section(QLatin1Char(' '), 0, 0);
}

// The object an attribute line qualifies.
QString qualifiedName(const QString &attribute)
{
    // The prefixes include the three leading blanks of an attribute line, so an object line
    // matches none of them.
    static const QStringList prefixes = {QStringLiteral("   Objet libre "),
                                         QStringLiteral("   Objet dessinable "),
                                         QStringLiteral("   Pas de pilotage au clavier de ")};
    for (const QString &prefix : prefixes) {
        if (attribute.startsWith(prefix)) {
            const QString rest = attribute.mid(prefix.size());
            // The name ends at the first comma or colon: "   Objet dessinable [AB],
            // particularités: rouge" gives "[AB]". With neither sign the result is empty, which
            // readLayout() then reports as an attribute of another object.
            const qsizetype end = rest.indexOf(QRegularExpression(QStringLiteral("[,:]")));
            return end < 0 ? QString() : rest.left(end);
        }
    }
    return {};
}

bool isSectionLine(const QString &line)
{
    // The angles line and the comment heading are compared whole; the two restriction lines carry
    // values after their beginning, so only that beginning is compared.
    return line == kAngles || line.startsWith(kOptions) || line.startsWith(kForbiddenStart) ||
           line == QLatin1String("Commentaire");
}

// What the layout reader finds in one figure text.
struct Layout {
    // Holds the first departure from the layout. The reading stops there, so the other fields are
    // then filled only as far as it came.
    QString error;             // empty when the text follows the layout
    // 0 would mean a block without objects, which differs from no block at all.
    int blockObjects = -1;     // object lines of the construction block, -1 without a block
    // The last name is also the one that following attribute lines must qualify.
    QStringList objects;       // names defined by the object lines, in order
    QString frameLine;
    QString frameAppearance;
    bool angles = false;
    QString forbiddenLine;
    QStringList optionLines;
};

// Reads a text along the layout of a plane figure: header, optional construction
// block, frame, objects with their attribute lines, whole-figure lines,
// restrictions, comment, end. Each section is closed by its empty line(s).
Layout readLayout(const QStringList &lines)
{
    // One index, i, moves forward through the lines and never back. Optional sections are
    // recognised by their first line, required lines go through expect(), and the first mismatch
    // ends the reading through fail().
    Layout layout;
    qsizetype i = 0;
    // Records the reason with the line where the reading stands, counted from 1, and returns a
    // copy of the layout so that callers can write "return fail(...)". Past the last line it shows
    // "<end>" instead of reading out of range.
    auto fail = [&](const QString &why) {
        layout.error = QStringLiteral("line %1: %2 (\"%3\")")
                           .arg(i + 1)
                           .arg(why, i < lines.size() ? lines[i] : QStringLiteral("<end>"));
        return layout;
    };
    // Steps over the line only when it matches. After a mismatch i is unchanged, so the same line
    // can be tried as something else or quoted by fail(). An empty QString() stands for an empty
    // line, since Qt compares null and empty strings as equal.
    auto expect = [&](const QString &text) {
        if (i >= lines.size() || lines[i] != text)
            return false;
        ++i;
        return true;
    };
    if (!expect(QStringLiteral("Figure GP0")))
        return fail(QStringLiteral("header expected"));
    if (!expect(QStringLiteral("Numéro de version: 2")))
        return fail(QStringLiteral("version line expected"));
    if (i < lines.size() && lines[i] == QStringLiteral("Début de [tri]")) {
        ++i;
        layout.blockObjects = 0;
        // Counts the unindented lines up to the interface description; indented ones belong to the
        // object above them. If that heading is absent, the loop runs on past the block's end to
        // an empty line or the end of the text, and the reading fails either way.
        while (i < lines.size() && lines[i] != QLatin1String("Description de l'interface")) {
            if (lines[i].isEmpty())
                return fail(QStringLiteral("empty line inside the construction block"));
            if (!lines[i].startsWith(QLatin1Char(' ')))
                ++layout.blockObjects;
            ++i;
        }
        // The interface description is skipped without any check of its lines.
        while (i < lines.size() && lines[i] != QLatin1String("Fin de [tri]"))
            ++i;
        if (!expect(QStringLiteral("Fin de [tri]")))
            return fail(QStringLiteral("end of the construction block expected"));
        // Takes the first of the two empty lines; the second is the one expected before the frame,
        // which texts without a block have as well.
        if (!expect(QString()))
            return fail(QStringLiteral("two empty lines after the block expected"));
    }
    if (!expect(QString()))
        return fail(QStringLiteral("empty line before the frame expected"));
    // Only the beginning is checked here; layout() compares the full line with its coordinates.
    if (i >= lines.size() || !lines[i].startsWith(QLatin1String("Position de Roxy: Xmin: ")))
        return fail(QStringLiteral("frame line expected"));
    layout.frameLine = lines[i++];
    if (i >= lines.size())
        return fail(QStringLiteral("frame appearance line expected"));
    layout.frameAppearance = lines[i++];
    if (!expect(QString()))
        return fail(QStringLiteral("empty line after the frame expected"));

    // A figure may have no objects of its own, as ex34 whose objects stand in the block. A section
    // line at this place means that the object section is absent.
    if (i < lines.size() && !isSectionLine(lines[i])) {
        while (i < lines.size() && !lines[i].isEmpty()) {
            const QString &line = lines[i];
            if (line.startsWith(QLatin1Char(' '))) {
                // This test must come before the next one, because last() may not be called on an
                // empty list.
                if (layout.objects.isEmpty())
                    return fail(QStringLiteral("attribute line before any object"));
                if (qualifiedName(line) != layout.objects.last())
                    return fail(QStringLiteral("attribute line of another object than ") +
                                layout.objects.last());
            } else {
                // Without this test a missing empty line would go unnoticed, and the angles line,
                // for example, would count as an object named "Angles".
                if (isSectionLine(line))
                    return fail(QStringLiteral("object section not closed by an empty line"));
                layout.objects.append(definedName(line));
            }
            ++i;
        }
        if (!expect(QString()))
            return fail(QStringLiteral("empty line after the objects expected"));
    }
    // The angles line is optional: when it is absent the first expect() moves nothing and the
    // condition is false. When it is present, the empty line after it is required.
    if (expect(kAngles) && !expect(QString()))
        return fail(QStringLiteral("empty line after the angles line expected"));
    if (i < lines.size() && lines[i].startsWith(kForbiddenStart)) {
        layout.forbiddenLine = lines[i++];
        if (!expect(QString()))
            return fail(QStringLiteral("empty line after the forbidden objects expected"));
    }
    // Option lines follow one another directly, and a single empty line closes the whole group.
    while (i < lines.size() && lines[i].startsWith(kOptions))
        layout.optionLines.append(lines[i++]);
    if (!layout.optionLines.isEmpty() && !expect(QString()))
        return fail(QStringLiteral("empty line after the options expected"));
    // The heading, one empty line and the end line must follow each other, so a comment with any
    // text in it is refused.
    if (!expect(QStringLiteral("Commentaire")) || !expect(QString()))
        return fail(QStringLiteral("empty comment section expected"));
    if (!expect(QStringLiteral("Fin de la figure")))
        return fail(QStringLiteral("end line expected"));
    // A line break after the end line is refused too: splitting then yields one more, empty, line.
    if (i != lines.size())
        return fail(QStringLiteral("text goes on after its end line"));
    // Looks through all the lines, those of a construction block included.
    layout.angles = lines.contains(kAngles);
    return layout;
}

QStringList linesOf(const QByteArray &bytes)
{
    // A line feed alone does not split. A text with only such breaks stays one long line, and
    // readLayout() refuses it at the header.
    return QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name with
// "_data" supplies rows. The tests share no state; each reads its figure texts again.
class FigureTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void embeddedAsInSourceTree_data();
    void embeddedAsInSourceTree();
    void encodingAndLineBreaks_data();
    void encodingAndLineBreaks();
    void layout_data();
    void layout();
    void longestTextIsRpyt1();
    void restrictionsSharedWithinGroup_data();
    void restrictionsSharedWithinGroup();
};

void FigureTextsTest::embeddedAsInSourceTree_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : kFigureNames)
        QTest::newRow(qPrintable(name)) << name;
}

void FigureTextsTest::embeddedAsInSourceTree()
{
    QFETCH(QString, name);
    const QByteArray text = embedded(name);
    // Emptiness is tested on both sides before the comparison, since two files that cannot be read
    // would otherwise compare as equal.
    QVERIFY2(!text.isEmpty(), qPrintable(QStringLiteral("no resource :/figures/%1.fig").arg(name)));
    const QByteArray source =
        readAll(QStringLiteral(PYTHA_SOURCE_DIR "/resources/figures/%1.fig").arg(name));
    QVERIFY(!source.isEmpty());
    QCOMPARE(text, source);
}

void FigureTextsTest::encodingAndLineBreaks_data()
{
    // Uses the same rows, one per figure name.
    embeddedAsInSourceTree_data();
}

void FigureTextsTest::encodingAndLineBreaks()
{
    QFETCH(QString, name);
    const QByteArray bytes = embedded(name);
    QVERIFY(!bytes.isEmpty());

    // The bytes C3 A9 are "é" in UTF-8. As the text must begin with "Figure", a byte order mark is
    // refused as well.
    QVERIFY(bytes.startsWith("Figure GP0\r\nNum\xc3\xa9ro de version: 2\r\n"));
    // The last line has no line break after it, which readLayout() also requires.
    QVERIFY(bytes.endsWith("Commentaire\r\n\r\nFin de la figure"));

    // Both directions are needed: the first test finds a lone carriage return, the second a lone
    // line feed. The bounds are tested first, so neither looks outside the array.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r')
            QVERIFY2(i + 1 < bytes.size() && bytes[i + 1] == '\n',
                     qPrintable(QStringLiteral("carriage return without line feed at byte %1").arg(i)));
        if (bytes[i] == '\n')
            QVERIFY2(i > 0 && bytes[i - 1] == '\r',
                     qPrintable(QStringLiteral("line feed without carriage return at byte %1").arg(i)));
    }

    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    // The decoder knows of errors only once the text has been converted, so this follows the
    // assignment. QString::fromUtf8(), used elsewhere here, would replace bad bytes without
    // reporting them.
    QVERIFY2(!decoder.hasError(), "not valid UTF-8");
    // Other accented letters, capitals included, fail the test; a text that needs one has to
    // extend this list.
    const QString allowed = QStringLiteral("éèàê");
    for (const QChar ch : text) {
        // From the blank, 0x20, to the tilde, 0x7E; a tab is refused.
        const bool printableAscii = ch.unicode() >= 0x20 && ch.unicode() < 0x7f;
        const bool lineBreak = ch == QLatin1Char('\r') || ch == QLatin1Char('\n');
        QVERIFY2(printableAscii || lineBreak || allowed.contains(ch),
                 qPrintable(QStringLiteral("character U+%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'))));
    }

    // Words are separated by single blanks; only attribute lines begin with
    // blanks, exactly three of them.
    for (const QString &line : linesOf(bytes)) {
        QVERIFY2(!line.endsWith(QLatin1Char(' ')), qPrintable(line));
        // Exactly three blanks are removed. With one or two the line is left as it is, with four
        // one remains, and in each case the next check finds a leading blank.
        const QString body = line.startsWith(QLatin1String("   ")) ? line.mid(3) : line;
        QVERIFY2(!body.startsWith(QLatin1Char(' ')), qPrintable(line));
        QVERIFY2(!body.contains(QLatin1String("  ")), qPrintable(line));
        // This also covers the indented lines inside the construction block of ex34, which
        // readLayout() passes over without checking their prefix.
        if (line.startsWith(QLatin1Char(' ')))
            QVERIFY2(qualifiedName(line).size() > 0, qPrintable(line));
    }
}

void FigureTextsTest::layout_data()
{
    // The columns after the name are the values expected from readLayout(): an empty "forbidden"
    // requires that the line be absent, and -1 in "blockObjects" that there be no block. A change
    // to a figure text that alters a count needs the same change here.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("frameLine");
    QTest::addColumn<QString>("frameAppearance");
    QTest::addColumn<int>("objects");
    QTest::addColumn<int>("blockObjects");
    QTest::addColumn<bool>("angles");
    QTest::addColumn<QString>("forbidden");
    QTest::addColumn<int>("optionLines");

    const QString standard = QStringLiteral("Position de Roxy: Xmin: -5, Xmax: 5, Ymax: 5");
    for (const char *name : {"pyth1-1", "pyth1-2", "pyth1-3"})
        QTest::newRow(name) << name << standard << kPlainFrame << 2 << -1 << false << QString() << 6;
    QTest::newRow("pyth1-4") << "pyth1-4" << standard << kPlainFrame << 7 << -1 << false << QString() << 6;
    QTest::newRow("pyth2") << "pyth2" << standard << kPlainFrame << 25 << -1 << true << QString() << 1;
    QTest::newRow("pyth3") << "pyth3" << standard << kPlainFrame << 45 << -1 << true << QString() << 1;
    // The one row with the grid frame.
    QTest::newRow("rpyt1")
        << "rpyt1"
        << QStringLiteral("Position de Roxy: Xmin: -13.08687149048, Xmax: 13.08687149048, Ymax: 13.12331986518")
        << kGridFrame << 55 << -1 << false << QString() << 0;
    QTest::newRow("rpyth2") << "rpyth2" << standard << kPlainFrame << 11 << -1 << true << QString() << 1;
    for (const char *name : {"ex11", "ex12", "ex13"})
        QTest::newRow(name) << name << standard << kPlainFrame << 7 << -1 << false << kForbidden << 6;
    for (const char *name : {"ex21", "ex22", "ex23"})
        QTest::newRow(name) << name << QStringLiteral("Position de Roxy: Xmin: -8, Xmax: 8, Ymax: 8")
                            << kPlainFrame << 4 << -1 << false << kForbidden << 5;
    QTest::newRow("ex31")
        << "ex31"
        << QStringLiteral("Position de Roxy: Xmin: -11.46009158901, Xmax: 11.46009158901, Ymax: 11.46009158901")
        << kPlainFrame << 8 << -1 << false << QString() << 1;
    QTest::newRow("ex32")
        << "ex32"
        << QStringLiteral("Position de Roxy: Xmin: -11.46009158901, Xmax: 11.46009158901, Ymax: 10.46009158901")
        << kPlainFrame << 8 << -1 << false << QString() << 1;
    // The only row with a construction block: its 10 objects are counted there and none in the
    // object section.
    QTest::newRow("ex34") << "ex34" << QStringLiteral("Position de Roxy: Xmin: -3, Xmax: 13, Ymax: 9")
                          << kPlainFrame << 0 << 10 << false << QString() << 1;
}

void FigureTextsTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, frameLine);
    QFETCH(QString, frameAppearance);
    QFETCH(int, objects);
    QFETCH(int, blockObjects);
    QFETCH(bool, angles);
    QFETCH(QString, forbidden);
    QFETCH(int, optionLines);

    const Layout found = readLayout(linesOf(embedded(name)));
    // Comes first because a reading that stopped early leaves the later fields at their defaults,
    // and the comparisons below would hide the real reason.
    QVERIFY2(found.error.isEmpty(), qPrintable(found.error));
    QCOMPARE(found.frameLine, frameLine);
    QCOMPARE(found.frameAppearance, frameAppearance);
    QCOMPARE(found.objects.size(), objects);
    QCOMPARE(found.blockObjects, blockObjects);
    QCOMPARE(found.angles, angles);
    QCOMPARE(found.forbiddenLine, forbidden);
    QCOMPARE(found.optionLines.size(), optionLines);

    // A name is defined once, and the reachable-objects line names only
    // objects of the figure or of the component.
    QCOMPARE(QSet<QString>(found.objects.begin(), found.objects.end()).size(), found.objects.size());
    if (!forbidden.isEmpty()) {
        // The names that need no definition in the figure. The others in kForbidden, "u1", "u2",
        // "[u1u2]" and "u", must be defined by its object lines; "[u1u2]" is the form
        // definedName() gives for a segment.
        const QSet<QString> provided = {"o", "ox", "oy", "Roxy", "vec(i)", "vec(j)", "time"};
        for (const QString &item : forbidden.mid(kForbiddenStart.size()).split(QStringLiteral(", ")))
            QVERIFY2(provided.contains(item) || found.objects.contains(item), qPrintable(item));
    }
    // Option lists: paths of numbers joined by "-", separated by commas.
    static const QRegularExpression optionList(
        QStringLiteral("^Options interdites: \\d+(-\\d+)*(,\\d+(-\\d+)*)*$"));
    for (const QString &line : found.optionLines)
        QVERIFY2(optionList.match(line).hasMatch(), qPrintable(line));
}

void FigureTextsTest::longestTextIsRpyt1()
{
    const QString rpyt1 = QString::fromUtf8(embedded(QStringLiteral("rpyt1")));
    // The size counts UTF-16 units of the decoded text, not bytes: "é" counts once though it takes
    // two bytes, and each line break counts twice. Any edit that changes the length of rpyt1 needs
    // a new number here.
    QCOMPARE(rpyt1.size(), 5761);
    for (const QString &name : kFigureNames) {
        // The comparison is strict, so a text of equal length fails. An unreadable text has length
        // 0 and passes here; embeddedAsInSourceTree() reports that case.
        if (name != QLatin1String("rpyt1"))
            QVERIFY2(QString::fromUtf8(embedded(name)).size() < rpyt1.size(), qPrintable(name));
    }
}

void FigureTextsTest::restrictionsSharedWithinGroup_data()
{
    // Each row names figures that must carry the same restrictions; the first one serves as the
    // reference.
    QTest::addColumn<QStringList>("names");
    QTest::newRow("pyth1") << QStringList{"pyth1-1", "pyth1-2", "pyth1-3", "pyth1-4"};
    QTest::newRow("ex1") << QStringList{"ex11", "ex12", "ex13"};
    QTest::newRow("ex2") << QStringList{"ex21", "ex22", "ex23"};
    QTest::newRow("ex3") << QStringList{"ex31", "ex32"};
}

void FigureTextsTest::restrictionsSharedWithinGroup()
{
    QFETCH(QStringList, names);
    const Layout first = readLayout(linesOf(embedded(names.first())));
    QVERIFY2(first.error.isEmpty(), qPrintable(first.error));
    // The loop meets the reference again, which costs only a second reading and compares equal.
    for (const QString &name : names) {
        const Layout other = readLayout(linesOf(embedded(name)));
        QVERIFY2(other.error.isEmpty(), qPrintable(other.error));
        QCOMPARE(other.forbiddenLine, first.forbiddenLine);
        // Compares the lines themselves and their order, where layout() checks only their number
        // and form. Changing the options of one figure therefore means changing its whole group.
        QCOMPARE(other.optionLines, first.optionLines);
    }
}

// A core application without a graphical interface is enough, as the tests only read files and
// compare text.
QTEST_GUILESS_MAIN(FigureTextsTest)
#include "figure_texts_test.moc"
