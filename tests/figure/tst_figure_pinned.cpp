// SPDX-License-Identifier: GPL-3.0-or-later
// The program's 18 figure texts, pinned: every object (name, kind, definition by parent names,
// parameters, value), every diagnostic, the codes of the tests a lesson can ask on them (existence,
// orthogonality of their lines, equality of their numbers), and the values after a drag of each free
// point, compared with the record in tests/figure/pinned/. Numbers agree within 1e-12 (relative above
// 1), everything else exactly. A change of the engine that moves any of them shows here.
//
// To write the record again after an intended change: PYTHA_PIN_WRITE=1 tst_figure_pinned.
#include "figure_files.h"
#include "figure_test_helpers.h"

#include <cstdlib>
#include <sstream>

using namespace figure_test;

namespace {

// Each name serves as the test row, as the argument of readFigureFile and as the stem of the
// record file, so a renamed entry needs its record renamed too.
const char *const kPinnedNames[] = {"pyth1-1", "pyth1-2", "pyth1-3", "pyth1-4", "pyth2", "pyth3",
                                    "rpyt1",   "rpyth2",  "ex11",    "ex12",    "ex13",  "ex21",
                                    "ex22",    "ex23",    "ex31",    "ex32",    "ex33",  "ex34"};

std::string pinnedPath(const std::string &name)
{
    return std::string(PYTHA_SOURCE_DIR "/tests/figure/pinned/") + name + ".txt";
}

void writeValue(std::ostream &out, const Value &v)
{
    // The index of the variant's alternative comes first, so two values with the same numbers but
    // different types still differ. Reordering the alternatives of Value therefore changes the
    // records. An alternative without a branch below leaves only its index.
    out << " v" << v.index();
    if (const Point *p = std::get_if<Point>(&v))
        out << ' ' << p->x << ' ' << p->y;
    else if (const Line *l = std::get_if<Line>(&v))
        out << ' ' << l->origin.x << ' ' << l->origin.y << ' ' << l->direction.x << ' ' << l->direction.y;
    else if (const Segment *s = std::get_if<Segment>(&v))
        out << ' ' << s->a.x << ' ' << s->a.y << ' ' << s->b.x << ' ' << s->b.y;
    else if (const Circle *c = std::get_if<Circle>(&v))
        out << ' ' << c->centre.x << ' ' << c->centre.y << ' ' << c->radius;
    else if (const Arc *a = std::get_if<Arc>(&v))
        out << ' ' << a->centre.x << ' ' << a->centre.y << ' ' << a->radius << ' ' << a->start << ' ' << a->sweep;
    else if (const Polygon *g = std::get_if<Polygon>(&v))
        for (Point p : g->vertices)
            out << ' ' << p.x << ' ' << p.y;
    else if (const Number *n = std::get_if<Number>(&v))
        out << ' ' << n->value;
    else if (const Rotation *r = std::get_if<Rotation>(&v))
        out << ' ' << r->centre.x << ' ' << r->centre.y << ' ' << r->cosine << ' ' << r->sine;
}

// One line per object, in the order of f.objects(). describe() calls this before and after the
// drags, so a change of layout touches both listings of a record. A letter glued to a code, as in
// k1, keeps asNumber from reading the word as a number, so such codes must match exactly.
void writeObjects(std::ostream &out, const Figure &f)
{
    for (const Object &o : f.objects()) {
        const Appearance &a = o.appearance;
        out << "object " << o.name << " k" << int(o.kind) << " o" << int(o.origin) << " i" << o.internal << " l"
            << o.locked << " f" << o.forbidden << " c" << int(o.definition.construction) << " [";
        // Parents are written by name, not by index, so an object inserted earlier does not alter
        // the lines of the others. Negative entries are skipped.
        for (int p : o.definition.parents)
            if (p >= 0)
                out << ' ' << f.objects()[static_cast<std::size_t>(p)].name;
        // The appearance flags run together into one word. sameLine may read it as a number, but
        // two different whole numbers of this length are at least 1 apart, far beyond its
        // tolerance.
        out << " ] " << o.definition.constants[0] << ' ' << o.definition.constants[1] << " p " << o.parameters[0]
            << ' ' << o.parameters[1] << ' ' << o.keyStep << " a " << int(a.colour) << a.hidden << a.nameHidden
            << int(a.mark) << a.dashed << int(a.fill) << a.hatching << a.hatchingInverse << " u " << o.construction;
        writeValue(out, o.value);
        out << '\n';
    }
}

// Everything the engine says about one figure text, one fact a line.
std::string describe(const std::string &text)
{
    std::ostringstream out;
    // Seventeen significant digits let a double be read back to the same value; the default six
    // would hide changes far above the 1e-12 of sameLine.
    out.precision(17);
    Figure f(text);
    writeObjects(out, f);
    // Written before the command and the drags further down, so the record holds none of the
    // diagnostics these may add.
    for (const Diagnostic &d : f.diagnostics())
        out << "diagnostic " << d.line << " | " << d.text << " | " << d.reason << '\n';
    const FrameSettings &frame = f.frame();
    out << "frame " << frame.xmin << ' ' << frame.xmax << ' ' << frame.ymax << ' ' << frame.grid << frame.axesDrawn
        << int(frame.colour) << ' ' << f.anglesInDegrees() << '\n';
    for (const std::string &o : f.withheldOptions())
        out << "withheld " << o << '\n';

    // The tests a lesson may ask: existence of every object, orthogonality of every pair of lines
    // (named lines, segments and the lines through two of the first points), equality of numbers.
    std::vector<std::string> points, lines, numbers;
    // The cap of 8 points bounds the pairs formed next: 8 points give 8 * 7 / 2 = 28 lines, and
    // these alone give 28 * 27 / 2 = 378 orthogonality tests.
    for (const Object &o : f.objects()) {
        if (o.internal)
            continue;
        if (o.kind == Kind::Point && points.size() < 8)
            points.push_back(o.name);
        else if (o.kind == Kind::Line || o.kind == Kind::Segment)
            lines.push_back(o.name);
        else if (o.kind == Kind::Length || o.kind == Kind::Real)
            numbers.push_back(o.name);
    }
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            lines.push_back("(" + points[i] + points[j] + ")");
    auto test = [&](const std::string &line) { out << "test " << line << " = " << f.runTest(line) << '\n'; };
    // Asks about every object, including internal ones and those that are not points, so the
    // answer for a wrong kind is pinned as well.
    for (const Object &o : f.objects())
        test("Teste existence d'un objet " + o.name + " de genre point");
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j)
            test("Teste orthogonalité des droites " + lines[i] + " et " + lines[j]);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = i + 1; j < numbers.size(); ++j)
            test("Teste égalité de " + numbers[i] + " et " + numbers[j]);
        for (const char *k : {"3", "4", "5"})
            test("Teste égalité de " + numbers[i] + " et " + k);
    }
    // A use of the construction the exercises define, then one drag of every free point.
    f.executeCommand("t1 tri longueurs 3 et 4 et 5");
    // isPupilMovable and moveFreePoint take the index. Drags add up: each point starts from where
    // the earlier ones left it, so the order of the objects is part of the record. Points made by
    // the command just above take part if the pupil can move them.
    for (std::size_t i = 0; i < f.objects().size(); ++i) {
        const Object &o = f.objects()[i];
        if (o.kind != Kind::Point || !f.isPupilMovable(static_cast<int>(i)))
            continue;
        if (const Point *p = std::get_if<Point>(&o.value))
            out << "drag " << o.name << ' ' << f.moveFreePoint(static_cast<int>(i), {p->x + 0.37, p->y - 0.21}).moved
                << '\n';
    }
    out << "after the drags\n";
    writeObjects(out, f);
    return out.str();
}

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> wordsOf(const std::string &line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// strtod must consume the whole word, so "12a" is refused, and the search for a digit refuses
// "nan" and "inf", which strtod accepts. Use out only when the result is true.
bool asNumber(const std::string &word, double &out)
{
    char *end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return !word.empty() && end == word.c_str() + word.size() &&
           word.find_first_of("0123456789") != std::string::npos;
}

// The same fact: the same words, numbers within 1e-12 (relative above 1).
bool sameLine(const std::string &a, const std::string &b)
{
    if (a == b)
        return true;
    const std::vector<std::string> wa = wordsOf(a), wb = wordsOf(b);
    if (wa.size() != wb.size())
        return false;
    for (std::size_t i = 0; i < wa.size(); ++i) {
        double x = 0, y = 0;
        if (wa[i] == wb[i])
            continue;
        if (!asNumber(wa[i], x) || !asNumber(wb[i], y))
            return false;
        // Written as a negated <= so that a difference of NaN fails. Up to 1 the tolerance is
        // absolute, above it scales: 2000 and 2000.000000001 differ by 1e-9, within 1e-12 * 2000 =
        // 2e-9.
        if (!(std::fabs(x - y) <= 1e-12 * std::fmax(1.0, std::fmax(std::fabs(x), std::fabs(y)))))
            return false;
    }
    return true;
}

} // namespace

