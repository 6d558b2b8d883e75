// SPDX-License-Identifier: GPL-3.0-or-later
// The mini calculator played as a pupil: typing into Text1, clicking its
// buttons, opening it from an exercise and closing it.

#include "calculator/minical.h"
#include "screen_reader.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include "heard_events.h"
#include "test_fonts.h"
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <cmath>

namespace {

// The captions serve twice: windowLayout() compares them with the buttons, and the data rows name
// the operation with them. The tests compare with kSquare alone, so any other value means the
// root.
const QString kSquare = QStringLiteral("Carré");
const QString kRoot = QStringLiteral("Racine carrée");

// What a box shows: its text when visible, nothing when hidden.
QString shown(const QLineEdit* box)
{
    // The text alone would not do: Text4 keeps its last message while it is hidden.
    return box->isVisible() ? box->text() : QString();
}

// The text shows whole in the box (a line edit keeps 2 pixels on each side,
// and the cursor's pixel after the text).
bool fits(const QLineEdit* box, const QString& text)
{
    return QFontMetricsF(box->font(), box).horizontalAdvance(text) + 5 <= box->width();
}

int pixels(int twips, int dpi)
{
    // A twip is 1/1440 inch, so at 96 dpi 6600 twips give 440 pixels and 372 give 24.8, rounded to
    // 25.
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

} // namespace

// Plays the calculator through its real widgets. Qt Test calls init() and cleanup() around each
// test function, and around each row of one with data, so no row sees the numbers of the row
// before.
class MinicalTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowLayout();
    void opensEmptyWithFocusInText1();
    void textsFitTheirBoxes();
    // Qt Test pairs a function with the one of the same name ending in _data, which fills the
    // table of rows it is run with.
    void resultsShowWhole_data();
    void resultsShowWhole();

    void operation_data();
    void operation();

    void squareThenRootKeepsBoth();
    void negativeRootThenSquare();
    void failedOperationKeepsResult_data();
    void failedOperationKeepsResult();
    void messageStaysUntilNextSuccess();
    void clearAfterOperations();
    void activationGivesText1TheFocus();
    void keyboardOnly();
    void resultIsTold_data();
    void resultIsTold();
    void sameResultIsToldAgain();

    void oneWindowRaisedWithTextsKept();
    void rebuiltAfterClose();
    void outlivesTheExercise();

private:
    // These helpers stay outside the private slots, or Qt Test would run those without arguments
    // as tests.
    minical* open();
    void type(const QString& typed);
    void press(QPushButton* button);

    // The calculator under test, not owned here. A test that closes it and opens another must set
    // this again before using the helpers.
    minical* w = nullptr;
};

void MinicalTest::initTestCase()
{
    PYTHA_REQUIRE_COURSE_FONTS();
    // Only the drawing changes: font().family() still answers "MS Sans Serif", which
    // windowLayout() expects, while textsFitTheirBoxes() looks for DejaVu Sans.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    // Set once for the whole run. resultIsTold() and sameResultIsToldAgain() read the events back
    // through heard() and clear the list themselves.
    screen_reader::setEventSeam(&hear);
}

void MinicalTest::init()
{
    w = open();
}

void MinicalTest::cleanup()
{
    // The open calculator is asked for instead of using w, because a test may have closed the one
    // w points to.
    if (minical* calculator = minical::openCalculator())
        calculator->close();
    // Deferred deletions normally wait for the event loop. Sending them here destroys the closed
    // window now, so that it cannot linger into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!minical::openCalculator());
    w = nullptr;
}

minical* MinicalTest::open()
{
    // Only a warning when the window does not become active: tests that need the focus then fail
    // at their own checks, and the others can still run.
    minical* calculator = minical::showCalculator();
    if (!QTest::qWaitForWindowActive(calculator))
        qWarning("calculator not active");
    return calculator;
}

