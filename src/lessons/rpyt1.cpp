// SPDX-License-Identifier: GPL-3.0-or-later
#include "rpyt1.h"

#include "figure_control.h"
#include "lesson_controls.h"
#include "figure_factory.h"
#include "screen_reader.h"
#include "sommaire.h"

#include <QPushButton>
#include <QTimer>

namespace {
constexpr TwipsRect kFigurePlace{5760, 0, 3732, 2532};

int &hintIntervalSetting()
{
    static int milliseconds = 5000;
    return milliseconds;
}

const QColor kRed(255, 128, 128), kViolet(255, 128, 255), kBlue(128, 128, 255);

// One triangle of the lesson: its five length objects in reading order, the point that sticks
// and the two points it may stick to, the condition that closes it, and what is shown then.
struct Triangle {
    const char *lengths[5];
    // Sticking rules, in order: the length that is tested, then the line sent when it is short.
    const char *stickLength[2];
    const char *stickLine[2];
    // Then the far end of the moved segment, which sticks to its partner point whatever the angle
    // once it comes as near: the length, and the line.
    const char *farLength[2];
    const char *farLine[2];
    // Closed when the three lengths of either group are all under 0.1.
    const char *closedA[3];
    const char *closedB[3];
    const char *exact;
    const char *lock;
};

const Triangle kTriangles[3] = {
    {{"ac", "de", "bf", "df", "be"},
     {"de", "be"},
     {"Le point E doit coller au point D", "Le point E doit coller au point B"},
     {"bf", "df"},
     {"Le point F doit coller au point B", "Le point F doit coller au point D"},
     {"ac", "de", "bf"},
     {"ac", "df", "be"},
     "triangle rouge exact",
     "Objets libres bloqués: A,B,C,D,E,F"},
    {{"og", "hi", "pj", "hj", "p0i"},
     {"hi", "p0i"},
     {"Le point I doit coller au point H", "Le point I doit coller au point P"},
     {"pj", "hj"},
     {"Le point J doit coller au point P", "Le point J doit coller au point H"},
     {"og", "hi", "pj"},
     {"og", "hj", "p0i"},
     "triangle violet exact",
     "Objets libres bloqués: O,P,G,H,I,J"},
    {{"kq", "rm", "l0n", "rn", "lm"},
     {"rm", "lm"},
     {"Le point M doit coller au point R", "Le point M doit coller au point L"},
     {"l0n", "rn"},
     {"Le point N doit coller au point L", "Le point N doit coller au point R"},
     {"kq", "rm", "l0n"},
     {"kq", "rn", "lm"},
     "triangle bleu exact",
     "Objets libres bloqués: K,L,M,N,R,Q"},
};

struct Segment {
    const char *ends[2];
    const char *hint;
    QColor colour;
    int triangle;
};

const Segment kSegments[9] = {
    {{"A", "B"}, "segment rouge de longueur 3", kRed, 1},
    {{"C", "D"}, "segment rouge de longueur 4", kRed, 1},
    {{"E", "F"}, "segment rouge de longueur 5", kRed, 1},
    {{"G", "H"}, "segment violet de longueur 12", kViolet, 2},
    {{"O", "P"}, "segment violet de longueur 5", kViolet, 2},
    {{"I", "J"}, "segment violet de longueur 13", kViolet, 2},
    {{"M", "N"}, "segment bleu de longueur 15", kBlue, 3},
    {{"K", "L"}, "segment bleu de longueur 9", kBlue, 3},
    {{"R", "Q"}, "segment bleu de longueur 12", kBlue, 3},
};

// The segment that has `point` as an end; nullptr when none.
const Segment *segmentOf(const QString &point)
{
    for (const Segment &segment : kSegments)
        if (point == QLatin1String(segment.ends[0]) || point == QLatin1String(segment.ends[1]))
            return &segment;
    return nullptr;
}

const char *const kRows[10] = {
    "Côtés du triangle rouge : 3, 4 et 5",
    "5² = 25     3² = 9     4² = 16 ",
    "Remarquer que    5² = 3² + 4²",
    "Côtés du triangle violet : 5, 12 et 13",
    "13² = 169     5² = 25     12² = 144 ",
    "Remarquer que    13² = 5² + 12²",
    "Côtés du triangle bleu : 9, 12 et 15",
    "15² = 225     9² = 81     12² = 144",
    "Remarquer que    15² = 9² + 12²",
    "On admet ici que chacun de ces trois triangles est rectangle",
};
} // namespace

