#include "converse_exercise.h"

#include "calculator/minical.h"
#include "figure_control.h"
#include "figure_steps.h"
#include "screen_reader.h"

namespace exercises {

namespace {
const QColor kBlue(0, 0, 255);
const QString kSquare = QStringLiteral("²");
const QString kEquals = QStringLiteral(" =");

ConverseExerciseData::Side side(const char *object, const char *segment, const char *number, const char *name)
{
    const QString n = QString::fromLatin1(number);
    return {QStringLiteral("%1 longueur du segment [%2] (unité de longueur Uoxy)")
                .arg(QLatin1String(object), QLatin1String(segment)),
            QStringLiteral("Teste égalité de %1 et %2").arg(QLatin1String(object), n),
            QStringLiteral("%1 n'est pas égale à %2").arg(QLatin1String(name), n)};
}
} // namespace

const ConverseExerciseData &ex21Data()
{
    static const ConverseExerciseData d{
        .form = QStringLiteral("ex21"),
        .caption = QStringLiteral("Exercice 2-1"),
        .figure = QStringLiteral("ex21"),
        .statement = QStringLiteral("Construire un triangle ABC tel que BC = 8.5, BA = 3.6 et AC = 7.7. "
                                    "Démontrer que ce triangle est rectangle."),
        .points = {QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")},
        .sides = {side("ca0", "CA", "7.7", "AC"), side("ba", "BA", "3.6", "AB"), side("bc", "BC", "8.5", "BC")},
        .longestLabel = QStringLiteral("BC"),
        .sumLabel = QStringLiteral("BA² + AC² ="),
        .sumLabelWidth = 1092,
        .conclusion1 = QStringLiteral("Donc BC² = BA² + AC² et, d'après la\r\n"),
        .conclusion3 = QStringLiteral("le triangle ABC est rectangle en A. \r\n"),
        .calculatorTop = 5760,
        .longestName = {QStringLiteral("CB"), QStringLiteral("BC")},
        .longest = 8.5,
        .square = 72.25,
        .firstOther = 3.6,
        .secondOther = 7.7,
        .sum = 72.25,
    };
    return d;
}

const ConverseExerciseData &ex22Data()
{
    static const ConverseExerciseData d{
        .form = QStringLiteral("ex22"),
        .caption = QStringLiteral("Exercice 2-2"),
        .figure = QStringLiteral("ex22"),
        .statement = QStringLiteral("Construire un triangle RDS tel que DS = 7.3, DR = 4.8 et RS = 5.5. "
                                    "Démontrer que ce triangle est rectangle."),
        .points = {QStringLiteral("S"), QStringLiteral("D"), QStringLiteral("R")},
        .sides = {side("ca0", "SR", "5.5", "RS"), side("ba", "DR", "4.8", "RD"), side("bc", "DS", "7.3", "DS")},
        .longestLabel = QStringLiteral("DS"),
        .sumLabel = QStringLiteral("DR² + RS² ="),
        .sumLabelWidth = 1212,
        .conclusion1 = QStringLiteral("Donc DS² = DR² + RS² et, d'après la\r\n"),
        .conclusion3 = QStringLiteral("le triangle RDS est rectangle en R. \r\n"),
        .calculatorTop = 5880,
        .longestName = {QStringLiteral("SD"), QStringLiteral("DS")},
        .longest = 7.3,
        .square = 53.29,
        .firstOther = 4.8,
        .secondOther = 5.5,
        .sum = 53.29,
    };
    return d;
}

const ConverseExerciseData &ex23Data()
{
    static const ConverseExerciseData d{
        .form = QStringLiteral("ex23"),
        .caption = QStringLiteral("Exercice 2-3"),
        .figure = QStringLiteral("ex23"),
        .statement = QStringLiteral("Construire un triangle GUS tel que US = 9.7, UG = 6.5 et GS = 7.2. "
                                    "Démontrer que ce triangle est rectangle."),
        .points = {QStringLiteral("S"), QStringLiteral("U"), QStringLiteral("G")},
        .sides = {side("ca0", "SG", "7.2", "GS"), side("ba", "UG", "6.5", "GU"), side("bc", "US", "9.7", "US")},
        .longestLabel = QStringLiteral("US"),
        .sumLabel = QStringLiteral("UG² + GS² = "),
        .sumLabelWidth = 1212,
        .conclusion1 = QStringLiteral("Donc US² = UG² + GS² et, d'après la\r\n"),
        .conclusion3 = QStringLiteral("le triangle GUS est rectangle en G. \r\n"),
        .calculatorTop = 5880,
        .longestName = {QStringLiteral("SU"), QStringLiteral("US")},
        .longest = 9.7,
        .square = 94.09,
        .firstOther = 6.5,
        .secondOther = 7.2,
        .sum = 94.09,
    };
    return d;
}

ConverseExercise::ConverseExercise(const ConverseExerciseData &data, QWidget *parent)
    : ExerciseForm(data.form, data.caption, data.figure, parent), m_data(data)
{
    buildControls();
    // What a screen reader says, and Tab in reading order (the column at the left, then the figure).
    screen_reader::describe(findChild<QWidget *>(QStringLiteral("Text3")), QStringLiteral("Énoncé"), {});
    screen_reader::describeFigure(figure(), QStringLiteral("Figure"));
    screen_reader::nameBlanksByTheirLine(this);
    screen_reader::describeButtonsByCaption(this);
    screen_reader::setReadingOrder(this);
}

void ConverseExercise::buildControls()
{
    const ConverseExerciseData &d = m_data;
    const auto several = TextBox::Lines::Several;
    connect(addButton(QStringLiteral("Command2"), QStringLiteral("REFAIRE"), {120, 0, 972, 372}),
            &QPushButton::clicked, this, [this] { refaire(); });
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
    addText1({16, {1200, 2760, 372, 252}, kBlank, false, 3});
    addText1({18, {1560, 2760, 132, 252}, kSquare});
    addText1({23, {1800, 2760, 252, 252}, kEquals});
    addText1({5, {2160, 2760, 732, 252}, kBlank, false, 5});
    addText1({2, {120, 3120, 1212, 252}, QStringLiteral("D'autre part")});
    addText1({21, {120, 3480, d.sumLabelWidth, 252}, d.sumLabel, false});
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

void ConverseExercise::onLoad()
{
    for (const char *name : {"Command1", "Command4", "Command5"})
        button(QLatin1String(name))->hide();
    findChild<TextBox *>(QStringLiteral("Text3"))->setText(m_data.statement);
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
        if (exists == kMissing)
            v.testMessage = QStringLiteral("Il faut construire un point ") + p;
        if (isPoint == kNotOfKind)
            v.testMessage = p + QStringLiteral(" doit être un point");
        pointsThere = pointsThere && exists == kHolds && isPoint == kHolds;
    }
    if (pointsThere) {
        // Defined again at every such click; a definition that fails leaves no length to trust.
        std::array<bool, 3> defined{};
        for (std::size_t i = 0; i < m_data.sides.size(); ++i)
            defined[i] = defineStep(figure(), m_data.sides[i].definition);
        bool sidesRight = true;
        for (std::size_t i = 0; i < m_data.sides.size(); ++i) {
            const int code = defined[i] ? testStep(figure(), m_data.sides[i].test, kNotTrue) : kNotTrue;
            if (code != kHolds)
                v.testMessage = m_data.sides[i].wrongMessage;
            sidesRight = sidesRight && code == kHolds;
        }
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
    Values &v = values<Values>();
    const bool nameRight = isOneOf(typed(3), {d.longestName[0], d.longestName[1]});
    const bool right = number(30) == d.sum && number(16) == d.longest && number(17) == d.firstOther &&
                       number(24) == d.secondOther && nameRight && number(5) == d.square;
    if (right) {
        v.testMessage = kVeryGood;
        showText1({4, 7, 8});
        button(QStringLiteral("Command1"))->show();
        button(QStringLiteral("Command2"))->show();
    } else {
        v.testMessage = kCompleteOrCorrect;
    }
    if (!nameRight)
        text1(3)->setText(kBlank);
    const std::array<std::pair<int, double>, 5> numbers{
        {{5, d.square}, {30, d.sum}, {16, d.longest}, {17, d.firstOther}, {24, d.secondOther}}};
    for (const auto &[index, value] : numbers)
        if (number(index) != value)
            text1(index)->setText(kBlank);
    tellPupil(v.testMessage);
}

} // namespace exercises