void MinicalTest::type(const QString& typed)
{
    // Selecting everything first makes the typed keys replace the old number. For an empty string
    // there are no keys to send, so Delete removes the selection.
    w->Text1->setFocus();
    w->Text1->selectAll();
    if (typed.isEmpty())
        QTest::keyClick(w->Text1, Qt::Key_Delete);
    else
        QTest::keyClicks(w->Text1, typed);
    // Checks that the box took the keys unchanged. A failure here leaves this helper only; the
    // calling test goes on, already marked as failed.
    QCOMPARE(w->Text1->text(), typed);
}

void MinicalTest::press(QPushButton* button)
{
    // A simulated mouse click, unlike click(), also gives the button the focus, which
    // negativeRootThenSquare() and activationGivesText1TheFocus() check afterwards.
    QTest::mouseClick(button, Qt::LeftButton);
}

void MinicalTest::windowLayout()
{
    QCOMPARE(w->windowTitle(), QStringLiteral("MINICALCULATRICE"));
    // A window without a parent is not deleted along with the exercise that opened it;
    // outlivesTheExercise() depends on this.
    QVERIFY(w->isWindow());
    QVERIFY(!w->parentWidget());
    QCOMPARE(w->windowModality(), Qt::NonModal);
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QCOMPARE(w->palette().color(QPalette::Window), QColor(200, 200, 200));

    // The two directions are converted separately, as their resolutions may differ.
    const int dpiX = w->logicalDpiX();
    const int dpiY = w->logicalDpiY();
    const QSize client(pixels(6600, dpiX), pixels(1320, dpiY));
    QCOMPARE(w->size(), client);
    // Minimum and maximum equal to the size itself mean that the pupil cannot resize the window.
    QCOMPARE(w->minimumSize(), client);
    QCOMPARE(w->maximumSize(), client);

    // Positions in twips, converted below. Neighbours overlap by 12 twips: Command3 ends at 1092
    // and Command1 starts at 1080, which at 96 dpi are pixels 73 and 72.
    struct Place {
        QWidget* control;
        int left, top, width, height;
    };
    const Place places[] = {
        {w->Command3, 0, 120, 1092, 372}, {w->Command1, 1080, 120, 2760, 372},
        {w->Command2, 3828, 120, 2760, 372}, {w->Text1, 0, 480, 1092, 372},
        {w->Text2, 1080, 480, 2760, 372}, {w->Text3, 3828, 480, 2760, 372},
        {w->Text4, 0, 840, 6588, 372},
    };
    for (const Place& p : places) {
        // The edges are rounded, not the sizes: at 96 dpi Text2 runs from 480 to 852 twips, that
        // is from 32 to 56.8, rounded to 57, hence 25 pixels high. The 1 is taken off because
        // QRect's bottom right corner belongs to the rectangle.
        const QRect expected(QPoint(pixels(p.left, dpiX), pixels(p.top, dpiY)),
                             QPoint(pixels(p.left + p.width, dpiX) - 1,
                                    pixels(p.top + p.height, dpiY) - 1));
        QCOMPARE(p.control->geometry(), expected);
    }
    // Written out in plain pixels at the usual resolution, so that a mistake in pixels() cannot
    // hide by entering both sides of the comparison.
    if (dpiX == 96 && dpiY == 96) {
        QCOMPARE(w->size(), QSize(440, 88));
        QCOMPARE(w->Text2->geometry(), QRect(72, 32, 184, 25));
    }

    QCOMPARE(w->Command3->text(), QStringLiteral("Effacer"));
    QCOMPARE(w->Command1->text(), kSquare);
    QCOMPARE(w->Command2->text(), kRoot);
    for (QLineEdit* box : {w->Text1, w->Text2, w->Text3}) {
        // This is the family asked for, not the substitute that is drawn.
        QCOMPARE(box->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(box->font().pointSizeF(), 9.6);
    }
    for (QLineEdit* box : {w->Text1, w->Text2, w->Text3, w->Text4}) {
        QVERIFY(!box->hasFrame());
        // The result and message boxes accept typing too, not just Text1.
        QVERIFY(!box->isReadOnly());
    }
}

void MinicalTest::opensEmptyWithFocusInText1()
{
    for (QLineEdit* box : {w->Text1, w->Text2, w->Text3, w->Text4})
        QVERIFY(box->text().isEmpty());
    // Text1 is the one box on view at the start; the others appear when an operation has something
    // to put in them.
    QVERIFY(w->Text1->isVisible());
    QVERIFY(!w->Text2->isVisible());
    QVERIFY(!w->Text3->isVisible());
    QVERIFY(!w->Text4->isVisible());
    QVERIFY(w->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), w->Text1);

    // What the pupil types goes straight into Text1.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    // The result starts with a blank, as the plain number form writes it; the expected texts in
    // all these tests include it.
    press(w->Command1);
    QCOMPARE(w->Text2->text(), QStringLiteral(" 49"));
}

