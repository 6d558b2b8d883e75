// SPDX-License-Identifier: GPL-3.0-or-later
#include "converse_exercise.h"

#include "answer_hints.h"
#include "calculator/minical.h"
#include "figure_control.h"
#include "figure_factory.h"
#include "figure_steps.h"
#include "number_sets.h"
#include "screen_reader.h"
#include "sommaire.h"

namespace exercises {

namespace {
const QColor kBlue(0, 0, 255);
const QString kSquare = QStringLiteral("²");
const QString kEquals = QStringLiteral(" =");

// Opens with the full stop that closes the sentence of lengths. The three data functions below
// append it on their first call, so that call must come after this file's globals are built.
const QString kStatementEnd = QStringLiteral(". Démontrer que ce triangle est rectangle.");

// The lengths of a set in test order of the sides: ca0 the second other side, ba the first, bc
// the longest.
double sideLength(const ConverseNumbers &n, int side)
{
    // Any index other than 0 or 1 gives the longest side. The order is that of data.sides, so a
    // side's name, object and length all go by one index.
    return side == 0 ? n.secondOther : side == 1 ? n.firstOther : n.longest;
}
} // namespace

// A set number outside the list falls back to set 0: with eleven sets, both -1 and 11 give the
// first. The list itself must not be empty. The result refers into data and lives only as long as
// it does.
const ConverseNumbers &converseNumbers(const ConverseExerciseData &data, int set)
{
    return data.sets[std::size_t(set >= 0 && set < int(data.sets.size()) ? set : 0)];
}

// The pattern's places are filled in the order longest, first other, second other, which is not
// the order of the sides' indexes. Set 0 of ex21 puts 8.5 after BC, 3.6 after BA and 7.7 after AC.
QString converseStatement(const ConverseExerciseData &data, int set)
{
    const ConverseNumbers &n = converseNumbers(data, set);
    return data.statementPattern.arg(writtenNumber(n.longest), writtenNumber(n.firstOther), writtenNumber(n.secondOther));
}

// The index is not checked and must be 0, 1 or 2. The object named here is the one
// converseSideTest compares, so this definition has to run in the figure before that test.
QString converseSideDefinition(const ConverseExerciseData &data, int side)
{
    const ConverseExerciseData::Side &s = data.sides[std::size_t(side)];
    return QStringLiteral("%1 longueur du segment [%2] (unité de longueur Uoxy)").arg(s.object, s.segment);
}

QString converseSideTest(const ConverseExerciseData &data, int set, int side)
{
    return QStringLiteral("Teste égalité de %1 et %2")
        .arg(data.sides[std::size_t(side)].object, writtenNumber(sideLength(converseNumbers(data, set), side)));
}

// Uses the side's name and not its object in the figure, since this text is read by the pupil; the
// length is the same one converseSideTest asks about.
QString converseSideMessage(const ConverseExerciseData &data, int set, int side)
{
    return QStringLiteral("%1 n'est pas égale à %2")
        .arg(data.sides[std::size_t(side)].name, writtenNumber(sideLength(converseNumbers(data, set), side)));
}

// The set number is not used: every set of an exercise starts from the same figure, and only the
// statement, the tests and the expected answers change.
QByteArray converseFigureText(const ConverseExerciseData &data, int)
{
    return figureText(data.figure);
}

// Built at the first call and then shared. In each row the second number is the square of the
// first and the sum of the squares of the last two: 3.6² + 7.7² = 12.96 + 59.29 = 72.25 = 8.5². It
// is written out because Command4_Click compares with exact equality, which a product computed in
// doubles could miss by its last bit.
const ConverseExerciseData &ex21Data()
{
    static const ConverseExerciseData d{
        .form = QStringLiteral("ex21"),
        .caption = QStringLiteral("Exercice 2-1"),
        .figure = QStringLiteral("ex21"),
        .statementPattern = QStringLiteral("Construire un triangle ABC tel que BC = %1, BA = %2 et AC = %3") + kStatementEnd,
        .points = {QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")},
        .sides = {{{QStringLiteral("ca0"), QStringLiteral("CA"), QStringLiteral("AC")},
                   {QStringLiteral("ba"), QStringLiteral("BA"), QStringLiteral("AB")},
                   {QStringLiteral("bc"), QStringLiteral("BC"), QStringLiteral("BC")}}},
        .longestLabel = QStringLiteral("BC"),
        .sumLabel = QStringLiteral("BA² + AC² ="),
        .sumLabelWidth = 1092,
        .conclusion1 = QStringLiteral("Donc BC² = BA² + AC² et, d'après la\r\n"),
        .conclusion3 = QStringLiteral("le triangle ABC est rectangle en A. \r\n"),
        .calculatorTop = 5760,
        .longestName = {QStringLiteral("CB"), QStringLiteral("BC")},
        // BC, BC² = BA² + AC², BA, AC: triples less familiar than 3-4-5, scaled by 0.1. Each
        // triangle of the course belongs to one window. The right triangles with one-decimal sides
        // that fit these blanks are few: each comes twice, five sets apart, with its two shorter
        // sides swapped (the circles the pupil draws change places). Here the two circles that meet
        // at A always differ by a fifth at least.
        .sets = {{8.5, 72.25, 3.6, 7.7},
                 {5.1, 26.01, 2.4, 4.5},
                 {6.8, 46.24, 6, 3.2},
                 {7.5, 56.25, 2.1, 7.2},
                 {8.9, 79.21, 8, 3.9},
                 {9.1, 82.81, 3.5, 8.4},
                 {5.1, 26.01, 4.5, 2.4},
                 {6.8, 46.24, 3.2, 6},
                 {7.5, 56.25, 7.2, 2.1},
                 {8.9, 79.21, 3.9, 8},
                 {9.1, 82.81, 8.4, 3.5}},
    };
    return d;
}

// The sides must stay in the order second other, first other, longest (RS, DR, DS), as sideLength
// counts them, while a row of numbers goes DS, its square, DR, RS. Sets 1 to 5 come back with the
// shorter sides swapped as sets 6 to 10. Check a new row by hand: 4.8² + 5.5² = 23.04 + 30.25 =
// 53.29 = 7.3².
const ConverseExerciseData &ex22Data()
{
    static const ConverseExerciseData d{
        .form = QStringLiteral("ex22"),
        .caption = QStringLiteral("Exercice 2-2"),
        .figure = QStringLiteral("ex22"),
        .statementPattern = QStringLiteral("Construire un triangle RDS tel que DS = %1, DR = %2 et RS = %3") + kStatementEnd,
        .points = {QStringLiteral("S"), QStringLiteral("D"), QStringLiteral("R")},
        .sides = {{{QStringLiteral("ca0"), QStringLiteral("SR"), QStringLiteral("RS")},
                   {QStringLiteral("ba"), QStringLiteral("DR"), QStringLiteral("RD")},
                   {QStringLiteral("bc"), QStringLiteral("DS"), QStringLiteral("DS")}}},
        .longestLabel = QStringLiteral("DS"),
        .sumLabel = QStringLiteral("DR² + RS² ="),
        .sumLabelWidth = 1212,
        .conclusion1 = QStringLiteral("Donc DS² = DR² + RS² et, d'après la\r\n"),
        .conclusion3 = QStringLiteral("le triangle RDS est rectangle en R. \r\n"),
        .calculatorTop = 5880,
        .longestName = {QStringLiteral("SD"), QStringLiteral("DS")},
        // DS, DS² = DR² + RS², DR, RS; this window's own triangles, each twice (see ex21).
        .sets = {{7.3, 53.29, 4.8, 5.5},
                 {5.2, 27.04, 4.8, 2},
                 {6.5, 42.25, 2.5, 6},
                 {10, 100, 9.6, 2.8},
                 {2.9, 8.41, 2.1, 2},
                 {8.7, 75.69, 6.3, 6},
                 {5.2, 27.04, 2, 4.8},
                 {6.5, 42.25, 6, 2.5},
                 {10, 100, 2.8, 9.6},
                 {2.9, 8.41, 2, 2.1},
                 {8.7, 75.69, 6, 6.3}},
    };
    return d;
}

// A longest side may also occur in another window as long as the two others differ: 6.5 goes with
// 3.3 and 5.6 here (10.89 + 31.36 = 42.25) and with 2.5 and 6 in ex22.
const ConverseExerciseData &ex23Data()
{
    static const ConverseExerciseData d{
        .form = QStringLiteral("ex23"),
        .caption = QStringLiteral("Exercice 2-3"),
        .figure = QStringLiteral("ex23"),
        .statementPattern = QStringLiteral("Construire un triangle GUS tel que US = %1, UG = %2 et GS = %3") + kStatementEnd,
        .points = {QStringLiteral("S"), QStringLiteral("U"), QStringLiteral("G")},
        .sides = {{{QStringLiteral("ca0"), QStringLiteral("SG"), QStringLiteral("GS")},
                   {QStringLiteral("ba"), QStringLiteral("UG"), QStringLiteral("GU")},
                   {QStringLiteral("bc"), QStringLiteral("US"), QStringLiteral("US")}}},
        .longestLabel = QStringLiteral("US"),
        .sumLabel = QStringLiteral("UG² + GS² = "),
        .sumLabelWidth = 1212,
        .conclusion1 = QStringLiteral("Donc US² = UG² + GS² et, d'après la\r\n"),
        .conclusion3 = QStringLiteral("le triangle GUS est rectangle en G. \r\n"),
        .calculatorTop = 5880,
        .longestName = {QStringLiteral("SU"), QStringLiteral("US")},
        // US, US² = UG² + GS², UG, GS; this window's own triangles, each twice (see ex21).
        .sets = {{9.7, 94.09, 6.5, 7.2},
                 {6.5, 42.25, 3.3, 5.6},
                 {7.4, 54.76, 7, 2.4},
                 {7.8, 60.84, 3, 7.2},
                 {8.5, 72.25, 4, 7.5},
                 {5.8, 33.64, 4.2, 4},
                 {6.5, 42.25, 5.6, 3.3},
                 {7.4, 54.76, 2.4, 7},
                 {7.8, 60.84, 7.2, 3},
                 {8.5, 72.25, 7.5, 4},
                 {5.8, 33.64, 4, 4.2}},
    };
    return d;
}

// The set is chosen before the form exists, so the stored values are looked up by the form's name
// and not through the form.
ConverseExercise::ConverseExercise(const ConverseExerciseData &data, QWidget *parent)
    : ConverseExercise(data, takeSetToOpen(formValues<Values>(data.form), int(data.sets.size())), parent)
{
}

// The base class is built before m_data and m_set, so its arguments come from the parameters and
// not from the members.
ConverseExercise::ConverseExercise(const ConverseExerciseData &data, int set, QWidget *parent)
    : ExerciseForm(data.form, data.caption, converseFigureText(data, set), parent), m_data(data),
      m_set(set)
{
    // Has to come first: the lookup of Text3 and the screen reader calls below work on the
    // controls it creates.
    buildControls();
    // What a screen reader says, and Tab in reading order (the column at the left, then the figure).
    screen_reader::setStatement(this, findChild<TextBox *>(QStringLiteral("Text3")), QStringLiteral("Énoncé"));
    screen_reader::describeFigure(figure(), QStringLiteral("Figure"));
    screen_reader::nameBlanksByTheirLine(this);
    screen_reader::describeButtonsByCaption(this);
    screen_reader::setReadingOrder(this);
}

// The first number of each addText1 is the index by which the other methods read, show, hide and
// reset that box. The indexes do not follow the screen order, so renumbering a box means changing
// onLoad and both test methods too.
void ConverseExercise::buildControls()
{
    const ConverseExerciseData &d = m_data;
    const auto several = TextBox::Lines::Several;
    connect(addButton(QStringLiteral("Command2"), QStringLiteral("REFAIRE"), {120, 0, 972, 372}),
            &QPushButton::clicked, this, [this] { refaire(); });
    connect(addAnotherButton(QStringLiteral("Command6")), &QPushButton::clicked, this, &ConverseExercise::Command6_Click);
    connect(addButton(QStringLiteral("Command1"), QStringLiteral("SUITE"), {3000, 0, 972, 372}),
            &QPushButton::clicked, this, [this] { suite(); });
    addBox(QStringLiteral("Text3"), {-1, {120, 480, 3252, 972}, QString(), true, 0, kBlue, several});
    connect(addButton(QStringLiteral("Command3"), QStringLiteral("CONSTRUIRE ET TESTER "), {120, 1560, 3852, 372}),
            &QPushButton::clicked, this, &ConverseExercise::Command3_Click);

    addText1({0, {120, 2040, 3252, 252}, QStringLiteral("Le plus grand côté de ce triangle est ")});
    addText1({3, {3480, 2040, 372, 252}, kBlank, false, 2});
    addText1({1, {120, 2400, 972, 252}, QStringLiteral("D'une part")});
    addText1({13, {120, 2760, 372, 252}, d.longestLabel, false, 2});
    addText1({14, {480, 2760, 132, 252}, kSquare});
    addText1({15, {720, 2760, 252, 252}, kEquals});
    // This line takes the longest side in blank 16 and its square in blank 5: 8.5 and 72.25 in set
    // 0 of ex21.
    addText1({16, {1200, 2760, 372, 252}, kBlank, false, 3});
    addText1({18, {1560, 2760, 132, 252}, kSquare});
    addText1({23, {1800, 2760, 252, 252}, kEquals});
    addText1({5, {2160, 2760, 732, 252}, kBlank, false, 5});
    addText1({2, {120, 3120, 1212, 252}, QStringLiteral("D'autre part")});
    addText1({21, {120, 3480, d.sumLabelWidth, 252}, d.sumLabel, false});
    // Blank 17 takes the first other side, 24 the second and 30 the sum of their squares: 3.6, 7.7
    // and 72.25 in the same set.
    addText1({17, {1320, 3480, 372, 252}, kBlank, false, 3});
    addText1({19, {1680, 3480, 132, 252}, kSquare});
    addText1({20, {1800, 3480, 252, 252}, QStringLiteral(" +")});
    addText1({24, {2160, 3480, 372, 252}, kBlank, false, 3});
    addText1({11, {2520, 3480, 132, 252}, kSquare});
    addText1({6, {2760, 3480, 252, 252}, kEquals});
    addText1({30, {3120, 3480, 612, 252}, kBlank, false, 5});
    connect(addButton(QStringLiteral("Command4"), QStringLiteral("COMPLETER  ET TESTER "), {120, 3840, 3852, 372}),
            &QPushButton::clicked, this, &ConverseExercise::Command4_Click);
    addText1({4, {120, 4680, 3612, 252}, d.conclusion1, true, 0, Qt::black, several});
    addText1({7, {120, 5040, 3612, 252}, QStringLiteral("réciproque du théorème de Pythagore,\r\n"), true, 0,
              Qt::black, several});
    addText1({8, {120, 5400, 3612, 252}, d.conclusion3, true, 0, Qt::black, several});
    connect(addButton(QStringLiteral("Command5"), QStringLiteral("MINICALCULATRICE"), {120, d.calculatorTop, 3852, 372}),
            &QPushButton::clicked, this, [] { minical::showCalculator(); });
}

// Leaves the statement and the construction part to start with. Command3_Click then reveals the
// blanks, and Command4_Click the conclusion and the buttons to go on.
void ConverseExercise::onLoad()
{
    for (const char *name : {"Command1", "Command6", "Command4", "Command5"})
        button(QLatin1String(name))->hide();
    findChild<TextBox *>(QStringLiteral("Text3"))->setText(converseStatement(m_data, m_set));
    // These three calls together cover the twenty-two Text1 boxes of buildControls. A box added
    // there must be listed here, and in the click method that reveals it.
    hideText1(0, 8);
    hideText1(13, 21);
    hideText1({24, 30, 23, 11});
}

// The construction test: the three points, then the three sides. A failing operation of the
// component is a test that does not hold (figure_steps.h), never a pass.
void ConverseExercise::Command3_Click()
{
    Values &v = values<Values>();
    bool pointsThere = true;
    for (const QString &p : m_data.points) {
        const int exists = testStep(figure(), QStringLiteral("Teste existence d'un objet ") + p, kMissing);
        const int isPoint = testStep(figure(), QStringLiteral("Teste existence d'un objet %1 de genre point").arg(p),
                                     kNotOfKind);
        // A later failure overwrites an earlier one, so the pupil is told about the last point at
        // fault. For a single point that fails both tests, the message about its kind wins.
        if (exists == kMissing)
            v.testMessage = QStringLiteral("Il faut construire un point ") + p;
        if (isPoint == kNotOfKind)
            v.testMessage = p + QStringLiteral(" doit être un point");
        // Both tests have already run when this is worked out, so every point is examined even
        // after one has failed.
        pointsThere = pointsThere && exists == kHolds && isPoint == kHolds;
    }
    // The lengths are defined on segments between these points, so they wait until all three are
    // there.
    if (pointsThere) {
        // Defined again at every such click; a definition that fails leaves no length to trust.
        std::array<bool, 3> defined{};
        for (std::size_t i = 0; i < m_data.sides.size(); ++i)
            defined[i] = defineStep(figure(), converseSideDefinition(m_data, int(i)));
        bool sidesRight = true;
        for (std::size_t i = 0; i < m_data.sides.size(); ++i) {
            // A side whose definition failed is not tested at all, since its object could still
            // hold the length of an earlier click. It counts as a wrong length and gets the same
            // message.
            const int code = defined[i] ? testStep(figure(), converseSideTest(m_data, m_set, int(i)), kNotTrue) : kNotTrue;
            // The longest side is tested last, so its message replaces those of the two others
            // when several lengths are wrong.
            if (code != kHolds)
                v.testMessage = converseSideMessage(m_data, m_set, int(i));
            sidesRight = sidesRight && code == kHolds;
        }
        // The conclusion boxes 4, 7 and 8 are left out here, because they would give away the
        // answer to the blanks.
        if (sidesRight) {
            v.testMessage = kVeryGood;
            button(QStringLiteral("Command4"))->show();
            button(QStringLiteral("Command5"))->show();
            showText1(0, 3);
            showText1(13, 21);
            showText1({5, 6, 24, 30, 11, 23});
        }
    }
    tellPupil(v.testMessage);
}

void ConverseExercise::Command4_Click()
{
    const ConverseExerciseData &d = m_data;
    const ConverseNumbers &n = converseNumbers(d, m_set);
    Values &v = values<Values>();
    // Either order of the letters is accepted, such as CB or BC.
    const bool nameRight = isOneOf(typed(3), {d.longestName[0], d.longestName[1]});
    // Equality is exact, with no tolerance: 72.2 does not pass for 72.25. The two shorter sides
    // must also stand in the order of the sum's label, so 7.7 and 3.6 swapped are refused although
    // their squares add up to the same total.
    const bool right = number(30) == n.square && number(16) == n.longest && number(17) == n.firstOther &&
                       number(24) == n.secondOther && nameRight && number(5) == n.square;
    if (right) {
        v.testMessage = kVeryGood;
        showText1({4, 7, 8});
        button(QStringLiteral("Command1"))->show();
        button(QStringLiteral("Command2"))->show();
        button(QStringLiteral("Command6"))->show();
        sommaire::markFinished(d.form);
    } else {
        v.testMessage = kCompleteOrCorrect;
    }
    // the hint reads the blanks as typed, before the wrong ones go back to "?"
    using Asks = BlankAnswer::Asks;
    // Only the three side lengths can bring a hint. With the second number 0 and both flags left
    // false, the one pattern that can fit is the square written for its root: 72.25 in blank 16,
    // or 72 as its cut form, since 72 is at least twice 8.5. The products may be off in the last
    // bit, which the hints' own comparison tolerates.
    const QString hint = right ? QString()
                               : hintFor({{number(16), n.longest, Asks::Root, n.square, 0},
                                          {number(17), n.firstOther, Asks::Root, n.firstOther * n.firstOther, 0},
                                          {number(24), n.secondOther, Asks::Root, n.secondOther * n.secondOther, 0}});
    if (!nameRight)
        text1(3)->setText(kBlank);
    // The pairs repeat the expected values of the test above and must change with it. Only blanks
    // that differ are reset, so right answers stay and a fully right page is left untouched.
    const std::array<std::pair<int, double>, 5> numbers{
        {{5, n.square}, {30, n.square}, {16, n.longest}, {17, n.firstOther}, {24, n.secondOther}}};
    for (const auto &[index, value] : numbers)
        if (number(index) != value)
            text1(index)->setText(kBlank);
    // An empty hint leaves the message as it is.
    tellPupil(withHint(v.testMessage, hint));
}

void ConverseExercise::Command6_Click()
{
    // Takes the form's stored values and the number of sets, the same two things the public
    // constructor uses to choose the set it opens.
    openNextSet(values<Values>(), int(m_data.sets.size()));
}

} // namespace exercises
