// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/minical.h"

#include "text/number_reading.h"
#include "text/plain_number.h"

#include "available_area.h"
#include "control_layout.h"
#include "course_fonts.h"
#include "lesson_form.h"
#include "screen_reader.h"
#include "screen_scale.h"
#include "twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <cmath>

const QString minical::kEnterNumber = QStringLiteral("Entrer un nombre");
const QString minical::kNegativeNumber =
    QStringLiteral("Un nombre n\u00e9gatif n'a pas de racine carr\u00e9e");
const QString minical::kNumberTooLarge = QStringLiteral("Nombre trop grand");

minical* minical::open_ = nullptr;

namespace {

// The window's client area and its controls are laid out in twips, 1440 to
// the logical inch: 15 twips to a pixel at 96 dpi.
//
// Three columns: the number, then "Carré" over its square, then
// "Racine carrée" over its root. Each result column is wide enough for the
// widest text the plain number form can write at the boxes' 9.6 points,
// " 1.79769313486231E+308" (about 176 pixels in DejaVu Sans, 153 in
// Liberation Sans), with the line edit's margins and cursor: every result
// shows whole at the designed font.
constexpr int kNumberLeft = 0;
constexpr int kNumberWidth = 1092;
constexpr int kResultWidth = 2760;
constexpr int kSquareLeft = 1080;
constexpr int kRootLeft = kSquareLeft + kResultWidth - 12;
constexpr int kClientWidth = kRootLeft + kResultWidth + 12;
constexpr int kClientHeight = 1320;

// The colour of Windows' scroll bars, the window's background.
const QColor kBackground(200, 200, 200);

QFont formFont(qreal pointSize)
{
    return courseFont(pointSize);
}

// The number boxes' font.
constexpr qreal kNumberPointSize = 9.6;

QLineEdit* textBox(QWidget* window, ControlLayout& layout, const char* name, const TwipsRect& place)
{
    auto* box = new QLineEdit(window);
    box->setObjectName(QLatin1String(name));
    box->setFrame(false);
    layout.place(box, place);
    return box;
}

QPushButton* button(QWidget* window, ControlLayout& layout, const char* name, const QString& caption,
                    const TwipsRect& place)
{
    auto* command = new QPushButton(caption, window);
    command->setObjectName(QLatin1String(name));
    command->setAutoDefault(true); // Return presses the focused button, as in a dialog (Space too)
    layout.place(command, place);
    return command;
}

} // namespace

minical::minical()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("minical"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("MINICALCULATRICE"));
    setFont(formFont(8));
    layout_ = std::make_unique<ControlLayout>(this);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);
    setAutoFillBackground(true);

    ControlLayout& layout = *layout_;
    layout.setFixedWindowSize(TwipsSize{kClientWidth, kClientHeight});

    Text1 = textBox(this, layout, "Text1", TwipsRect{kNumberLeft, 480, kNumberWidth, 372});
    Text2 = textBox(this, layout, "Text2", TwipsRect{kSquareLeft, 480, kResultWidth, 372});
    Text3 = textBox(this, layout, "Text3", TwipsRect{kRootLeft, 480, kResultWidth, 372});
    Text4 = textBox(this, layout, "Text4", TwipsRect{0, 840, kClientWidth - 12, 372});
    for (QLineEdit* box : {Text1, Text2, Text3})
        layout.setFont(box, formFont(kNumberPointSize));
    // What a screen reader calls the boxes.
    Text1->setAccessibleName(QStringLiteral("Nombre"));
    Text2->setAccessibleName(QStringLiteral("Carr\u00e9"));
    Text3->setAccessibleName(QStringLiteral("Racine carr\u00e9e"));
    Text4->setAccessibleName(QStringLiteral("Message"));

    Command3 = button(this, layout, "Command3", QStringLiteral("Effacer"),
                      TwipsRect{kNumberLeft, 120, kNumberWidth, 372});
    Command1 = button(this, layout, "Command1", QStringLiteral("Carr\u00e9"),
                      TwipsRect{kSquareLeft, 120, kResultWidth, 372});
    Command2 = button(this, layout, "Command2", QStringLiteral("Racine carr\u00e9e"),
                      TwipsRect{kRootLeft, 120, kResultWidth, 372});
    applyScale();
    teacher_zoom::installKeys(this, [this](double factor) { return fitsAtFactor(factor); });
    connect(ScaleChanges::instance(), &ScaleChanges::changed, this, &minical::applyScale);

    // From the number, Tab leads to the operations and then to "Effacer".
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text4);

    connect(Command1, &QPushButton::clicked, this, &minical::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &minical::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &minical::Command3_Click);

    Form_Load();
}

minical::~minical()
{
    if (open_ == this)
        open_ = nullptr;
}

minical* minical::showCalculator()
{
    const bool wasOpen = open_ != nullptr;
    if (!wasOpen) {
        open_ = new minical;
        open_->move(open_->openingPlace());
    }
    minical* window = open_;
    // Minimised by the pupil, it comes back as it was.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    if (wasOpen)
        window->raise();
    window->activateWindow();
    // Already active windows get no activation event: the focus goes to Text1
    // here as well.
    window->Form_Activate();
    return window;
}