// With the substitute font the captions and messages are not cut.
void MinicalTest::textsFitTheirBoxes()
{
    PYTHA_VERIFY_FONT(w->Text1->font(), QStringLiteral("DejaVu Sans"));
    PYTHA_VERIFY_FONT(w->Text4->font(), QStringLiteral("DejaVu Sans"));
    // All three messages share the one line of Text4, so the longest of them sets the width it
    // needs.
    QVERIFY(fits(w->Text4, minical::kNegativeNumber));
    QVERIFY(fits(w->Text4, minical::kEnterNumber));
    QVERIFY(fits(w->Text4, minical::kNumberTooLarge));
    // The 6 pixels leave the caption some room inside the button's border.
    for (QPushButton* command : {w->Command1, w->Command2, w->Command3})
        QVERIFY2(command->fontMetrics().horizontalAdvance(command->text()) + 6 <= command->width(),
                 qPrintable(command->text()));
    QVERIFY(w->Text1->fontMetrics().height() <= w->Text1->height());
}

// Every result is shown whole at the designed 9.6 points, the widest the
// plain number form writes (15 digits and a three-digit exponent) included.
void MinicalTest::resultsShowWhole_data()
{
    // Values are streamed into a row in the order of the columns, while QFETCH finds them by name.
    // A new column must therefore be added to the rows in the same place.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("result");

    QTest::newRow("short square") << "12" << kSquare << " 144";
    QTest::newRow("short root") << "0.25" << kRoot << " .5";
    QTest::newRow("root of 3") << "3" << kRoot << " 1.73205080756888";
    QTest::newRow("root of 17") << "17" << kRoot << " 4.12310562561766";
    QTest::newRow("negative decimals") << "-1234.5678" << kSquare << " 1524157.65279684";
    QTest::newRow("exponent form") << "123456789" << kSquare << " 1.52415787501905E+16";
    QTest::newRow("negative exponent") << "0.0001234" << kSquare << " 1.522756E-08";
    // The exact square, 9999999800000001, has sixteen digits. Rounded to fifteen it ends in zeros,
    // which are dropped, leaving 9.9999998E+15.
    QTest::newRow("sixteen digits") << "99999999" << kSquare << " 9.9999998E+15";
    // Still written without an exponent at about 1.2E-05, unlike the 1.5E-08 of the row above.
    QTest::newRow("small plain") << "0.00351364" << kSquare << " .0000123456660496";
    // The square lies just below the largest double. With one more in the last digit,
    // 1.34078079299426E+154, it would overflow.
    QTest::newRow("largest square") << "1.34078079299425E+154" << kSquare
                                    << " 1.79769313486229E+308";
    // The square rounds to the smallest positive double; a much smaller number gives 0, as "tiny
    // squared" shows in operation_data().
    QTest::newRow("smallest square") << "2.2227587494850775E-162" << kSquare
                                     << " 4.94065645841247E-324";
    QTest::newRow("large root") << "8.88888888888888E+297" << kRoot << " 9.42809041582063E+148";
}

