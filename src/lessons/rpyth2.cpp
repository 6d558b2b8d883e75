// SPDX-License-Identifier: GPL-3.0-or-later
#include "rpyth2.h"

#include "figure_control.h"
#include "lesson_controls.h"
#include "figure_factory.h"
#include "screen_reader.h"
#include "sommaire.h"

#include <QPushButton>

namespace {
constexpr TwipsRect kFigurePlace{5040, 0, 4452, 4452};
// Boxes 0 to 2 take the lengths, 3 and 4 the squares BA² and AC², 5 and 6 the two sides of the
// comparison. On the last row, box 5 ends at 120 + 1332 = 1452 and box 6 starts at 1800, which
// leaves room for the word "et" between them.
constexpr TwipsRect kBoxPlaces[7] = {
    {120, 4440, 1212, 300},  {1320, 4440, 1212, 300}, {2640, 4440, 1092, 300}, {1200, 4800, 1332, 300},
    {2520, 4800, 1212, 300}, {120, 5160, 1332, 300},  {1800, 5160, 1932, 300},
};
}

rpyth2::rpyth2(QWidget *parent)
    : LessonForm(QStringLiteral("rpyth2"), QStringLiteral("RECIPROQUE 2"), 0.5f, false, parent)
{
    Command3 = addButton(this, QStringLiteral("Command3"), QStringLiteral("SUITE"), {2640, 120, 1092, 372}, lessonFont());
    addLessonText(QStringLiteral("rpythagore2.rtf"), {120, 600, 4092, 3732});
    for (int i = 0; i < 7; ++i)
        Text1[i] = addTextBox(this, arrayName(QStringLiteral("Text1"), i), kBoxPlaces[i]);
    Text1[5]->setTextColour(QColor(0, 0, 0));
    Text1[6]->setTextColour(QColor(0, 0, 0));
    Text2 = addTextBox(this, QStringLiteral("Text2"), {1440, 5160, 372, 300});
    // This word is fixed text: figureMoved shows the box but does not write in it.
    Text2->setText(QStringLiteral("et  "));

    const TwipsRect conclusionPlaces[3] = {{120, 5520, 1572, 300}, {120, 5880, 4812, 300}, {120, 6240, 3612, 300}};
    const char *const conclusion[3] = {"BC² = BA² + AC²", "donc, d'après la réciproque du théorème de Pythagore",
                                       "le triangle ABC est rectangle en A"};
    // The conclusion is also written once, here; a move only makes it visible and does not rebuild
    // it from the lengths.
    for (int i = 0; i < 3; ++i) {
        Text3[i] = addTextBox(this, arrayName(QStringLiteral("Text3"), i), conclusionPlaces[i]);
        Text3[i]->setText(QString::fromUtf8(conclusion[i]));
    }
    Text3[0]->setTextColour(QColor(0, 192, 0));
    Text3[2]->setTextColour(QColor(255, 0, 0));

    GP0Ctl1 = makePlaneFigure(QStringLiteral("rpyth2"), QStringLiteral("GP0Ctl1"), kFigurePlace);
    addFigure(GP0Ctl1, kFigurePlace);

    screen_reader::describe(Command3, {}, QStringLiteral("Termine la leçon et revient au sommaire"));
    // Same order as kBoxPlaces. For BC = 5, BA = 3 and AC = 4, the boxes so named stand for 5, 3,
    // 4, 9, 16, 25 and 25.
    const char *const measured[7] = {"BC", "BA", "AC", "BA²", "AC²", "BC²", "BA² + AC²"};
    for (int i = 0; i < 7; ++i)
        screen_reader::describe(Text1[i], QString::fromUtf8(measured[i]),
                                QStringLiteral("Mesuré sur la figure, mis à jour à chaque déplacement"));
    screen_reader::describe(Text2, QStringLiteral("et"), {});
    for (int i = 0; i < 3; ++i)
        screen_reader::describe(Text3[i], QStringLiteral("Conclusion, ligne %1").arg(i + 1), {});
    screen_reader::describeFigure(GP0Ctl1, QStringLiteral("Figure"));
    // Only the seven measured boxes are read after a move; "et" and the conclusion do not change,
    // so they are left out.
    GP0Ctl1->setMoveReport(screen_reader::readBoxes(
        {Text1[0], Text1[1], Text1[2], Text1[3], Text1[4], Text1[5], Text1[6]}, QStringLiteral(" = ")));
    screen_reader::describe(findChild<QWidget *>(QStringLiteral("RichTextBox1")), QStringLiteral("Texte de la leçon"), {});
    screen_reader::setReadingOrder(this);

    connect(Command3, &QPushButton::clicked, this, [this] { suite(); });
    connect(GP0Ctl1, &FigureControl::EventMobileBougeGP, this, &rpyth2::figureMoved);
}

// Everything that depends on a move is hidden at load, so the pupil first sees the text and the
// figure alone.
void rpyth2::onLoad()
{
    Command3->hide();
    Text2->hide();
    for (int i = 0; i <= 6; ++i)
        Text1[i]->hide();
    for (int i = 0; i <= 2; ++i)
        Text3[i]->hide();
}

// The first move reveals the measures, the conclusion and "SUITE" together; later moves run the
// same calls, which then only renew the numbers.
void rpyth2::figureMoved(int)
{
    Values &v = values<Values>();
    v.sides = readTriangleSides(GP0Ctl1);
    // The list must keep the order of the indices, since the boxes are told apart by their
    // position in it.
    writeTriangleSides({Text1[0], Text1[1], Text1[2], Text1[3], Text1[4], Text1[5], Text1[6]}, v.sides);
    Command3->show();
    // One move is enough for the lesson to count as finished, even if the pupil leaves without
    // pressing "SUITE".
    sommaire::markFinished(formName());
    for (int i = 0; i <= 6; ++i)
        Text1[i]->show();
    Text2->show();
    for (int i = 0; i <= 2; ++i)
        Text3[i]->show();
}