void rpyt1::setHintTimerInterval(int milliseconds) { hintIntervalSetting() = qMax(1, milliseconds); }

int rpyt1::hintTimerInterval() { return hintIntervalSetting(); }

rpyt1::rpyt1(QWidget *parent) : LessonForm(QStringLiteral("rpyt1"), QStringLiteral("RECIPROQUE 1"), 0.6f, true, parent)
{
    // The buttons of this lesson use the system's dialog font.
    Command1 = addButton(this, QStringLiteral("Command1"), QStringLiteral("REFAIRE"), {120, 0, 972, 372});
    Command2 = addButton(this, QStringLiteral("Command2"), QStringLiteral("SUITE"), {2760, 0, 972, 372});
    Text1 = addTextBox(this, QStringLiteral("Text1"), {120, 360, 3612, 1092}, TextBox::Lines::Several);
    Text2 = addTextBox(this, QStringLiteral("Text2"), {120, 1440, 3612, 492}, TextBox::Lines::Several);
    const QColor exactColours[3] = {kRed, kViolet, kBlue};
    for (int i = 0; i < 3; ++i) {
        Text3[i] = addTextBox(this, arrayName(QStringLiteral("Text3"), i), {120, 1920 + 360 * i, 3612, 372});
        Text3[i]->setTextColour(exactColours[i]);
    }
    const QColor backgrounds[3] = {QColor(255, 128, 128), QColor(255, 192, 255), QColor(0, 255, 255)};
    for (int i = 0; i < 9; ++i) {
        Text4[i] = addTextBox(this, arrayName(QStringLiteral("Text4"), i), {120, 3000 + 360 * i, 3612, 372},
                              TextBox::Lines::Several);
        Text4[i]->setBackground(backgrounds[i / 3]);
    }
    Text4[9] = addTextBox(this, arrayName(QStringLiteral("Text4"), 9), {120, 6240, 3612, 612}, TextBox::Lines::Several);
    QFont larger = LessonForm::lessonFont();
    larger.setPointSizeF(12);
    Text4[9]->setDesignFont(larger);
    for (auto &[index, box] : Text4)
        box->setReadOnly(true);
    Text1->setReadOnly(true);
    Text2->setReadOnly(true);
    for (auto &[index, box] : Text3)
        box->setReadOnly(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    GP0Ctl1 = makePlaneFigure(QStringLiteral("rpyt1"), QStringLiteral("GP0Ctl1"), kFigurePlace);
    addFigure(GP0Ctl1, kFigurePlace);

    screen_reader::describe(Command1, {}, QStringLiteral("Recommence la leçon depuis le début"));
    screen_reader::describe(Command2, {}, QStringLiteral("Passe à l'énoncé de la réciproque"));
    screen_reader::setStatement(this, Text1, QStringLiteral("Consigne"));
    screen_reader::describe(Text2, QStringLiteral("Indication"), QStringLiteral("Le segment que l'on déplace"));
    const char *const colours[3] = {"rouge", "violet", "bleu"};
    for (int i = 0; i < 3; ++i) {
        screen_reader::describe(Text3[i], QStringLiteral("Triangle %1").arg(QLatin1String(colours[i])), {});
        for (int line = 0; line < 3; ++line)
            screen_reader::describe(Text4[3 * i + line],
                                    QStringLiteral("Triangle %1, ligne %2").arg(QLatin1String(colours[i])).arg(line + 1),
                                    {});
    }
    screen_reader::describe(Text4[9], QStringLiteral("Conclusion"), {});
    screen_reader::describeFigure(GP0Ctl1, QStringLiteral("Figure"));
    // The hint of the segment moved last, as the box shows it before the timer wipes it (a
    // description that changed by itself would be stale for a screen reader); a closed triangle
    // is news, told once (figureMoved).
    GP0Ctl1->setMoveReport([this] {
        const Segment *segment = segmentOf(GP0Ctl1->MovedObjectName());
        return segment ? QStringLiteral("%1 : %2").arg(Text2->accessibleName(), QString::fromUtf8(segment->hint))
                       : QString();
    });
    screen_reader::setReadingOrder(this);

    connect(Command1, &QPushButton::clicked, this, [this] { refaire(); });
    connect(Command2, &QPushButton::clicked, this, [this] { suite(QStringLiteral("rpyth2")); });
    connect(Timer1, &QTimer::timeout, this, [this] { Text2->setText(QString()); });
    connect(GP0Ctl1, &FigureControl::EventMobileBougeGP, this, &rpyt1::figureMoved);
}

void rpyt1::onLoad()
{
    Timer1->start(hintTimerInterval());
    Command1->hide();
    Command2->hide();
    for (int i = 0; i <= 9; ++i)
        Text4[i]->hide();
    Text1->setText(QStringLiteral("Déplacer les points pour construire trois triangles : un rouge, un violet et un "
                                  "bleu. (deux points de même couleur parmi ces trois doivent coïncider)"));
    for (int i = 0; i <= 9; ++i)
        Text4[i]->setText(QString::fromUtf8(kRows[i]));
}

// Four phases at every event, always all four: the tests concern the triangle identified at the
// event before, since the moved object is identified last.
void rpyt1::figureMoved(int)
{
    const int triangle = v().currentTriangle;
    bool closed = false;
    if (triangle >= 1 && triangle <= 3) {
        readLengths(triangle);
        closed = testTriangle(triangle);
    }
    identifyMovedObject();
    checkCompletion();
    if (closed) {
        // heard once, on the point that closed it: the triangle, its lines, and at the end the
        // closing sentence and the new buttons
        QString news = Text3[triangle - 1]->text();
        news[0] = news[0].toUpper();
        GP0Ctl1->tellScreenReader(news + QStringLiteral(". ") + takeShownNews(QStringLiteral(". ")));
    }
}

void rpyt1::readLengths(int triangle)
{
    for (const char *name : kTriangles[triangle - 1].lengths)
        v().lengths[QString::fromLatin1(name)] = GP0Ctl1->ObjectValue(QString::fromLatin1(name), 0);
}

bool rpyt1::testTriangle(int triangle)
{
    const Triangle &t = kTriangles[triangle - 1];
    const auto length = [this](const char *name) { return v().lengths[QString::fromLatin1(name)]; };
    for (int rule = 0; rule < 2; ++rule) {
        if (length(t.stickLength[rule]) < 0.2)
            GP0Ctl1->ExecuteCommand(QString::fromUtf8(t.stickLine[rule]));
    }
    for (int rule = 0; rule < 2; ++rule) {
        if (length(t.farLength[rule]) < 0.2)
            GP0Ctl1->ExecuteCommand(QString::fromUtf8(t.farLine[rule]));
    }
    const auto allShort = [&](const char *const (&names)[3]) {
        for (const char *name : names) {
            if (!(length(name) < 0.1))
                return false;
        }
        return true;
    };
    if (!allShort(t.closedA) && !allShort(t.closedB))
        return false;
    const bool before = !Text3[triangle - 1]->text().isEmpty();
    const int first = 3 * (triangle - 1);
    Text3[triangle - 1]->setText(QString::fromUtf8(t.exact));
    GP0Ctl1->ExecuteCommand(QString::fromUtf8(t.lock));
    for (int i = first; i < first + 3; ++i)
        Text4[i]->show();
    return !before;
}

void rpyt1::identifyMovedObject()
{
    v().movedObject = GP0Ctl1->MovedObjectName();
    if (const Segment *segment = segmentOf(v().movedObject)) {
        Text2->setTextColour(segment->colour);
        Text2->setText(QString::fromUtf8(segment->hint));
        v().currentTriangle = segment->triangle;
    }
}

void rpyt1::checkCompletion()
{
    for (int i = 0; i <= 8; ++i) {
        if (Text4[i]->isHidden())
            return;
    }
    Command1->show();
    Command2->show();
    Text4[9]->show();
    sommaire::markFinished(formName());
}
