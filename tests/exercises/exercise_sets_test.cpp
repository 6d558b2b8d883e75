// SPDX-License-Identifier: GPL-3.0-or-later
// The sets of numbers of the construction exercises, and "UN AUTRE" that goes through them:
// every set of every window played to its last stage as a pupil plays it (the vertex or the
// triangle built with the component's own tools, the letters and the numbers typed, the buttons
// pressed); the numbers of each set checked as a teacher would check them (exact decimals, sides
// between 2 and 12, texts that fit their blanks); the first opening and "REFAIRE" giving the
// windows' own texts byte for byte; the check marks of the table of contents.
#include "exercise_test_support.h"
#include "pupil_exercises.h"
#include "sommaire.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using exercises::ConverseExercise;
using exercises::TheoremExercise;

namespace {

const QStringList kTheoremForms{"ex11", "ex12", "ex13"};
const QStringList kConverseForms{"ex21", "ex22", "ex23"};

bool shown(ExerciseForm *form, const char *name)
{
    QWidget *w = form->findChild<QWidget *>(QLatin1String(name));
    return w && w->isVisible();
}

// A decimal constant in hundredths, when it is one exactly as written (5.76 -> 576).
bool hundredths(double value, long long &out)
{
    const double scaled = value * 100;
    out = std::llround(scaled);
    return typedNumber(double(out) / 100) == typedNumber(value) && std::abs(scaled - double(out)) < 1e-6;
}

// Whether a set's numbers are one-decimal lengths (in tenths) and exact two-decimal squares.
long long tenths(double value) { return std::llround(value * 10); }
bool isTenths(double value) { return std::abs(value * 10 - double(tenths(value))) < 1e-9; }

// The window's own statement with its numbers replaced, in order, by `numbers`: every "= n" of it.
QString withNumbers(QString statement, const QStringList &numbers)
{
    static const QRegularExpression number(QStringLiteral("= ([0-9]+(\\.[0-9]+)?)"));
    qsizetype from = 0;
    for (const QString &n : numbers) {
        const QRegularExpressionMatch m = number.match(statement, from);
        if (!m.hasMatch())
            return {};
        statement.replace(m.capturedStart(1), m.capturedLength(1), n);
        from = m.capturedStart(1) + n.size();
    }
    return statement;
}

// What the windows say at their first opening, as they have always said it.
QString ownStatement(const QString &form)
{
    static const QMap<QString, QString> statements{
        {"ex11", "AB = 4. Construire un point C tel que le triangle ABC soit rectangle en A et AC = 3."},
        {"ex12", "AB = 4.5. Construire un point C tel que le triangle ABC soit rectangle en A et BC = 5.3."},
        {"ex13", "DR = 6.5. Construire un point S tel que le triangle DRS soit rectangle en S et DS = 4"},
        {"ex21", "Construire un triangle ABC tel que BC = 8.5, BA = 3.6 et AC = 7.7. Démontrer que ce triangle "
                 "est rectangle."},
        {"ex22", "Construire un triangle RDS tel que DS = 7.3, DR = 4.8 et RS = 5.5. Démontrer que ce triangle "
                 "est rectangle."},
        {"ex23", "Construire un triangle GUS tel que US = 9.7, UG = 6.5 et GS = 7.2. Démontrer que ce triangle "
                 "est rectangle."},
    };
    return statements.value(form);
}

// The set a window of `form` shows at its next opening, as "UN AUTRE" would have left it.
void openNextWithSet(const QString &form, int set)
{
    if (kTheoremForms.contains(form))
        formValues<TheoremExercise::Values>(form).setToOpen = set;
    else
        formValues<ConverseExercise::Values>(form).setToOpen = set;
}

std::optional<pytha::figure::Point> pointOf(ExerciseForm *form, const char *name)
{
    const auto &figure = plane(form)->figure();
    const int i = figure.find(name);
    if (i < 0)
        return std::nullopt;
    const auto *p = std::get_if<pytha::figure::Point>(&figure.objects()[std::size_t(i)].value);
    return p ? std::optional(*p) : std::nullopt;
}

// Whether the point stands inside the part of the figure the pupil sees, off its edges.
bool inView(ExerciseForm *form, const char *name)
{
    const auto p = pointOf(form, name);
    if (!p)
        return false;
    const QPointF pixel = plane(form)->view().toPixel(*p);
    return QRectF(plane(form)->visibleArea()).adjusted(4, 4, -4, -4).contains(pixel);
}

QString otherVertex(const QString &form) { return form == "ex13" ? "S" : "C"; }

} // namespace

class ExerciseSetsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theoremNumbersAreATeachersNumbers_data();
    void theoremNumbersAreATeachersNumbers();
    void converseNumbersAreATeachersNumbers_data();
    void converseNumbersAreATeachersNumbers();
    void nextSetGoesRound();
    void everyTriangleBelongsToOneWindow();
    void ex21CirclesAreToldApart();
    void everySetPlayedToItsLastStage_data();
    void everySetPlayedToItsLastStage();
    void unAutreThenRefaire_data();
    void unAutreThenRefaire();
    void finishedItemsAreChecked();

private:
    Messages messages;
};

void ExerciseSetsTest::init()
{
    freshRun();
    sommaire::forgetProgress();
    messages.clear();
    messages.install();
}

void ExerciseSetsTest::cleanup()
{
    endRun();
}

void ExerciseSetsTest::theoremNumbersAreATeachersNumbers_data()
{
    QTest::addColumn<QString>("form");
    for (const QString &form : kTheoremForms)
        QTest::newRow(qPrintable(form)) << form;
}

// Each row: the two numbers of row 4, their squares, the square asked for and the side. The
// squares are exact two-decimal constants; ex11 and ex12 come out exact, ex13 is the root rounded
// to the hundredth; every side between 2 and 12; no row twice; limits never below the window's own.
void ExerciseSetsTest::theoremNumbersAreATeachersNumbers()
{
    QFETCH(QString, form);
    const exercises::TheoremExerciseData &d = theoremData(form);
    QVERIFY(int(d.sets.size()) >= 1 + exercises::kOtherSets);
    QSet<QString> seen;
    for (int set = 0; set < int(d.sets.size()); ++set) {
        const auto &e = d.sets[std::size_t(set)].expected;
        const QString where = form + " set " + QString::number(set);
        QVERIFY2(!seen.contains(rightNumbers(form, set).join(' ')), qPrintable(where));
        seen.insert(rightNumbers(form, set).join(' '));
        long long n[6];
        for (int i = 0; i < 6; ++i)
            QVERIFY2(hundredths(e[std::size_t(i)], n[i]), qPrintable(where));
        // the squares of row 5 are those of row 4, exactly
        QVERIFY2(isTenths(e[0]) && isTenths(e[1]), qPrintable(where));
        QCOMPARE(n[2], tenths(e[0]) * tenths(e[0]));
        QCOMPARE(n[3], tenths(e[1]) * tenths(e[1]));
        // row 6: the sum (ex11) or the difference (ex12, ex13)
        QCOMPARE(n[4], d.pairsInEitherOrder ? n[2] + n[3] : n[2] - n[3]);
        double sides[3] = {e[0], e[1], e[5]};
        if (d.roundingMessage.isEmpty()) { // the side is exact, whole or to one decimal
            QVERIFY2(isTenths(e[5]), qPrintable(where));
            QCOMPARE(tenths(e[5]) * tenths(e[5]), n[4]);
        } else { // a root to round, not a decimal of two places, and not near a half-hundredth
            const double root = std::sqrt(double(n[4]) / 100);
            QCOMPARE(typedNumber(std::round(root * 100) / 100), typedNumber(e[5]));
            QVERIFY2(std::abs(root * 100 - std::round(root * 100)) > 1e-6, qPrintable(where));
            QVERIFY2(std::abs(std::abs(root * 100 - std::floor(root * 100)) - 0.5) > 0.05, qPrintable(where));
            sides[2] = root;
        }
        for (double side : sides)
            QVERIFY2(side >= 2 && side <= 12, qPrintable(where));
        // each blank takes its numbers, never less than at the window's first opening
        for (std::size_t i = 0; i < 6; ++i) {
            const int blank = exercises::kTheoremNumberBlanks[i];
            const int limit = exercises::theoremBlankLimit(d, set, blank);
            QVERIFY(limit >= d.numberBlanks[i].maxLength);
            QVERIFY(limit >= typedNumber(e[i]).size());
            QVERIFY(exercises::theoremBlankWidth(d, set, blank) >= d.numberBlanks[i].width);
        }
        if (set == 0)
            for (std::size_t i = 0; i < 6; ++i) {
                QCOMPARE(exercises::theoremBlankLimit(d, 0, exercises::kTheoremNumberBlanks[i]), d.numberBlanks[i].maxLength);
                QCOMPARE(exercises::theoremBlankWidth(d, 0, exercises::kTheoremNumberBlanks[i]), d.numberBlanks[i].width);
            }
    }
    QCOMPARE(rightNumbers(form, 0), (QMap<QString, QStringList>{
                                         {"ex11", {"3", "4", "9", "16", "25", "5"}},
                                         {"ex12", {"5.3", "4.5", "28.09", "20.25", "7.84", "2.8"}},
                                         {"ex13", {"6.5", "4", "42.25", "16", "26.25", "5.12"}}})
                                         .value(form));
}

