// SPDX-License-Identifier: GPL-3.0-or-later
#include "pyth3.h"

#include "figure_control.h"
#include "lesson_controls.h"
#include "figure_factory.h"
#include "screen_reader.h"
#include "sommaire.h"

#include <QPushButton>
#include <QThread>

namespace {
constexpr TwipsRect kFigurePlace{5040, 0, 4452, 4452};

// Returns a reference to one value shared by the whole program: setFramePause writes through it,
// and a new pause applies to every window of this lesson.
int &framePauseSetting()
{
    static int milliseconds = 30;
    return milliseconds;
}

// The observer starts as an empty function, which tests as false; animate relies on that test
// before calling it.
pyth3::FrameObserver &frameObserver()
{
    static pyth3::FrameObserver observer;
    return observer;
}

// What each press shows, in one sentence a screen reader says when the animation has ended: what
// moved and what stays equal, in the lesson text's words.
const char *const kStepSentences[4] = {
    "Le triangle hachuré CDA glisse jusqu'à CDB, fait un quart de tour autour de C et devient CAF, puis glisse "
    "jusqu'à CFH : son aire ne change pas. Le carré bleu CDEA et le rectangle bleu CHGF ont donc la même aire.",
    "Le troisième sommet du triangle hachuré part de A et glisse jusqu'en B sur (AB), parallèle à (CD) : la base "
    "[CD] et la hauteur ne changent pas, CDB a la même aire que CDA.",
    "Le triangle hachuré CDB fait un quart de tour autour de C et devient CAF : une rotation ne change pas son aire.",
    "Le troisième sommet du triangle hachuré part de A et glisse jusqu'en H sur (AH), parallèle à (CF) : CAF devient "
    "CFH, la moitié du rectangle bleu, et garde la même aire.",
};

// Each of these lines is sent again at every frame: the wording stays the same, and the free real
// set just before it is what makes the drawing differ.
const char *const kHatchT10 = " Objet dessinable t10, particularités:hachures diagonales inverses";
const char *const kHatchTPrime = " Objet dessinable t', particularités:hachures diagonales inverses";
const char *const kHatchT30 = " Objet dessinable t30, particularités:hachures diagonales inverses";
} // namespace

// A negative pause becomes 0, and 0 makes animate skip the sleep altogether.
void pyth3::setFramePause(int milliseconds) { framePauseSetting() = qMax(0, milliseconds); }

int pyth3::framePause() { return framePauseSetting(); }

void pyth3::setFrameObserver(FrameObserver observer) { frameObserver() = std::move(observer); }

pyth3::pyth3(QWidget *parent) : LessonForm(QStringLiteral("pyth3"), QStringLiteral("PYTHAGORE 2"), 0.5f, false, parent)
{
    Command1 = addButton(this, QStringLiteral("Command1"), QString(), {120, 720, 4452, 372}, lessonFont());
    addLessonText(QStringLiteral("pythagore3.rtf"), {120, 1200, 4692, 5652});
    Command2 = addButton(this, QStringLiteral("Command2"), QStringLiteral("REFAIRE"), {120, 240, 1092, 372}, lessonFont());
    Command3 = addButton(this, QStringLiteral("Command3"), QStringLiteral("SUITE"), {3480, 240, 1092, 372}, lessonFont());

    GP0Ctl2 = makePlaneFigure(QStringLiteral("pyth3"), QStringLiteral("GP0Ctl2"), kFigurePlace);
    addFigure(GP0Ctl2, kFigurePlace);

    screen_reader::describe(Command1, {}, QStringLiteral("Montre l'étape suivante de la démonstration ; la "
                                                         "dernière mène à l'énoncé du théorème"));
    // The button has no caption yet, so this gives it the name "Animation suivante".
    nameCommand1(Command1->text());
    screen_reader::describeFigure(GP0Ctl2, QStringLiteral("Figure"));
    screen_reader::describe(findChild<QWidget *>(QStringLiteral("RichTextBox1")), QStringLiteral("Texte de la leçon"), {});
    screen_reader::setReadingOrder(this);

    connect(Command1, &QPushButton::clicked, this, &pyth3::command1Click);
}

