// SPDX-License-Identifier: GPL-3.0-or-later
// The four lesson texts as the pupil sees them in their own windows, at the pane's designed size
// on an 800 x 600 screen: what the pupil has to do comes first and shows without scrolling, and
// the whole text is no longer than one and a half panes.
#include "lesson_test_support.h"
#include "pyth3.h"
#include "rich_text_pane.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

class LessonPanesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(QStringLiteral(PYTHA_SOURCE_DIR "/resources/lessons"))); }
    void init() { freshRun(); }
    void cleanup()
    {
        if (CourseForm *form = openedForm(m_form))
            form->close();
        settle();
    }

    void taskFirstAndShort_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("file");
        // The end of what the pupil has to do: it must show in the pane without scrolling.
        QTest::addColumn<QString>("taskEnd");
        QTest::newRow("pyth1") << "pyth1" << "pythagore1.rtf" << "jusqu'à remplir le tableau.";
        QTest::newRow("pyth2") << "pyth2" << "pythagore2.rtf" << "quelle que soit la forme du triangle.";
        QTest::newRow("pyth3") << "pyth3" << "pythagore3.rtf" << "tu passes à l'énoncé du théorème.";
        QTest::newRow("rpyth2") << "rpyth2" << "rpythagore2.rtf" << "le triangle ABC est rectangle en A.";
    }
    void taskFirstAndShort()
    {
        QFETCH(QString, form);
        QFETCH(QString, file);
        QFETCH(QString, taskEnd);
        m_form = form;
        CourseForm *window = openLesson<CourseForm>(form);
        QVERIFY(window);
        auto *pane = window->findChild<RichTextPane *>(QStringLiteral("RichTextBox1"));
        QVERIFY(pane);
        QCOMPARE(pane->fileName(), file);
        QCOMPARE(pane->status(), RichTextPane::Status::Loaded);
        QCoreApplication::processEvents();

        QTextDocument *text = pane->document();
        const int seen = pane->viewport()->height();
        const QTextBlock task = text->find(taskEnd).block();
        QVERIFY2(task.isValid(), qPrintable(taskEnd));
        const QRectF taskPlace = text->documentLayout()->blockBoundingRect(task);
        QCOMPARE(pane->verticalScrollBar()->value(), 0);
        QVERIFY2(taskPlace.bottom() <= seen,
                 qPrintable(QStringLiteral("the task ends at %1 px in a pane of %2 px").arg(taskPlace.bottom()).arg(seen)));
        const qreal whole = text->documentLayout()->documentSize().height();
        QVERIFY2(whole <= 1.5 * seen, qPrintable(QStringLiteral("%1 px of text, %2 panes of %3 px")
                                                     .arg(whole).arg(whole / seen, 0, 'f', 2).arg(seen)));
    }

    // The proof names its squares, rectangles and triangles only by points that the figure shows
    // with their names.
    void proofNamesShownPoints()
    {
        m_form = QStringLiteral("pyth3");
        auto *window = openLesson<pyth3>(m_form);
        QVERIFY(window);
        GP0Ctl *figure = plane(window->GP0Ctl2);
        QVERIFY(figure);
        const QString text = window->findChild<RichTextPane *>(QStringLiteral("RichTextBox1"))->toPlainText();
        // Capitals that do not begin a word: "CDEA", "[AB]", "(AH)", "A glisse".
        const QRegularExpression names(QStringLiteral("(?<![[:alpha:]])[A-Z]+(?![[:lower:]])"));
        QSet<QChar> named;
        for (const QRegularExpressionMatch &m : names.globalMatch(text))
            for (QChar letter : m.captured())
                named.insert(letter);
        QVERIFY(named.contains('A') && named.contains('H'));
        for (QChar letter : std::as_const(named)) {
            const QByteArray name = QString(letter).toLatin1();
            QVERIFY2(figure->figure().find(name.constData()) >= 0, name.constData());
            const pytha::figure::Appearance &look = appearanceOf(figure, name.constData());
            QVERIFY2(!look.hidden && !look.nameHidden, qPrintable(QStringLiteral("%1 is not shown").arg(letter)));
        }
    }

private:
    QString m_form;
};

QTEST_MAIN(LessonPanesTest)
#include "lesson_panes_test.moc"