void ExerciseSetsTest::converseNumbersAreATeachersNumbers_data()
{
    QTest::addColumn<QString>("form");
    for (const QString &form : kConverseForms)
        QTest::newRow(qPrintable(form)) << form;
}

// One-decimal sides of a right triangle between 2 and 12, its square exact; no text longer than
// the window's own (three characters for a length, five for a square), so every blank takes it;
// no triple of the 3-4-5 family; no row twice.
void ExerciseSetsTest::converseNumbersAreATeachersNumbers()
{
    QFETCH(QString, form);
    const exercises::ConverseExerciseData &d = converseData(form);
    QVERIFY(int(d.sets.size()) >= 1 + exercises::kOtherSets);
    QSet<QString> seen;
    for (int set = 0; set < int(d.sets.size()); ++set) {
        const exercises::ConverseNumbers &n = d.sets[std::size_t(set)];
        const QString where = form + " set " + QString::number(set);
        QVERIFY2(!seen.contains(rightAnswers(form, set).join(' ')), qPrintable(where));
        seen.insert(rightAnswers(form, set).join(' '));
        for (double side : {n.longest, n.firstOther, n.secondOther}) {
            QVERIFY2(isTenths(side) && side >= 2 && side <= 12, qPrintable(where));
            QVERIFY2(typedNumber(side).size() <= 3, qPrintable(where));
        }
        long long square = 0;
        QVERIFY2(hundredths(n.square, square), qPrintable(where));
        QVERIFY2(typedNumber(n.square).size() <= 5, qPrintable(where));
        const long long c = tenths(n.longest), a = tenths(n.firstOther), b = tenths(n.secondOther);
        QCOMPARE(square, c * c);
        QCOMPARE(a * a + b * b, c * c);
        QVERIFY2(n.longest > n.firstOther && n.longest > n.secondOther, qPrintable(where));
        // not a multiple of 3-4-5
        const long long small = std::min(a, b), large = std::max(a, b);
        QVERIFY2(small * 4 != large * 3, qPrintable(where));
    }
}

// The three sides of every set of the six windows, to the millionth and in increasing order (the
// hypotenuse ex13 asks for is its exact root): a triangle found in two windows is the same one
// coming back.
void ExerciseSetsTest::everyTriangleBelongsToOneWindow()
{
    QMap<QString, QSet<QString>> windowsOf;
    QMap<QString, QStringList> setsOf;
    auto note = [&](const QString &form, int set, double a, double b, double c) {
        QList<long long> sides{std::llround(a * 1e6), std::llround(b * 1e6), std::llround(c * 1e6)};
        std::sort(sides.begin(), sides.end());
        const QString key = QString("%1 %2 %3").arg(sides[0]).arg(sides[1]).arg(sides[2]);
        windowsOf[key].insert(form);
        setsOf[key] << form + " set " + QString::number(set);
    };
    for (const QString &form : kTheoremForms) {
        const exercises::TheoremExerciseData &d = theoremData(form);
        for (int set = 0; set < int(d.sets.size()); ++set) {
            const auto &e = d.sets[std::size_t(set)].expected;
            note(form, set, e[0], e[1], d.roundingMessage.isEmpty() ? e[5] : std::sqrt(e[4]));
        }
    }
    for (const QString &form : kConverseForms) {
        const exercises::ConverseExerciseData &d = converseData(form);
        for (int set = 0; set < int(d.sets.size()); ++set) {
            const exercises::ConverseNumbers &n = d.sets[std::size_t(set)];
            note(form, set, n.longest, n.firstOther, n.secondOther);
        }
    }
    for (auto it = windowsOf.cbegin(); it != windowsOf.cend(); ++it)
        QVERIFY2(it.value().size() == 1, qPrintable(setsOf.value(it.key()).join(", ")));
    // 66 sets: the theorem windows' 33 triangles all differ, the converse windows' 33 sets hold 18
    QCOMPARE(windowsOf.size(), 33 + 3 + 15);
}

