// SPDX-License-Identifier: GPL-3.0-or-later
#include "pyth2.h"

#include "figure_control.h"
#include "lesson_controls.h"
#include "figure_factory.h"
#include "screen_reader.h"
#include "sommaire.h"

#include <QPushButton>

namespace {
// One rectangle serves both the making of the figure and its placing, so the two cannot drift
// apart.
constexpr TwipsRect kFigurePlace{5040, 0, 4452, 4452};
// The index ties a box to its quantity: 0 to 2 are BC, BA and AC, 3 to 5 are BA², AC² and BC², 6
// is BA² + AC². The names for screen readers and the writing of the values follow the same order,
// so a change here must be made there too.
constexpr TwipsRect kBoxPlaces[7] = {
    {120, 4560, 1212, 300},  {1320, 4560, 1212, 300}, {2640, 4560, 1092, 300}, {1320, 5040, 1332, 300},
    {2640, 5040, 1212, 300}, {120, 5520, 1452, 300},  {1680, 5520, 2052, 300},
};
}

pyth2::pyth2(QWidget *parent) : LessonForm(QStringLiteral("pyth2"), QStringLiteral("PYTHAGORE 2"), 0.6f, false, parent)
{
    Command3 = addButton(this, QStringLiteral("Command3"), QStringLiteral("SUITE"), {2640, 120, 1092, 372}, lessonFont());
    addLessonText(QStringLiteral("pythagore2.rtf"), {120, 600, 3732, 3732});
    for (int i = 0; i < 7; ++i)
        Text1[i] = addTextBox(this, arrayName(QStringLiteral("Text1"), i), kBoxPlaces[i]);
    Text1[3]->setBackground(QColor(255, 255, 0));
    Text1[4]->setBackground(QColor(0, 255, 255));
    Text1[5]->setTextColour(QColor(255, 0, 0));
    Text1[6]->setTextColour(QColor(255, 0, 0));

    GP0Ctl1 = makePlaneFigure(QStringLiteral("pyth2"), QStringLiteral("GP0Ctl1"), kFigurePlace);
    addFigure(GP0Ctl1, kFigurePlace);

    screen_reader::describe(Command3, {}, QStringLiteral("Termine la leçon et revient au sommaire"));
    const char *const measured[7] = {"BC", "BA", "AC", "BA²", "AC²", "BC²", "BA² + AC²"};
    for (int i = 0; i < 7; ++i)
        screen_reader::describe(Text1[i], QString::fromUtf8(measured[i]),
                                QStringLiteral("Mesuré sur la figure, mis à jour à chaque déplacement"));
    screen_reader::describeFigure(GP0Ctl1, QStringLiteral("Figure"));
    // The report takes the box pointers themselves, so the seven boxes must already exist here.
    GP0Ctl1->setMoveReport(screen_reader::readBoxes(
        {Text1[0], Text1[1], Text1[2], Text1[3], Text1[4], Text1[5], Text1[6]}, QStringLiteral(" = ")));
    screen_reader::describe(findChild<QWidget *>(QStringLiteral("RichTextBox1")), QStringLiteral("Texte de la leçon"), {});
    screen_reader::setReadingOrder(this);

    connect(Command3, &QPushButton::clicked, this, [this] { suite(); });
    connect(GP0Ctl1, &FigureControl::EventMobileBougeGP, this, &pyth2::figureMoved);
}

// The boxes hold no measure before the first move, so they stay hidden with "SUITE" until
// figureMoved shows them.
void pyth2::onLoad()
{
    Command3->hide();
    for (int i = 0; i <= 6; ++i)
        Text1[i]->hide();
}

// Runs at every move event and ignores the code it receives. Only the first run changes what is
// visible; later ones refresh the numbers.
void pyth2::figureMoved(int)
{
    Values &v = values<Values>();
    v.sides = readTriangleSides(GP0Ctl1);
    // The values are written before the boxes are shown, so the first move does not reveal empty
    // ones.
    writeTriangleSides({Text1[0], Text1[1], Text1[2], Text1[3], Text1[4], Text1[5], Text1[6]}, v.sides);
    Command3->show();
    sommaire::markFinished(formName());
    for (int i = 0; i <= 6; ++i)
        Text1[i]->show();
}