void MinicalTest::resultsShowWhole()
{
    QFETCH(QString, typed);
    QFETCH(QString, operation);
    QFETCH(QString, result);

    type(typed);
    QLineEdit* box = operation == kSquare ? w->Text2 : w->Text3;
    press(operation == kSquare ? w->Command1 : w->Command2);
    QCOMPARE(box->text(), result);
    // The text must fit at the designed size, not because the font was made smaller for it.
    QCOMPARE(box->font().pointSizeF(), 9.6);
    QVERIFY2(fits(box, result), qPrintable(QStringLiteral("%1 px for a box of %2 px")
                                               .arg(QFontMetricsF(box->font(), box).horizontalAdvance(result))
                                               .arg(box->width())));
    // With the cursor at the start, a line edit shows the beginning of its text, where the leading
    // digits are.
    QCOMPARE(box->cursorPosition(), 0);
    QVERIFY(box->toolTip().isEmpty());
}

void MinicalTest::operation_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("square");   // Text2 as shown, empty when hidden
    QTest::addColumn<QString>("root");     // Text3 as shown
    QTest::addColumn<QString>("message");  // Text4 as shown

    // Stands for a hidden box: shown() gives an empty string for one, and QString compares null
    // and empty strings as equal.
    const QString none;
    QTest::newRow("3 squared") << "3" << kSquare << " 9" << none << none;
    QTest::newRow("1.5 squared") << "1.5" << kSquare << " 2.25" << none << none;
    QTest::newRow("0.5 squared") << "0.5" << kSquare << " .25" << none << none;
    QTest::newRow("-4 squared") << "-4" << kSquare << " 16" << none << none;
    // Blanks are skipped even between digits, so " 1 2 " is read as 12 and gives 144.
    QTest::newRow("blanks around and between") << " 1 2 " << kSquare << " 144" << none << none;
    // The decimal comma is read as the point ("2,5" used to read 2).
    QTest::newRow("decimal comma") << "2,5" << kSquare << " 6.25" << none << none;
    QTest::newRow("comma, no zero") << ",5" << kSquare << " .25" << none << none;
    // Reading stops at the first character that cannot belong to the number, and what came before
    // it counts.
    QTest::newRow("unit after") << "3cm" << kSquare << " 9" << none << none;
    // Text without a number counts as 0 and gives a result. Only an empty box asks for a number; a
    // single blank, two rows below, already counts as 0.
    QTest::newRow("letters squared") << "abc" << kSquare << " 0" << none << none;
    QTest::newRow("lone minus squared") << "-" << kSquare << " 0" << none << none;
    QTest::newRow("blank only squared") << " " << kSquare << " 0" << none << none;
    QTest::newRow("1e10 squared") << "1e10" << kSquare << " 1E+20" << none << none;
    // The square, 1e-400, is too small for a double and becomes 0 without a message.
    QTest::newRow("tiny squared") << "1e-200" << kSquare << " 0" << none << none;
    QTest::newRow("root of 3") << "3" << kRoot << none << " 1.73205080756888" << none;
    QTest::newRow("root of 17") << "17" << kRoot << none << " 4.12310562561766" << none;
    QTest::newRow("root of 0.25") << "0.25" << kRoot << none << " .5" << none;
    // The decimal comma is read as the point ("2,5" used to read 2).
    QTest::newRow("root of 2,5") << "2,5" << kRoot << none << " 1.58113883008419" << none;
    QTest::newRow("root of letters") << "abc" << kRoot << none << " 0" << none;
    QTest::newRow("root of lone minus") << "-" << kRoot << none << " 0" << none;
    QTest::newRow("root of 1e200") << "1e200" << kRoot << none << " 1E+100" << none;
    QTest::newRow("root of -4") << "-4" << kRoot << none << none << minical::kNegativeNumber;
    QTest::newRow("root of -0.5") << "-.5" << kRoot << none << none << minical::kNegativeNumber;
    // Both complaints would apply here; the negative sign is reported rather than the size.
    QTest::newRow("root of -1e999") << "-1e999" << kRoot << none << none << minical::kNegativeNumber;
    QTest::newRow("empty squared") << "" << kSquare << none << none << minical::kEnterNumber;
    QTest::newRow("empty root") << "" << kRoot << none << none << minical::kEnterNumber;
    // The number itself fits in a double, but its square, 1e400, does not. In the next two rows
    // the typed number is already too large, so the root fails as well.
    QTest::newRow("square too big") << "1e200" << kSquare << none << none << minical::kNumberTooLarge;
    QTest::newRow("typed too big") << "1e999" << kSquare << none << none << minical::kNumberTooLarge;
    QTest::newRow("root of too big") << "1e999" << kRoot << none << none << minical::kNumberTooLarge;
}