// In ex21 the pupil draws the circles of centres B and C that meet at A: in every set after the
// window's own, their radii BA and AC differ by a fifth of the larger at least, so that the two
// circles are told apart at a glance.
void ExerciseSetsTest::ex21CirclesAreToldApart()
{
    const exercises::ConverseExerciseData &d = converseData("ex21");
    QCOMPARE(int(d.sets.size()), 1 + exercises::kOtherSets);
    for (int set = 1; set < int(d.sets.size()); ++set) {
        const exercises::ConverseNumbers &n = d.sets[std::size_t(set)];
        const double smaller = std::min(n.firstOther, n.secondOther), larger = std::max(n.firstOther, n.secondOther);
        QVERIFY2(larger - smaller >= larger / 5, qPrintable("ex21 set " + QString::number(set)));
    }
}

void ExerciseSetsTest::nextSetGoesRound()
{
    QCOMPARE(exercises::nextOtherSet(0), 1);
    QCOMPARE(exercises::nextOtherSet(1), 2);
    QCOMPARE(exercises::nextOtherSet(9), 10);
    QCOMPARE(exercises::nextOtherSet(10), 1);
}

void ExerciseSetsTest::everySetPlayedToItsLastStage_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("set");
    for (const QString &form : kTheoremForms + kConverseForms) {
        const int sets = kTheoremForms.contains(form) ? int(theoremData(form).sets.size())
                                                      : int(converseData(form).sets.size());
        for (int set = 1; set < sets; ++set)
            QTest::newRow(qPrintable(QStringLiteral("%1 set %2").arg(form).arg(set))) << form << set;
    }
}