// Without a caption (before its first press), the button is named by what it does; then by its
// caption (named before the caption is shown, so that the new name is the one told).
void pyth3::nameCommand1(const QString &caption)
{
    // A caption made only of spaces counts as none, since it would leave the button without a
    // spoken name.
    const QString name = caption.trimmed().isEmpty() ? QStringLiteral("Animation suivante") : caption;
    if (Command1->accessibleName() != name)
        Command1->setAccessibleName(name);
}

// Going back to step 0 makes a reopened window start again from the first animation. The animation
// values are not reset here, because animate gives each one its start value before using it.
void pyth3::onLoad()
{
    Command2->hide();
    Command3->hide();
    v().step = 0;
}

// The caption names the animation about to play; it is painted before the first frame.
void pyth3::showCaption(const QString &caption)
{
    nameCommand1(caption);
    Command1->setText(caption);
    // setText only schedules a paint, and the animation that follows does not return to the event
    // loop; without this immediate repaint the new caption would appear after the last frame.
    Command1->repaint();
}

void pyth3::send(std::initializer_list<const char *> lines)
{
    for (const char *line : lines)
        GP0Ctl2->ExecuteCommand(QString::fromUtf8(line));
}

// Synchronous on purpose: each frame is painted at once and held, and no input is handled until
// the last frame, so a press or a drag made during the animation acts on the finished figure.
void pyth3::animate(double &value, double start, double end, double step, const QString &object,
                    const QString &command)
{
    // The step must be above zero or the loop does not end. `value` refers to a field of Values
    // and is left one step past the last frame: 0 to 90 by 2 plays 46 frames and leaves 92 there,
    // while the figure keeps 90.
    for (value = start; value <= end; value += step) {
        // The real must be set before the command, since the command is what paints; in the other
        // order each frame would show the previous value.
        GP0Ctl2->SetFreeReal(value, object);
        GP0Ctl2->ExecuteCommand(command); // the component paints the frame at once
        if (frameObserver())
            frameObserver()(object, value);
        // The sleep blocks the interface thread, so it adds up: the 68 frames of the first press
        // (11, 46 and 11) last at least 2040 ms at 30 ms each.
        if (framePause() > 0)
            QThread::msleep(framePause());
    }
}