class TestFigurePinned : public QObject {
    Q_OBJECT
private slots:
    void figureAsRecorded_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : kPinnedNames)
            QTest::newRow(name) << QString(name);
    }
    void figureAsRecorded()
    {
        QFETCH(QString, name);
        const std::string text = readFigureFile(name.toStdString());
        QVERIFY(!text.empty());
        const std::string now = describe(text);
        const std::string path = pinnedPath(name.toStdString());
        // Only the presence of the variable is checked, so even an empty value or 0 rewrites the
        // record. The row is then reported as skipped, not passed, because nothing was compared.
        if (std::getenv("PYTHA_PIN_WRITE")) {
            std::ofstream(path, std::ios::binary) << now;
            QSKIP("record written");
        }
        std::ifstream in(path, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration. A file that cannot be opened gives an empty string, caught by the
        // next check.
        const std::string recorded((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        QVERIFY2(!recorded.empty(), qPrintable("no record " + QString::fromStdString(path)));
        const std::vector<std::string> a = linesOf(recorded), b = linesOf(now);
        // The common lines are compared before the counts, so a failure shows the first line that
        // changed rather than just two sizes.
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            QVERIFY2(sameLine(a[i], b[i]),
                     qPrintable(QString("line %1\nrecorded: %2\nnow:      %3")
                                    .arg(i + 1)
                                    .arg(QString::fromStdString(a[i]), QString::fromStdString(b[i]))));
        QCOMPARE(b.size(), a.size());
    }
};

QTEST_APPLESS_MAIN(TestFigurePinned)
#include "tst_figure_pinned.moc"