void MinicalTest::operation()
{
    QFETCH(QString, typed);
    QFETCH(QString, operation);
    QFETCH(QString, square);
    QFETCH(QString, root);
    QFETCH(QString, message);

    type(typed);
    press(operation == kSquare ? w->Command1 : w->Command2);

    QCOMPARE(shown(w->Text2), square);
    QCOMPARE(shown(w->Text3), root);
    QCOMPARE(shown(w->Text4), message);
    // An operation leaves the number as typed, blanks and comma included.
    QCOMPARE(w->Text1->text(), typed);
    // Only this message is checked for sending the focus back to Text1; after a negative root it
    // stays on the button, as negativeRootThenSquare() checks.
    if (message == minical::kEnterNumber)
        QCOMPARE(QApplication::focusWidget(), w->Text1);
}

void MinicalTest::squareThenRootKeepsBoth()
{
    type("3");
    press(w->Command1);
    QCOMPARE(shown(w->Text2), QStringLiteral(" 9"));
    QVERIFY(!w->Text3->isVisible());
    press(w->Command2);
    QCOMPARE(shown(w->Text3), QStringLiteral(" 1.73205080756888"));
    // The root appears beside the square and does not replace it.
    QCOMPARE(shown(w->Text2), QStringLiteral(" 9"));

    // A new number replaces only the result asked for.
    type("16");
    press(w->Command2);
    QCOMPARE(shown(w->Text3), QStringLiteral(" 4"));
    QCOMPARE(shown(w->Text2), QStringLiteral(" 9"));
}

void MinicalTest::negativeRootThenSquare()
{
    type("-4");
    press(w->Command2);
    QCOMPARE(shown(w->Text4), minical::kNegativeNumber);
    // The focus is not moved back to Text1.
    QCOMPARE(QApplication::focusWidget(), w->Command2);
    press(w->Command1);
    QCOMPARE(shown(w->Text2), QStringLiteral(" 16"));
    // The successful square takes the message away, though the message came from the other button.
    QVERIFY(!w->Text4->isVisible());
    QVERIFY(!w->Text3->isVisible());
}

// A failed operation leaves the earlier results as they were.
void MinicalTest::failedOperationKeepsResult_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("root");  // Text3 after "Racine carrée"

    QTest::newRow("empty") << "" << minical::kEnterNumber << " 3";
    // The one row whose root succeeds: the square of 1e200 overflows, but its root is 1E+100.
    QTest::newRow("square too big") << "1e200" << minical::kNumberTooLarge << " 1E+100";
    QTest::newRow("typed too big") << "1e999" << minical::kNumberTooLarge << " 3";
    // The square of -5 succeeds, so no message is expected after the first press; the root then
    // fails and leaves the 3.
    QTest::newRow("negative root") << "-5" << QString() << " 3";
}

