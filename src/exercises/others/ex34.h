// SPDX-License-Identifier: GPL-3.0-or-later
// The right-triangle recognition exercise ex34: one triangle per opening of the window, twelve in
// a fixed order, each given by its sides a, b, c with a table of the sides, their squares and the
// three sums of two squares. The pupil clicks the two cells that decide whether the triangle is
// right-angled (the square of the longest side and the sum of the two other squares); the program
// colours them, green when they are equal and orange when not, and writes the conclusion.
#pragma once

#include "exercise_controls.h"
#include "lesson_form.h"

#include <QPushButton>
#include <QString>

#include <array>
#include <map>

class FigureControl;

namespace others {

// One of the twelve triangles.
struct Ex34Triangle {
    double a, b, c;
    int decidingCells[2]; // indices of Text3
    bool rightAngled;
};
inline constexpr int kEx34Triangles = 12;
// The triangles in the order the pupil meets them (triangleNumber 1 to 12 is index 0 to 11).
const std::array<Ex34Triangle, kEx34Triangles> &ex34Triangles();
// The run-time line that builds triangle `number` (1 to 12): "t1 tri longueurs 7.4 et 5.2 et 5".
QString ex34TriangleLine(int number);

// The values ex34 keeps for the whole run.
struct Ex34Values {
    int triangleNumber = 0; // raised at every load: which triangle this window shows
    double a = 0, b = 0, c = 0;
    std::array<bool, 9> cellClicked{};
};

class ex34 : public LessonForm {
    Q_OBJECT
public:
    explicit ex34(QWidget *parent = nullptr);

    // The two conclusions.
    static const QString kRightAngled;
    static const QString kNotRightAngled;
    // Colours of the deciding cells and of the conclusion.
    static const QColor kRightCells;  // light green (192, 255, 192)
    static const QColor kOtherCells;  // orange (255, 128, 0)
    static const QColor kRightText;   // green (0, 192, 0)
    static const QColor kOtherText;   // orange (255, 128, 0)

    QPushButton *Command1 = nullptr; // "UN AUTRE"
    QPushButton *Command2 = nullptr; // "SUITE"
    TextBox *Text1 = nullptr;        // the question
    std::map<int, TextBox *> Text2;  // column headings, 0 to 8
    std::map<int, TextBox *> Text3;  // values, 0 to 8; the pupil clicks them
    TextBox *Text4 = nullptr;        // the conclusion
    FigureControl *GP0Ctl1 = nullptr;

    void Text3_Click(int index);

protected:
    void onLoad() override;
    void onActivate() override;

private:
    // The current triangle, or nullptr from the thirteenth opening on.
    const Ex34Triangle *currentTriangle();

    QString m_conclusions[2]; // right-angled, not right-angled
};

} // namespace others