// The window opened with a set as "UN AUTRE" opens it: its statement names the set's numbers in
// the places of the window's own; a wrong length is told with the set's number, without a blank
// before it; the pupil then builds it right with the window's own tools, the vertex (or the
// triangle) stays in view, and the letters and the set's numbers reach the last stage.
void ExerciseSetsTest::everySetPlayedToItsLastStage()
{
    QFETCH(QString, form);
    QFETCH(int, set);
    openNextWithSet(form, set);
    ExerciseForm *w = openExercise(form);
    QVERIFY(w);
    QCOMPARE(setOf(w), set);
    QCOMPARE(kTheoremForms.contains(form) ? formValues<TheoremExercise::Values>(form).setToOpen
                                          : formValues<ConverseExercise::Values>(form).setToOpen,
             0); // the next opening shows the window's own set again
    GP0Ctl *f = plane(w);
    QVERIFY(f->figure().diagnostics().empty());
    QVERIFY(!shown(w, "Command1") && !shown(w, "Command7") && !shown(w, "Command6"));

    if (kTheoremForms.contains(form)) {
        const exercises::TheoremExerciseData &d = theoremData(form);
        const QString given = typedNumber(exercises::theoremExpected(d, set, d.givenBlank));
        const QString asked = typedNumber(exercises::theoremExpected(d, set, d.askedBlank));
        QCOMPARE(w->findChild<TextBox *>("Text3")->text(), withNumbers(ownStatement(form), {given, asked}));
        QVERIFY(w->findChild<TextBox *>("Text3")->textFits());
        // the given segment is as long as the statement says
        const QString a = form == "ex13" ? "D" : "A", b = form == "ex13" ? "R" : "B";
        const auto pa = pointOf(w, qPrintable(a)), pb = pointOf(w, qPrintable(b));
        QVERIFY(pa && pb);
        QVERIFY(std::abs(std::hypot(pa->x - pb->x, pa->y - pb->y) - given.toDouble()) < 1e-9);
        QVERIFY(inView(w, qPrintable(a)) && inView(w, qPrintable(b)));
        QVERIFY(inView(w, "u1") && inView(w, "u2"));
        QVERIFY(std::abs(pointOf(w, "u2")->x - pointOf(w, "u1")->x - 1) < 1e-12); // the unit, still
        // the set's figure text is the stored one but for the frame, the unit marker and the given
        // points: every other line byte for byte
        const QList<QByteArray> own = figureText(form).split('\n');
        const QList<QByteArray> ours = exercises::theoremFigureText(d, set).split('\n');
        QCOMPARE(ours.size(), own.size());
        QStringList changed;
        for (qsizetype i = 0; i < own.size(); ++i)
            if (own[i] != ours[i])
                changed << QString::fromUtf8(own[i]).section(' ', 0, 0);
        const QStringList mayChange = form == "ex13" ? QStringList{"Position", "u1", "u2", "R", "D"}
                                                     : QStringList{"Position", "u1", "u2", "A", "B"};
        for (const QString &line : changed)
            QVERIFY2(mayChange.contains(line), qPrintable(line));

        // first a vertex at the wrong distance: the message names the set's length
        const QString wrong = typedNumber(asked.toDouble() + 0.5);
        if (form == "ex13") {
            circleOfDiameter(f, "D", "R");
            circle(f, "D", wrong);
            meeting(f, "c1", "c2", "S");
        } else {
            perpendicular(f, "(AB)", "A");
            circle(f, form == "ex11" ? "A" : "B", wrong);
            meeting(f, "d1", "c1", "C");
        }
        press(w, "Command3");
        const QString ownMessage = form == "ex11" ? " AC n'est pas égal à 3"
                                   : form == "ex12" ? " BC n'est pas égal à 5.3"
                                                    : " SD n'est pas égal à 4";
        QCOMPARE(messages.last(), ownMessage.trimmed().left(ownMessage.trimmed().lastIndexOf(' ') + 1) + asked);
        // "Annuler" twice: the vertex and the wrong circle go; then the right construction
        undo(f);
        undo(f);
        QVERIFY(!hasObject(w, qPrintable(otherVertex(form))));
        if (form == "ex13") {
            undo(f); // the circle of diameter too: the pupil's construction from the start
        } else {
            undo(f); // and the perpendicular
        }
        buildRightVertex(w);
        QVERIFY(inView(w, qPrintable(otherVertex(form))));
        press(w, "Command3");
        QCOMPARE(messages.last(), QString("Très bien"));
        fill(w, pupil::theoremLetterBlanks(), rightLetters(form));
        press(w, "Command4");
        QCOMPARE(messages.last(), QString("Très bien"));
        if (!d.roundingMessage.isEmpty()) { // the root not rounded to the hundredth
            QStringList numbers = rightNumbers(w);
            const double side = numbers.last().toDouble();
            numbers.last() = typedNumber(std::round(side * 10) / 10 == side ? side + 0.01 : std::round(side * 10) / 10);
            fill(w, pupil::theoremNumberBlanks(), numbers);
            press(w, "Command5");
            QCOMPARE(messages.last(), d.roundingMessage);
            QCOMPARE(boxText(w, 33), QString("?"));
        }
        fill(w, pupil::theoremNumberBlanks(), rightNumbers(w));
        press(w, "Command5");
        QCOMPARE(messages.last(), d.allRightMessage);
        QCOMPARE(texts(w, pupil::theoremNumberBlanks()), rightNumbers(w));
        QVERIFY(shown(w, "Command1") && shown(w, "Command2") && shown(w, "Command7"));
    } else {
        const exercises::ConverseExerciseData &d = converseData(form);
        const exercises::ConverseNumbers &n = exercises::converseNumbers(d, set);
        QCOMPARE(w->findChild<TextBox *>("Text3")->text(),
                 withNumbers(ownStatement(form), {typedNumber(n.longest), typedNumber(n.firstOther),
                                                  typedNumber(n.secondOther)}));
        Triangle t = triangleOf(w);
        // first the longest side too long by 0.1: the message names the set's length
        const Triangle right = t;
        t.longest = typedNumber(n.longest + 0.1);
        build(w, t);
        press(w, "Command3");
        QCOMPARE(messages.last(), QStringLiteral("%1 n'est pas égale à %2").arg(d.sides[2].name, right.longest));
        for (int i = 0; i < 6; ++i) // the whole triangle undone, one construction at a time
            undo(f);
        QVERIFY(!hasObject(w, qPrintable(right.first)));
        build(w, right);
        for (const QString &p : d.points)
            QVERIFY2(inView(w, qPrintable(p)), qPrintable(p));
        press(w, "Command3");
        QCOMPARE(messages.last(), QString("Très bien"));
        fill(w, pupil::converseBlanks(), rightAnswers(w));
        press(w, "Command4");
        QCOMPARE(messages.last(), QString("Très bien"));
        QVERIFY(shown(w, "Command1") && shown(w, "Command2") && shown(w, "Command6"));
    }
    // every text of the last stage fits its box, the pupil's numbers too
    for (TextBox *box : w->findChildren<TextBox *>())
        QVERIFY2(!box->isVisible() || box->textFits(), qPrintable(box->objectName() + ": " + box->text()));
    QVERIFY(sommaire::isFinished(form));
}

