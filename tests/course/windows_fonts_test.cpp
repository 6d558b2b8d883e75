// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows program's fonts, drawn by Windows' own font engine (run with the "windows" platform
// plugin, the program's folder holding fonts/ as the installed one does): each family the program
// ships is the one used when asked for, and the lesson "Enoncé", opened from the table of contents'
// menu as a pupil opens it, draws its lesson text in Liberation Sans (for Arial, unless the machine
// has Arial itself), its text boxes in Liberation Sans or its narrow cut, its menus in DejaVu Sans.
#include "app_setup.h"
#include "course_form.h"
#include "course_forms.h"
#include "form_registry.h"
#include "platform.h"
#include "rich_text_pane.h"
#include "text_box.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QtTest>

class WindowsFontsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            QSKIP("needs the windows platform plugin");
        setUpApplication(*qobject_cast<QApplication *>(QCoreApplication::instance()));
        registerCourseForms();
    }

    void shippedFamilyIsUsed_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Liberation Sans") << "Liberation Sans" << false;
        QTest::newRow("Liberation Sans bold") << "Liberation Sans" << true;
        QTest::newRow("Liberation Sans Narrow") << "Liberation Sans Narrow" << false;
        QTest::newRow("DejaVu Sans") << "DejaVu Sans" << false;
    }

    void shippedFamilyIsUsed()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QVERIFY(platform::shippedFontFamilies().contains(family));
        QFont font(family, 10);
        font.setBold(bold);
        const QFontInfo used(font);
        QCOMPARE(used.family(), family);
        QCOMPARE(used.bold(), bold);
    }

    void lessonWindowUsesTheShippedFonts()
    {
        showTableOfContents();
        QWidget *toc = nullptr;
        QTRY_VERIFY((toc = openedForm(QStringLiteral("sommaire"))) && toc->isVisible());
        auto *bar = toc->findChild<QMenuBar *>();
        QVERIFY(bar);
        QCOMPARE(QFontInfo(bar->font()).family(), QStringLiteral("DejaVu Sans"));
        QAction *item = toc->findChild<QAction *>(QStringLiteral("énoncé"));
        QVERIFY(item);
        QMenu *drop = nullptr;
        for (QMenu *menu : bar->findChildren<QMenu *>())
            if (menu->actions().contains(item))
                drop = menu;
        QVERIFY(drop);
        bar->setActiveAction(drop->menuAction());
        QTRY_VERIFY(drop->isVisible());
        QTest::mouseClick(drop, Qt::LeftButton, {}, drop->actionGeometry(item).center());

        CourseForm *lesson = nullptr;
        QTRY_VERIFY((lesson = openedForm(QStringLiteral("pyth2"))) && lesson->isVisible());
        auto *pane = lesson->findChild<RichTextPane *>();
        QVERIFY(pane);
        QCOMPARE(pane->status(), RichTextPane::Status::Loaded);
        const QString lessonFamily =
            QFontDatabase::hasFamily(QStringLiteral("Arial")) ? QStringLiteral("Arial") : QStringLiteral("Liberation Sans");
        int fragments = 0;
        for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it, ++fragments)
                QCOMPARE(QFontInfo(it.fragment().charFormat().font()).family(), lessonFamily);
        QVERIFY(fragments > 0);
        const QList<TextBox *> boxes = lesson->findChildren<TextBox *>();
        for (TextBox *box : boxes)
            QVERIFY2(QFontInfo(box->font()).family().startsWith(QLatin1String("Liberation Sans")),
                     qPrintable(box->objectName() + ": " + QFontInfo(box->font()).family()));
        lesson->close();
    }
};

QTEST_MAIN(WindowsFontsTest)
#include "windows_fonts_test.moc"