void MinicalTest::failedOperationKeepsResult()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, root);

    // Fills both results first, 81 and 3, so that there is something a failed operation could
    // wrongly change.
    type("9");
    press(w->Command1);
    press(w->Command2);
    type(typed);
    press(w->Command1);
    QCOMPARE(shown(w->Text4), message);
    // No message means that the square of -5 succeeded and replaced the 81.
    if (message.isEmpty())
        QCOMPARE(shown(w->Text2), QStringLiteral(" 25"));
    else
        QCOMPARE(shown(w->Text2), QStringLiteral(" 81"));
    press(w->Command2);
    QCOMPARE(shown(w->Text3), root);
    // A root still at 3 means that the second press failed as well, so its message must be on
    // view.
    if (root == " 3")
        QVERIFY(w->Text4->isVisible());
}

void MinicalTest::messageStaysUntilNextSuccess()
{
    type("");
    press(w->Command1);
    QCOMPARE(shown(w->Text4), minical::kEnterNumber);
    type("-1");
    press(w->Command2);
    QCOMPARE(shown(w->Text4), minical::kNegativeNumber);
    type("4");
    // Typing a new number does not remove the message; the successful root below does.
    QCOMPARE(shown(w->Text4), minical::kNegativeNumber);
    press(w->Command2);
    QVERIFY(!w->Text4->isVisible());
    QCOMPARE(shown(w->Text3), QStringLiteral(" 2"));
}

void MinicalTest::clearAfterOperations()
{
    // The square of -4 succeeds and its root fails, which puts a result and a message on view
    // together.
    type("-4");
    press(w->Command1);
    press(w->Command2);
    QVERIFY(w->Text2->isVisible());
    QVERIFY(w->Text4->isVisible());
    // A successful root hides the message, so that clearing is tried on a hidden box that still
    // holds text.
    type("17");
    press(w->Command2);
    QVERIFY(w->Text3->isVisible());
    // Text4 keeps its last text while hidden; Effacer empties it too.
    QCOMPARE(w->Text4->text(), minical::kNegativeNumber);

    press(w->Command3);
    for (QLineEdit* box : {w->Text1, w->Text2, w->Text3, w->Text4})
        QVERIFY(box->text().isEmpty());
    QVERIFY(w->Text1->isVisible());
    QVERIFY(!w->Text2->isVisible());
    QVERIFY(!w->Text3->isVisible());
    QVERIFY(!w->Text4->isVisible());
    QCOMPARE(QApplication::focusWidget(), w->Text1);

    // Next to "Effacer", an empty Text1 asks for a number again.
    press(w->Command1);
    QCOMPARE(shown(w->Text4), minical::kEnterNumber);
    QVERIFY(!w->Text2->isVisible());
}

void MinicalTest::activationGivesText1TheFocus()
{
    type("5");
    press(w->Command1);
    // The focus must be away from Text1 before the window loses activation, or the last check
    // would prove nothing.
    QCOMPARE(QApplication::focusWidget(), w->Command1);

    // A second window to take the activation away; being local, it goes when the test ends.
    QWidget exercise;
    exercise.resize(400, 300);
    exercise.show();
    exercise.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&exercise));
    QVERIFY(!w->isActiveWindow());

    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Qt alone would give the focus back to Command1, which had it last; the calculator moves it
    // to Text1.
    QCOMPARE(QApplication::focusWidget(), w->Text1);
}

