// SPDX-License-Identifier: GPL-3.0-or-later
// The controls every window is made of: what each window chooses of its text boxes (the "?"
// selected on focus, the whole text on Tab, a font set smaller to fit, centred rows), how a box
// shows the text it keeps, and the figure factory with its test hook.
#include "app_setup.h"
#include "figure_factory.h"
#include "ge0ctl.h"
#include "gp0ctl.h"
#include "text_box.h"
#include "test_fonts.h"
#include "twips.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace {
// A plane component as a test would put in its place, without a design size of its own.
class SubstitutePlane : public GP0Ctl {
    Q_OBJECT
public:
    using GP0Ctl::GP0Ctl;
};
} // namespace

// What a window chooses of its boxes' selection on focus.
enum Choice { Default, NoBlank, NoTabSelection, Neither };
Q_DECLARE_METATYPE(Choice)

class FormControlsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PYTHA_REQUIRE_COURSE_FONTS();
        setUpApplication(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    }
    void cleanup()
    {
        setFigureMaker(FigureKind::Plane, {});
        setFigureMaker(FigureKind::Space, {});
    }

    // Which text gets the focus selected, by Tab and by a click, under each window's choice.
    void focusSelection_data()
    {
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("byTab");
        QTest::addColumn<QString>("byClick");
        QTest::newRow("other exercises: blank") << Default << "?" << "?" << "?";
        QTest::newRow("other exercises: typed") << Default << "12" << "12" << "";
        QTest::newRow("construction exercises: blank") << NoTabSelection << "?" << "?" << "?";
        QTest::newRow("construction exercises: typed") << NoTabSelection << "12" << "" << "";
        QTest::newRow("no blank selection: blank") << NoBlank << "?" << "?" << "";
        QTest::newRow("lessons: blank") << Neither << "?" << "" << "";
        QTest::newRow("lessons: typed") << Neither << "12" << "" << "";
    }
    void focusSelection()
    {
        QFETCH(Choice, choice);
        QFETCH(QString, text);
        QFETCH(QString, byTab);
        QFETCH(QString, byClick);
        QWidget window;
        auto *before = new TextBox("Text1(0)", TextBox::Lines::One, &window);
        auto *box = new TextBox("Text1(1)", TextBox::Lines::One, &window);
        before->setGeometry(0, 0, 40, 20);
        box->setGeometry(50, 0, 60, 20);
        box->setSelectsBlank(choice == Default || choice == NoTabSelection);
        box->setSelectsAllOnTab(choice == Default || choice == NoBlank);
        box->setText(text);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->textCursor().selectedText(), byTab);
        before->setFocus();
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(2, 10));
        QCOMPARE(box->textCursor().selectedText(), byClick);
        QCOMPARE(box->text(), text);
    }

    // The box keeps its text to the letter; the screen shows "\r\n" and "\r" as line breaks, no
    // final one, and a one-line box's breaks as blanks.
    void keptAndShown_data()
    {
        QTest::addColumn<bool>("oneLine");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("final break") << false << "BC\r\n" << "BC";
        QTest::newRow("only one final break hides") << false << "x\r\n\r\n" << "x\n";
        QTest::newRow("lone carriage return") << false << "a\rb" << "a\nb";
        QTest::newRow("one line: breaks as blanks") << true << "BC\r\nBA\r\n" << "BC BA";
        QTest::newRow("blanks kept") << true << "  =" << "  =";
    }
    void keptAndShown()
    {
        QFETCH(bool, oneLine);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        TextBox box("Text1", oneLine ? TextBox::Lines::One : TextBox::Lines::Several);
        box.setText(text);
        QCOMPARE(box.text(), text);
        QCOMPARE(box.toPlainText(), shown);
    }

    // A window that does not want its boxes fitted keeps the font it gives them, whatever they
    // hold; one that does gets them smaller only while the text would be cut.
    void fontStaysUnlessFitted()
    {
        TextBox box("Text4(9)", TextBox::Lines::One);
        box.setShrinksToFit(false);
        QFont big = box.font();
        big.setPointSizeF(12);
        box.setFont(big);
        box.resize(40, 20);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setText("Ce texte est bien trop long pour sa case");
        QCOMPARE(box.font().pointSizeF(), 12.0);
        QVERIFY(!box.textFits());
        box.setDesignFont(big);
        box.setShrinksToFit(true);
        QVERIFY(box.font().pointSizeF() < 12.0);
        box.setShrinksToFit(false);
        QCOMPARE(box.font().pointSizeF(), 12.0);
    }

    // A centred box shows its row in the middle, a one-line box as well as one of several lines.
    void centredRows_data()
    {
        QTest::addColumn<bool>("oneLine");
        QTest::newRow("one line") << true;
        QTest::newRow("several lines") << false;
    }
    void centredRows()
    {
        QFETCH(bool, oneLine);
        TextBox box("Text3(6)", oneLine ? TextBox::Lines::One : TextBox::Lines::Several);
        box.setCentred(true);
        box.setText("BC²");
        box.resize(120, 40);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        PYTHA_VERIFY_FONT(box.font());
        const int textWidth = box.fontMetrics().horizontalAdvance("BC²");
        QTextCursor start(box.document());
        const int left = box.cursorRect(start).left();
        QVERIFY2(qAbs(left - (120 - textWidth) / 2) <= 2, qPrintable(QString::number(left)));
    }

    // The factory names the component and tells a plane one its design size.
    void planeFigureFromItsText()
    {
        const TwipsRect design{5760, 0, 3732, 2532};
        std::unique_ptr<FigureControl> figure(makePlaneFigure("ex11", "GP0Ctl1", design));
        auto *plane = qobject_cast<GP0Ctl *>(figure.get());
        QVERIFY(plane);
        QCOMPARE(plane->objectName(), QString("GP0Ctl1"));
        QCOMPARE(plane->designSize(), twipsToPixels(TwipsSize{3732, 2532}, screenDpi()));
        QVERIFY(!figureText("ex11").isEmpty());
        QVERIFY(figureText("no such figure").isEmpty());
    }

    // The test hook replaces the component of its own kind only, gets the figure text, and an
    // empty maker brings the real component back.
    void makerReplacesItsKindOnly()
    {
        QByteArray seen;
        setFigureMaker(FigureKind::Plane, [&seen](const QByteArray &text, QWidget *parent) {
            seen = text;
            return new SubstitutePlane(text, parent);
        });
        std::unique_ptr<FigureControl> plane(makePlaneFigure("ex34", "GP0Ctl1", {0, 0, 1440, 1440}));
        QVERIFY(qobject_cast<SubstitutePlane *>(plane.get()));
        QCOMPARE(seen, figureText("ex34"));
        QCOMPARE(qobject_cast<GP0Ctl *>(plane.get())->designSize(), twipsToPixels(TwipsSize{1440, 1440}, screenDpi()));
        std::unique_ptr<FigureControl> space(makeSpaceFigure("ex33", "GE0Ctl1"));
        QVERIFY(qobject_cast<GE0Ctl *>(space.get()));
        QCOMPARE(space->objectName(), QString("GE0Ctl1"));
        setFigureMaker(FigureKind::Plane, {});
        std::unique_ptr<FigureControl> real(makePlaneFigure("ex34", "GP0Ctl1", {0, 0, 1440, 1440}));
        QVERIFY(!qobject_cast<SubstitutePlane *>(real.get()));
    }
};

QTEST_MAIN(FormControlsTest)
#include "form_controls_test.moc"
