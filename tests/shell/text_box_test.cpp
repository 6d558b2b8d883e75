// SPDX-License-Identifier: GPL-3.0-or-later
// The course's text box: the greatest number of characters holds whatever way the text comes
// in (keys, "²", paste, input method), a one-line box stays one line, the text is kept exactly
// as set, and a click is signalled on a read-only box.
#include "text_box.h"

#include "app_setup.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include "test_fonts.h"
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

class TextBoxTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PYTHA_REQUIRE_COURSE_FONTS();
        setUpApplication(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    }

    void maxLengthHolds_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("paste cut to fit") << 5 << "79.210" << "79.21";
        QTest::newRow("paste of two lines keeps the first") << 6 << "12\n34" << "12";
        QTest::newRow("² counts one") << 3 << "AG²x" << "AG²";
        QTest::newRow("a character beyond the BMP counts one") << 2 << QString::fromUtf8("\xF0\x9D\x90\x80xy") << QString::fromUtf8("\xF0\x9D\x90\x80x");
        QTest::newRow("no limit") << 0 << "110.250" << "110.250";
    }
    void maxLengthHolds()
    {
        QFETCH(int, max);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        TextBox box("Text1(5)", TextBox::Lines::One);
        box.setMaxLength(max);
        box.resize(200, 20);
        box.show();
        QApplication::clipboard()->setText(pasted);
        box.setFocus();
        box.paste();
        QCOMPARE(box.text(), kept);
    }

    void fullBoxRefusesKeysButReplacesASelection()
    {
        TextBox box("Text3(9)", TextBox::Lines::One);
        box.setMaxLength(4);
        box.resize(200, 20);
        box.show();
        box.setText("?");
        box.selectAll();
        QTest::keyClicks(&box, "4.123");
        QCOMPARE(box.text(), QString("4.12"));
        QTest::keyClick(&box, Qt::Key_Home);
        QTest::keyClicks(&box, "9");
        QCOMPARE(box.text(), QString("4.12"));
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.text(), QString("4.12"));
        box.selectAll();
        QTest::keyClicks(&box, "17");
        QCOMPARE(box.text(), QString("17"));
        // An input method's commit is cut to fit as well.
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Backspace);
        QInputMethodEvent commit;
        commit.setCommitString("AG²B");
        QApplication::sendEvent(&box, &commit);
        QCOMPARE(box.text(), QString("AG²B"));
        box.setText("");
        box.setMaxLength(3);
        QApplication::sendEvent(&box, &commit);
        QCOMPARE(box.text(), QString("AG²"));
    }

    // What the pupil types into a blank replaces its "?", whether he clicks into it or tabs to it.
    void typingReplacesTheQuestionMark()
    {
        QWidget window;
        auto *first = new TextBox("Text1(3)", TextBox::Lines::One, &window);
        auto *second = new TextBox("Text1(13)", TextBox::Lines::One, &window);
        first->setGeometry(0, 0, 40, 20);
        second->setGeometry(50, 0, 40, 20);
        first->setText("?");
        second->setText("?");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(first->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
        QTest::keyClicks(first, "CA");
        QCOMPARE(first->text(), QString("CA"));
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), second);
        QTest::keyClicks(second, "AC");
        QCOMPARE(second->text(), QString("AC"));
        // Once typed into, a click places the caret as usual.
        QTest::keyClick(second, Qt::Key_Backtab);
        QTest::mouseClick(first->viewport(), Qt::LeftButton, {}, QPoint(38, 10));
        QTest::keyClick(first, Qt::Key_End);
        QTest::keyClick(first, Qt::Key_Backspace);
        QCOMPARE(first->text(), QString("C"));
    }

    void textIsKeptAsSet()
    {
        TextBox box("Text1(8)", TextBox::Lines::Several);
        const QString text = "le triangle ABC est rectangle en B. \r\n";
        box.setText(text);
        QCOMPARE(box.text(), text);
        QCOMPARE(box.toPlainText(), QString("le triangle ABC est rectangle en B. "));
    }

    void fixedBoxSignalsClicksAndTakesNoKeys()
    {
        TextBox box("Text3(4)", TextBox::Lines::One);
        box.setFixed(true);
        box.setText(" 27.04");
        box.resize(40, 25);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy clicks(&box, &TextBox::clicked);
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicks.count(), 1);
        QTest::mouseClick(box.viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(clicks.count(), 1);
        QTest::keyClicks(&box, "x");
        QCOMPARE(box.text(), QString(" 27.04"));
        QCOMPARE(box.focusPolicy(), Qt::NoFocus);
    }

    // A text that the design font would cut is set smaller, just enough; one that fits is not.
    void tooLongTextIsSetSmaller()
    {
        TextBox box("Text2(2)", TextBox::Lines::One);
        box.resize(64, 17);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setText("AG² = AB² + ");
        QVERIFY(box.textFits());
        QVERIFY(box.font().pointSizeF() < box.designFont().pointSizeF());
        QVERIFY(box.font().pointSizeF() >= TextBox::kSmallestPointSize);
        box.setText("AG");
        QCOMPARE(box.font().pointSizeF(), box.designFont().pointSizeF());
    }

    // On a larger screen the box's font is its design font magnified, whether the box fits its
    // texts or keeps its font; the smallest fitted size is magnified too.
    void fontFollowsTheScale_data()
    {
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("fitted") << true;
        QTest::newRow("kept") << false;
    }

    void fontFollowsTheScale()
    {
        QFETCH(bool, shrinks);
        TextBox box("Text1(3)", TextBox::Lines::One);
        box.setShrinksToFit(shrinks);
        box.resize(qRound(120 * 1.8), qRound(20 * 1.8));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setText("BC");
        box.setFontScale(1.8);
        QCOMPARE(box.font().pointSizeF(), box.designFont().pointSizeF() * 1.8);
        QCOMPARE(box.designFont().pointSizeF(), 9.6);
        box.setFontScale(1.0);
        QCOMPARE(box.font().pointSizeF(), 9.6);
    }

    // A kept font, magnified, gives way by a few percent at most for a text that just fits its box
    // at the design size (letters' widths do not grow exactly in proportion); a text that is cut
    // at the design size stays cut rather than set small.
    void keptFontGivesWayALittleWhenMagnified()
    {
        TextBox box("Text1(33)", TextBox::Lines::One);
        box.setShrinksToFit(false);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setText("5.12");
        PYTHA_VERIFY_FONT(box.designFont());
        const qreal designWidth = QFontMetricsF(box.designFont()).horizontalAdvance("5.12");
        const double scale = 2.4;
        box.resize(qCeil(designWidth * scale * 0.97), 50);
        box.setFontScale(scale);
        QVERIFY(box.textFits());
        QVERIFY(box.font().pointSizeF() < 9.6 * scale);
        QVERIFY(box.font().pointSizeF() >= 9.6 * scale * TextBox::kLargestMagnifiedShrink);
        box.setText("un texte bien trop long pour la case");
        QCOMPARE(box.font().pointSizeF(), 9.6 * scale);
    }
};

QTEST_MAIN(TextBoxTest)
#include "text_box_test.moc"