QPoint minical::openingPlace(QSize frame, QRect available, const QRegion& occupied)
{
    // The table of contents' menu and every exercise's statement, blanks and buttons are on the
    // left, the figure's message box at its top right: the search starts at the bottom right.
    const int right = available.right() - frame.width() + 1;
    const int bottom = available.bottom() - frame.height() + 1;
    const QPoint corner(std::max(available.left(), right), std::max(available.top(), bottom));
    const int stepX = std::max(1, frame.width() / 8);
    const int stepY = std::max(1, frame.height() / 4);
    for (int y = bottom; y >= available.top(); y -= stepY)
        for (int x = right; x >= available.left(); x -= stepX)
            if (!occupied.intersects(QRect(QPoint(x, y), frame)))
                return {x, y};
    return corner;
}

QRegion minical::occupiedBeneath()
{
    // The course window the pupil works in: the active one, or else the one shown on top.
    const LessonForm* beneath = qobject_cast<const LessonForm*>(QApplication::activeWindow());
    if (!beneath) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (const QWidget* w : windows)
            if (auto* lesson = qobject_cast<const LessonForm*>(w); lesson && lesson->isVisible())
                beneath = lesson;
    }
    return beneath ? beneath->occupiedArea() : QRegion();
}

QPoint minical::openingPlace() const
{
    return openingPlace(size().grownBy(windowFrame(this)), availableArea(), occupiedBeneath());
}

bool minical::fitsAtFactor(double factor) const
{
    // The window, with its frame, within the screen's free area.
    const QSize size = layout_->fixedWindowSizeAt(factor).grownBy(windowFrame(this));
    const QSize free = availableArea().size();
    return size.width() <= free.width() && size.height() <= free.height();
}

void minical::applyScale()
{
    // The zoom set in another window, as far as the calculator still fits (never less than
    // without zoom).
    layout_->apply(teacher_zoom::factorThatFits([this](double factor) { return fitsAtFactor(factor); }));
    if (!isVisible())
        return;
    // Grown, it stays whole inside the free area, and moves to a free place if it now hides
    // what the window beneath shows.
    keepInside(this);
    if (occupiedBeneath().intersects(frameRect(this)))
        move(openingPlace());
}

minical* minical::openCalculator()
{
    return open_;
}

void minical::Form_Load()
{
    Text2->hide();
    Text3->hide();
    Text4->hide();
}

void minical::Form_Activate()
{
    Text1->setFocus(Qt::ActiveWindowFocusReason);
}

void minical::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void minical::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // The window is deleted right after; a calculator asked for from now on
    // is a new one.
    if (event->isAccepted() && open_ == this)
        open_ = nullptr;
}

// Every result fits its box at the designed font; a box scrolled by the
// pupil shows the start of the new result again.
void minical::showResult(QLineEdit* box, double value)
{
    box->setText(QString::fromStdString(text::plainNumber(value)));
    box->setCursorPosition(0);
    const QString operand = QString::fromStdString(text::plainNumber(operand_)).trimmed();
    const QString result = box->text().trimmed();
    const QString sentence = box == Text2 ? QStringLiteral("Le carr\u00e9 de %1 est %2.").arg(operand, result)
                                          : QStringLiteral("La racine carr\u00e9e de %1 est %2.").arg(operand, result);
    box->setAccessibleDescription(screen_reader::spoken(sentence));
    tell(box == Text2 ? Command1 : Command2, sentence);
}

// The focus stays on the button pressed, so that Return or Space presses it again and Shift+Tab
// leads back to the number: what it gave is told as the button's new description, once per
// press, even when it is the same as the last one. It stays the button's description while the
// result shows.
void minical::tell(QPushButton* pressed, const QString& news)
{
    screen_reader::tellDescription(pressed, news);
}

bool minical::readOperand()
{
    const text::NumberReading reading = text::readNumber(Text1->text().toStdString());
    operand_ = reading.value;
    return !reading.overflow;
}

void minical::showMessage(QPushButton* pressed, const QString& message)
{
    Text4->show();
    Text4->setText(message);
    tell(pressed, message);
}

// "Carré"
void minical::Command1_Click()
{
    const bool fits = readOperand();
    if (!Text1->text().isEmpty()) {
        const double square = operand_ * operand_;
        if (!fits || std::isinf(square)) {
            showMessage(Command1, kNumberTooLarge);
            return;
        }
        Text2->show();
        Text4->hide();
        showResult(Text2, square);
    } else {
        showMessage(Command1, kEnterNumber);
        Text1->setFocus(Qt::OtherFocusReason);
    }
}

// "Racine carrée"
void minical::Command2_Click()
{
    const bool fits = readOperand();
    if (operand_ < 0) {
        showMessage(Command2, kNegativeNumber);
        return;
    }
    if (!Text1->text().isEmpty()) {
        if (!fits) {
            showMessage(Command2, kNumberTooLarge);
            return;
        }
        Text3->show();
        Text4->hide();
        showResult(Text3, std::sqrt(operand_));
    } else {
        showMessage(Command2, kEnterNumber);
        Text1->setFocus(Qt::OtherFocusReason);
    }
}

// "Effacer"
void minical::Command3_Click()
{
    Text2->hide();
    Text3->hide();
    Text4->hide();
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
    for (QWidget* told : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
                          static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3)})
        told->setAccessibleDescription(QString());
    Text1->setFocus(Qt::OtherFocusReason);
}