// Type, Tab to "Carré", Space; Tab to "Racine carrée", Space; Tab to
// "Effacer", Space.
void MinicalTest::keyboardOnly()
{
    // Keys go to whichever widget has the focus, so a wrong Tab order shows up as a wrong result
    // or a failed comparison.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->Command1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(shown(w->Text2), QStringLiteral(" 36"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // One Tab leads from button to button, although Text2 has become visible in the meantime.
    QCOMPARE(QApplication::focusWidget(), w->Command2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(shown(w->Text3), QStringLiteral(" 2.44948974278318"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->Command3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(w->Text1->text().isEmpty());
    QVERIFY(!w->Text2->isVisible());
    QCOMPARE(QApplication::focusWidget(), w->Text1);
}

void MinicalTest::resultIsTold_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("tabs");     // Tab presses from the number to the button: 1 "Carré", 2 "Racine carrée"
    QTest::addColumn<QString>("shown"); // the result box or the message line, as written
    QTest::addColumn<QString>("told");  // the button's description, heard once

    // The box has a leading blank and a decimal point; the spoken sentence has a comma and no
    // blank. The next row also puts back the zero before the decimals.
    QTest::newRow("square") << "5.25" << 1 << " 27.5625" << "Le carré de 5,25 est 27,5625.";
    QTest::newRow("square below one") << ",5" << 1 << " .25" << "Le carré de 0,5 est 0,25.";
    // To fifteen digits the root is 1.41421356237310; the final zero is dropped, which leaves
    // thirteen decimals.
    QTest::newRow("root") << "2" << 2 << " 1.4142135623731"
                          << "La racine carrée de 2 est 1,4142135623731.";
    QTest::newRow("root below one") << "0.25" << 2 << " .5" << "La racine carrée de 0,25 est 0,5.";
    // A message is told word for word as it is shown, without a sentence around it.
    QTest::newRow("root of a negative") << "-4" << 2 << minical::kNegativeNumber
                                        << minical::kNegativeNumber;
    QTest::newRow("square too large") << "1e200" << 1 << minical::kNumberTooLarge
                                      << minical::kNumberTooLarge;
}

// Typed, Tab to the button, Space: the focus stays on the button (Space again, or Shift+Tab back
// to the number) and what it gave is heard at once, its numbers as a French voice reads them,
// while the boxes show them as written.
void MinicalTest::resultIsTold()
{
    QFETCH(QString, typed);
    QFETCH(int, tabs);
    // This local name hides the function shown() for the rest of the test, so the box's text is
    // read directly below.
    QFETCH(QString, shown);
    QFETCH(QString, told);

    QTest::keyClicks(QApplication::focusWidget(), typed);
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QPushButton* pressed = tabs == 1 ? w->Command1 : w->Command2;
    QCOMPARE(QApplication::focusWidget(), pressed);

    // Emptied just before the press, so that events from typing and moving the focus are not
    // counted.
    heard().clear();
    QTest::keyClick(pressed, Qt::Key_Space);

    // A visible message takes precedence; otherwise the number of Tabs tells which result box was
    // filled. The window is fresh for each row, so no older message can mislead this choice.
    QLineEdit* box = w->Text4->isVisible() ? w->Text4 : tabs == 1 ? w->Text2 : w->Text3;
    QCOMPARE(box->text(), shown);
    QCOMPARE(QApplication::focusWidget(), pressed);
    const QString event = QStringLiteral("description %1: %2").arg(pressed->text(), told);
    // Comparing with a list of one entry also checks that the description was not told twice.
    QCOMPARE(heard().filter(QStringLiteral("description")), QStringList{event});
    if (box != w->Text4) // reached by Tab, the result box says it in the same words
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description), told);

    // "Effacer" leaves nothing of it to be read.
    w->Command3->click();
    // The description must be gone from the button, not only the text from the boxes.
    QVERIFY(QAccessible::queryAccessibleInterface(pressed)->text(QAccessible::Description).isEmpty());
}

// The same number squared twice is told twice: a press always says what it gave.
void MinicalTest::sameResultIsToldAgain()
{
    type("3");
    // The focus is set directly, without a press, so that the two Spaces below are the only
    // operations.
    w->Command1->setFocus();
    heard().clear();
    QTest::keyClick(w->Command1, Qt::Key_Space);
    QTest::keyClick(w->Command1, Qt::Key_Space);
    const QString once = QStringLiteral("description Carré: Le carré de 3 est 9.");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(heard().filter(QStringLiteral("description")), (QStringList{once, once}));
}

