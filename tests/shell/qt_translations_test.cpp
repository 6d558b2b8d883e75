// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own words in French after the program's start-up, whatever the desktop's language: the
// context menus of a text box, of a lesson text and of its scroll bar, as a pupil opens them with
// a right-click.
#include "app_setup.h"
#include "qt_translations.h"
#include "rich_text_pane.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {
// The entries of the menu a right-click at `at` opens on `widget`, as they read on screen: without
// the mnemonic's "&" nor the shortcut shown after a tab (Qt's French catalogue marks "Cop&ier").
// Separators are left out; the menu is closed again. Empty when no menu opened.
QStringList contextMenuEntries(QWidget *widget, QPoint at)
{
    QStringList entries;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            seen = true;
            for (QAction *action : menu->actions())
                if (!action->isSeparator())
                    entries << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    (void)QTest::qWaitFor([&] { return seen; }, 5000);
    return entries;
}
} // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // An English desktop: the course's menus must not follow it.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        setUpApplication(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    }

    void catalogueComesFromQtsTranslationsFolder()
    {
        const auto translators = [] {
            return QCoreApplication::instance()->findChildren<QTranslator *>(
                QString(), Qt::FindDirectChildrenOnly).size();
        };
        QCOMPARE(translators(), 1); // installed by the start-up
        const QString file = installQtTranslations(*QCoreApplication::instance());
        QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("qtbase_fr.qm"));
#ifdef Q_OS_WIN
        // On Windows the catalogue ships beside the program (a static Qt's own path names the
        // machine it was built on).
        QCOMPARE(QFileInfo(file).absolutePath(), QDir(QCoreApplication::applicationDirPath() + "/translations").absolutePath());
#else
        QCOMPARE(QFileInfo(file).absolutePath(),
                 QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).absolutePath());
#endif
        // Once per application however often the start-up runs.
        installQtTranslations(*QCoreApplication::instance());
        QCOMPARE(translators(), 1);
    }

    void contextMenusReadFrench_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("text box") << "text box"
            << QStringList{"Copier", "Tout sélectionner", "Coller"}
            << QStringList{"Copy", "Select All", "Paste"};
        QTest::newRow("lesson text") << "lesson text"
            << QStringList{"Copier", "Tout sélectionner"}
            << QStringList{"Copy", "Select All"};
        QTest::newRow("lesson text's scroll bar") << "scroll bar"
            << QStringList{"Défiler jusqu'ici", "Haut", "Page suivante"}
            << QStringList{"Scroll here", "Top", "Page down"};
    }
    void contextMenusReadFrench()
    {
        QFETCH(QString, widget);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);

        QWidget window;
        window.resize(400, 300);
        QLineEdit box(&window);
        box.setText(QStringLiteral("3,5"));
        box.setGeometry(10, 10, 200, 24);
        RichTextPane pane(QStringLiteral("pythagore1.rtf"), &window);
        pane.setGeometry(10, 50, 300, 120);
        pane.setPlainText(QStringLiteral("Dans un triangle rectangle…\n").repeated(60));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QStringList entries;
        if (widget == QLatin1String("text box")) {
            entries = contextMenuEntries(&box, QPoint(20, 10));
        } else if (widget == QLatin1String("lesson text")) {
            entries = contextMenuEntries(pane.viewport(), QPoint(20, 20));
        } else {
            QScrollBar *bar = pane.verticalScrollBar();
            QVERIFY(bar->isVisible());
            entries = contextMenuEntries(bar, QPoint(bar->width() / 2, bar->height() / 2));
        }
        QVERIFY(!entries.isEmpty());
        for (const QString &entry : present)
            QVERIFY2(entries.contains(entry), qPrintable(entries.join(QStringLiteral(" | "))));
        for (const QString &entry : absent)
            QVERIFY2(!entries.contains(entry), qPrintable(entries.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