void ExerciseSetsTest::unAutreThenRefaire_data()
{
    QTest::addColumn<QString>("form");
    for (const QString &form : kTheoremForms + kConverseForms)
        QTest::newRow(qPrintable(form)) << form;
}

// From the menu the window's own set; "UN AUTRE" the next one, and after the tenth the first
// again; "REFAIRE" the window's own set and figure, byte for byte, and the first opening of the
// run as well (ex13's "REFAIRE" opens ex11, at its own set).
void ExerciseSetsTest::unAutreThenRefaire()
{
    QFETCH(QString, form);
    const bool theorem = kTheoremForms.contains(form);
    const auto play = [&](ExerciseForm *w) {
        return dynamic_cast<ExerciseForm *>(theorem ? pupil::playTheoremExercise(w) : pupil::playConverseExercise(w));
    };
    const QByteArray ownFigure = figureText(form);
    QVERIFY(!ownFigure.isEmpty());

    ExerciseForm *w = openExercise(form);
    QCOMPARE(setOf(w), 0);
    QCOMPARE(w->findChild<TextBox *>("Text3")->text(), ownStatement(form));
    QCOMPARE(theorem ? exercises::theoremFigureText(theoremData(form), 0)
                     : exercises::converseFigureText(converseData(form), 0),
             ownFigure);
    QVERIFY(!sommaire::isFinished(form));
    w = play(w);
    QVERIFY(w);
    QVERIFY(sommaire::isFinished(form));
    // "UN AUTRE" at (1560, 0), 972 x 372 twips, between "REFAIRE" and "SUITE", named for a screen reader
    QPushButton *another = w->findChild<QPushButton *>(theorem ? "Command7" : "Command6");
    QVERIFY(another);
    QCOMPARE(another->text(), QString("UN AUTRE"));
    QPushButton *refaire = w->findChild<QPushButton *>("Command2");
    QPushButton *suite = w->findChild<QPushButton *>("Command1");
    QCOMPARE(another->y(), refaire->y());
    QCOMPARE(another->size(), refaire->size());
    QVERIFY(refaire->geometry().right() < another->x() && another->geometry().right() < suite->x());
    QVERIFY(!another->accessibleDescription().isEmpty());

    w = dynamic_cast<ExerciseForm *>(pupil::pressAnother(w));
    QVERIFY(w);
    QCOMPARE(setOf(w), 1);
    QVERIFY(openedForm(kTableOfContents)); // behind it, as after "REFAIRE"
    QVERIFY(w->findChild<TextBox *>("Text3")->text() != ownStatement(form));
    QVERIFY(shown(w, "Command3") && !shown(w, "Command1"));
    w = play(w);
    QVERIFY(w);

    // "REFAIRE": the window's own numbers again (ex13: ex11's)
    press(w, "Command2");
    QTest::qWait(1);
    const QString again = form == "ex13" ? "ex11" : form;
    w = dynamic_cast<ExerciseForm *>(openedForm(again));
    QVERIFY(w);
    QCOMPARE(setOf(w), 0);
    QCOMPARE(w->findChild<TextBox *>("Text3")->text(), ownStatement(again));
    if (again == form) {
        // the figure is the stored one: the given points and the frame as they always were
        GP0Ctl reference(ownFigure);
        QCOMPARE(plane(w)->figure().frame().xmin, reference.figure().frame().xmin);
        QCOMPARE(plane(w)->figure().frame().xmax, reference.figure().frame().xmax);
        QCOMPARE(plane(w)->figure().frame().ymax, reference.figure().frame().ymax);
        QCOMPARE(plane(w)->figure().objects().size(), reference.figure().objects().size());
    }
    w = play(w);
    QVERIFY(w);
    // after the others' last one, "UN AUTRE" goes back to the first other set
    if (again == form) {
        if (theorem)
            formValues<TheoremExercise::Values>(form).lastOtherSet = exercises::kOtherSets;
        else
            formValues<ConverseExercise::Values>(form).lastOtherSet = exercises::kOtherSets;
        w = dynamic_cast<ExerciseForm *>(pupil::pressAnother(w));
        QVERIFY(w);
        QCOMPARE(setOf(w), 1);
    }
    // the menu: the window's own set again
    w->close();
    QTest::qWait(1);
    auto *toc = qobject_cast<sommaire *>(openedForm(kTableOfContents));
    QVERIFY(toc);
    QAction *item = nullptr;
    for (const sommaire::MenuItem &i : sommaire::menuItems())
        if (form == QLatin1String(i.form))
            item = toc->findChild<QAction *>(QString::fromUtf8(i.name));
    QVERIFY(item);
    item->trigger();
    QTest::qWait(1);
    w = dynamic_cast<ExerciseForm *>(openedForm(form));
    QVERIFY(w);
    QCOMPARE(setOf(w), 0);
    QCOMPARE(w->findChild<TextBox *>("Text3")->text(), ownStatement(form));
}