void MinicalTest::oneWindowRaisedWithTextsKept()
{
    type("5");
    press(w->Command1);
    press(w->Command2);
    // Puts the focus away from Text1, so that its return there below is the work of
    // showCalculator().
    QCOMPARE(QApplication::focusWidget(), w->Command2);

    QPointer<minical> first = w;
    QCOMPARE(minical::showCalculator(), w);
    QCOMPARE(minical::showCalculator(), w);
    // A QPointer becomes null when its object is deleted, so this tells the same window from a new
    // one that happens to have the same address.
    QVERIFY(first);
    QCOMPARE(QApplication::focusWidget(), w->Text1);
    // Counts the top-level windows of the class, which would also find a second calculator that
    // showCalculator() did not return.
    int calculators = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        calculators += qobject_cast<minical*>(window) != nullptr;
    QCOMPARE(calculators, 1);

    QCOMPARE(w->Text1->text(), QStringLiteral("5"));
    QCOMPARE(shown(w->Text2), QStringLiteral(" 25"));
    QCOMPARE(shown(w->Text3), QStringLiteral(" 2.23606797749979"));
}

void MinicalTest::rebuiltAfterClose()
{
    // Squaring -3 gives a result and its root a message, so the reopened window has old texts of
    // both kinds to be free of.
    type("-3");
    press(w->Command1);
    press(w->Command2);
    QPointer<minical> first = w;

    // The pupil's close box.
    QVERIFY(w->close());
    // The closed calculator is forgotten at once, before its deletion is carried out by the next
    // line.
    QVERIFY(!minical::openCalculator());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);

    w = open();
    QVERIFY(w->isVisible());
    for (QLineEdit* box : {w->Text1, w->Text2, w->Text3, w->Text4})
        QVERIFY(box->text().isEmpty());
    QVERIFY(!w->Text2->isVisible());
    QVERIFY(!w->Text3->isVisible());
    QVERIFY(!w->Text4->isVisible());
    QCOMPARE(QApplication::focusWidget(), w->Text1);

    // Closed and asked for again before the old window is gone.
    QVERIFY(w->close());
    minical* again = minical::showCalculator();
    // The old window still waits for its deletion here, so its address cannot have been reused and
    // different pointers mean different windows.
    QVERIFY(again != w);
    QVERIFY(again->Text1->text().isEmpty());
    // The helpers and later checks must not use the closed window, which is about to be deleted.
    w = again;
}

// Opened from an exercise's button, it stays when the exercise closes.
void MinicalTest::outlivesTheExercise()
{
    // Closes the calculator that init() opened, so that the one tested here is created by the
    // exercise's button.
    cleanup();
    // Made with new because the test deletes it itself, before the final checks on the calculator.
    auto* exercise = new QWidget;
    auto* command = new QPushButton(QStringLiteral("MINICALCULATRICE"), exercise);
    connect(command, &QPushButton::clicked, [] { minical::showCalculator(); });
    exercise->showMaximized();
    exercise->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(exercise));

    QTest::mouseClick(command, Qt::LeftButton);
    // The click runs showCalculator() before it returns, so the calculator can be asked for at
    // once.
    w = minical::openCalculator();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(w->isVisible());
    type("8");
    press(w->Command1);

    exercise->close();
    delete exercise;
    // Lets the events left by the closing be handled, so that a delayed effect on the calculator
    // would show in the checks below.
    QCoreApplication::processEvents();
    QCOMPARE(minical::openCalculator(), w);
    QVERIFY(w->isVisible());
    QCOMPARE(shown(w->Text2), QStringLiteral(" 64"));
}

// Supplies main() with the application object that widgets need, then runs the tests. The moc file
// included after it is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(MinicalTest)
#include "minical_test.moc"