void pyth3::command1Click()
{
    // The local name hides the method v(), hence the explicit `this`.
    Values &v = this->v();
    // The step is counted before it is tested, so the first press plays step 1. A step above 5
    // matches no branch below.
    v.step += 1;
    // the frames are no news: what changed is told once the animation has ended, with its sentence
    if (v.step <= 4)
        GP0Ctl2->holdScreenReaderNews(true);
    const QString k1 = QStringLiteral("k1"), a = QStringLiteral("a"), k3 = QStringLiteral("k3");
    const QString hatchT10 = QString::fromUtf8(kHatchT10);
    const QString hatchTPrime = QString::fromUtf8(kHatchTPrime);
    const QString hatchT30 = QString::fromUtf8(kHatchT30);

    if (v.step == 1) {
        showCaption(QStringLiteral("ANIMATION POUR LES SURFACES BLEUES"));
        // Ten additions of 0.1 give slightly less than 1, so the end value 1 still lets the
        // eleventh frame through.
        animate(v.k1, 0, 1, 0.1, k1, hatchT10);
        // Each hatched triangle is hidden before the next one starts, so that only the moving one
        // is seen during the three movements.
        send({" Objet dessinable t10, particularités:non dessiné"});
        animate(v.a, 0, 90, 2, a, hatchTPrime);
        send({" Objet dessinable t', particularités:non dessiné"});
        animate(v.k3, 0, 1, 0.1, k3, hatchT30);
        // The loop left k1 past 1. Putting it back to 0 and sending the hatching again redraws t10
        // at its starting position, ready for the second press.
        v.k1 = 0;
        GP0Ctl2->SetFreeReal(0, k1);
        GP0Ctl2->ExecuteCommand(hatchT10);
    }
    if (v.step == 2) {
        showCaption(QStringLiteral("ANIMATION 1"));
        // Clears away what the first press left, t30 included, and brings in B1 with its two
        // dashed segments before the first frame.
        send({" Objet dessinable B1,particularités:noir",
              " Objet dessinable [BB1], particularités:tireté",
              " Objet dessinable [CB1], particularités:tireté",
              " Objet dessinable t2, particularités:hachures diagonales inverses",
              " Objet dessinable p, particularités:non dessiné",
              " Objet dessinable [AH], particularités:non dessiné",
              " Objet dessinable H, particularités:non dessiné",
              " Objet dessinable r2, particularités:non dessiné",
              " Objet dessinable c2, particularités:non dessiné",
              " Objet dessinable t30, particularités:non dessiné"});
        // The end is 1.05 and not 1 because twenty additions of 0.05 may land just above 1; a
        // limit of 1 could then drop the frame that completes the movement.
        animate(v.k1, 0, 1.05, 0.05, k1, hatchT10);
        v.k1 = 0;
        GP0Ctl2->SetFreeReal(0, k1);
        GP0Ctl2->ExecuteCommand(hatchT10);
    }
    if (v.step == 3) {
        showCaption(QStringLiteral("ANIMATION 2"));
        // Undoes part of the setting of step 2: p, H and [AH] come back, while B1 and its dashed
        // segments go.
        send({" Objet dessinable t10, particularités:non dessiné",
              " Objet dessinable B1,particularités:non dessiné",
              " Objet dessinable [BB1], particularités:non dessiné",
              " Objet dessinable [CB1], particularités:non dessiné",
              " Objet dessinable t2, particularités:hachures diagonales inverses",
              " Objet dessinable p,particularités:ciel,rempli avec la couleur du bord",
              " Objet dessinable H,particularités:noir",
              " Objet dessinable [AH],particularités:noir"});
        // By 1 degree instead of 2, the quarter turn takes 91 frames here against 46 in the first
        // press, so it is seen about twice as slowly.
        animate(v.a, 0, 90, 1, a, hatchTPrime);
    }
    if (v.step == 4) {
        showCaption(QStringLiteral("ANIMATION 3"));
        // Several lines repeat the state left by step 3; the new ones bring in A1 with its dashed
        // segments and hide c, tr, t2, [BH] and [AB].
        send({" Objet dessinable t10, particularités:non dessiné",
              " Objet dessinable p,particularités:ciel,rempli avec la couleur du bord",
              " Objet dessinable H,particularités:noir",
              " Objet dessinable [AH],particularités:noir",
              " Objet dessinable A1,particularités:noir",
              " Objet dessinable [AA1],particularités:tireté",
              " Objet dessinable [CA1],particularités:tireté",
              " Objet dessinable c, particularités:non dessiné",
              " Objet dessinable [BB1], particularités:non dessiné",
              " Objet dessinable [CB1], particularités:non dessiné",
              " Objet dessinable B1, particularités:non dessiné",
              " Objet dessinable tr, particularités:non dessiné",
              " Objet dessinable t2, particularités:non dessiné",
              " Objet dessinable [BH], particularités:non dessiné",
              " Objet dessinable [AB], particularités:non dessiné"});
        // The limit of 1.05 has the same use as in step 2: it keeps the frame at 1 despite
        // rounding.
        animate(v.k3, 0, 1.05, 0.05, k3, hatchT30);
    }
    if (v.step <= 4) {
        // Matches the hold made at the start of the press; a path that left between the two would
        // keep the figure's news held back.
        GP0Ctl2->holdScreenReaderNews(false);
        // Steps count from 1 and the sentences from 0, so step 4 reads entry 3. The test on the
        // step also keeps the index inside the table.
        Command1->setAccessibleDescription(QString::fromUtf8(kStepSentences[v.step - 1]));
    }
    if (v.step == 5) {
        // The fifth press plays nothing: the lesson is recorded as finished, then pyth2 opens.
        sommaire::markFinished(formName());
        suite(QStringLiteral("pyth2"));
    }
}