// The table of contents checks the items of the windows finished in this run, and only them,
// with their captions unchanged; a screen reader hears the checked state; a table of contents
// left open behind a window shows the check as soon as the window is finished.
void ExerciseSetsTest::finishedItemsAreChecked()
{
    showTableOfContents();
    auto *toc = qobject_cast<sommaire *>(openedForm(kTableOfContents));
    QVERIFY(toc);
    const auto checkedItems = [](sommaire *t) {
        QStringList out;
        for (const sommaire::MenuItem &i : sommaire::menuItems()) {
            QAction *a = t->findChild<QAction *>(QString::fromUtf8(i.name));
            if (a && a->text() != QString::fromUtf8(i.caption))
                out << QStringLiteral("caption changed: ") + a->text();
            if (a && a->isChecked())
                out << QString::fromUtf8(i.name);
        }
        return out;
    };
    QCOMPARE(checkedItems(toc), QStringList{});
    openNextWithSet("ex12", 3);
    ExerciseForm *w = dynamic_cast<ExerciseForm *>(openForm("ex12")); // beside the table of contents
    QVERIFY(w);
    QVERIFY(pupil::playTheoremExercise(w));
    QCOMPARE(checkedItems(toc), QStringList{"exercice2"});

    // what a screen reader hears of the theorem menu: "Exercice 2", checked; the others not
    QMenu *menu = toc->menuBar()->findChild<QMenu *>("théorème");
    QVERIFY(menu);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(list);
    QStringList heard;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *entry = list->child(i);
        QVERIFY(entry);
        heard << entry->text(QAccessible::Name) + (entry->state().checked ? " (coché)" : "");
    }
    QCOMPARE(heard, (QStringList{"Introduction", "Démonstration", "Enoncé", "Exercice 1", "Exercice 2 (coché)",
                                 "Exercice 3"}));

    // built afresh, the table of contents still checks it; the progress lives in memory only
    w->close();
    toc->close();
    QTest::qWait(1);
    showTableOfContents();
    toc = qobject_cast<sommaire *>(openedForm(kTableOfContents));
    QVERIFY(toc);
    QCOMPARE(checkedItems(toc), QStringList{"exercice2"});
    sommaire::forgetProgress();
    QCOMPARE(checkedItems(toc), QStringList{});
}

QTEST_MAIN(ExerciseSetsTest)
#include "exercise_sets_test.moc"
