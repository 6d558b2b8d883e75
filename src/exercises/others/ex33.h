// SPDX-License-Identifier: GPL-3.0-or-later
// The cuboid exercise ex33: a cuboid with AB = 3, BC = 2 and CG = 2 in the space component; the
// pupil computes the diagonal AG by two applications of the theorem, first completing the
// equalities with letters, then with numbers (AG² = 17, AG = 4.12). Two buttons turn the view so
// that one of the two right triangles faces the pupil, hiding the vertex that would stand in
// front of it; a third brings back the initial view.
#pragma once

#include "exercise_controls.h"
#include "lesson_form.h"

#include <QPushButton>
#include <QString>

#include <map>

class FigureControl;

namespace others {

// The values ex33 keeps for the whole run.
struct Ex33Values {
    QString testMessage;
    // The vertex the last face-on view hid: "" (none yet in this run), "B" or "G". Kept when
    // the window closes; "Figure initiale" leaves it as it is.
    QString hiddenPoint;
};

class ex33 : public LessonForm {
    Q_OBJECT
public:
    explicit ex33(QWidget *parent = nullptr);

    QPushButton *Command1 = nullptr; // "Plan du triangle ACG de face"
    QPushButton *Command2 = nullptr; // "Plan du triangle ABC de face"
    QPushButton *Command3 = nullptr; // "Figure initiale"
    QPushButton *Command4 = nullptr; // "REFAIRE"
    QPushButton *Command5 = nullptr; // "SUITE"
    QPushButton *Command6 = nullptr; // "Compléter avec des lettres et vérifier"
    QPushButton *Command7 = nullptr; // "Compléter avec des nombres et vérifier"
    QPushButton *Command8 = nullptr; // "Minicalculatrice"
    std::map<int, TextBox *> Text1;  // fixed wording, 0 to 7
    std::map<int, TextBox *> Text2;  // fixed wording, 0 to 5
    std::map<int, TextBox *> Text3;  // the answers, 0 to 10, and the two "=" signs 2 and 6
    FigureControl *GE0Ctl1 = nullptr;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command6_Click();
    void Command7_Click();

protected:
    void onLoad() override;

private:
    void send(const QString &line);
    // Tells, once, what the view turned to by `pressed` shows.
    void tellView(QPushButton *pressed, const QString &seen);
    void showTestMessage();
};

} // namespace others
