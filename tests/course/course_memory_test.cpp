// SPDX-License-Identifier: GPL-3.0-or-later
// Memory of the whole course, in one run of the program as main() sets it up:
// - the peak memory of the process after every form has been opened once (shown and painted), at
//   most 120 MB (a Release build; sanitizers multiply memory and are not measured);
// - opening and closing every form twenty times keeps memory flat: after a first round that fills
//   the caches (fonts, glyphs), the heap in use (the bounded pixmap cache emptied) grows by less
//   than 96 kB (under 300 bytes an opening) over the nineteen other rounds, and the number of widgets and of top-level
//   windows is the same after the twentieth round as after the first.
// In a sanitizer build the test runs with LeakSanitizer on, so anything still unreachable at exit
// fails it.
#include "app_setup.h"
#include "calculator/minical.h"
#include "course_form.h"
#include "course_forms.h"
#include "figure_control.h"
#include "form_registry.h"
#include "form_values.h"
#include "sommaire.h"
#include "twips.h"

#include <QApplication>
#include <QFile>
#include <QPixmapCache>
#include <QtTest>

#include <cstddef>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define PYTHA_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PYTHA_UNDER_ASAN 1
#endif
#endif
#ifdef PYTHA_UNDER_ASAN
// From the sanitizer's allocator (its header is not installed with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes the program holds on its heap right now, the pixmap cache aside: the style keeps
// pictures of buttons and boxes there, keyed by palette, and a window that sets its own palette
// (the calculator's grey) gets new keys at each opening. That cache is bounded
// (QPixmapCache::cacheLimit(), 10 MB), so it is emptied before each measure instead of counted.
qint64 heapInUse()
{
    QPixmapCache::clear();
#ifdef PYTHA_UNDER_ASAN
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

// A line of /proc/self/status ("VmHWM", "VmRSS") in kB.
qint64 statusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong();
    return -1;
}

void letClosedWindowsGo()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Every form of the program, in the order of the menu, then the two windows beside them.
QStringList everyForm()
{
    QStringList forms{kTableOfContents};
    for (const sommaire::MenuItem &item : sommaire::menuItems())
        forms << QString::fromUtf8(item.form);
    forms << "apytha";
    return forms;
}

// Opens the window, waits until it is painted, then closes it (and the calculator beside).
bool openPaintAndClose(const QString &name)
{
    QWidget *window = nullptr;
    if (name == "minical")
        window = minical::showCalculator();
    else
        window = openForm(name);
    if (!window || !QTest::qWaitForWindowExposed(window))
        return false;
    QCoreApplication::processEvents();
    window->close();
    letClosedWindowsGo();
    if (name == kTableOfContents)
        showTableOfContents(); // as a lesson's Unload does, so that the next window has it behind
    letClosedWindowsGo();
    return true;
}

int widgetCount() { return int(QApplication::allWidgets().size()); }

} // namespace

class CourseMemoryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tableOfContentsKeepsNoStretchedCopy();
    void peakMemoryAfterEveryFormOnce();
    void memoryStaysFlatOverTwentyOpenings();
    void cleanupTestCase();
};
void CourseMemoryTest::initTestCase()
{
    setUpApplication(*qApp);
    registerCourseForms();
    FigureControl::setMessageHook([](FigureControl *, const QString &, const QString &, const QString &) {});
    showTableOfContents();
    QVERIFY(QTest::qWaitForWindowExposed(openedForm(kTableOfContents)));
}

// The table of contents keeps its picture and stretches it as it paints: opening and painting it
// costs the heap its window's backing store and the picture, not also a copy of the picture at
// the size of the screen.
void CourseMemoryTest::tableOfContentsKeepsNoStretchedCopy()
{
    openedForm(kTableOfContents)->close(); // opened and painted once by initTestCase: caches are full
    letClosedWindowsGo();
    QVERIFY(!openedForm(kTableOfContents));
    const qint64 before = heapInUse();
    showTableOfContents();
    QWidget *toc = openedForm(kTableOfContents);
    QVERIFY(toc && QTest::qWaitForWindowExposed(toc));
    toc->repaint();
    QCoreApplication::processEvents();
    const qint64 grown = heapInUse() - before;
    const qint64 backingStore = qint64(toc->width()) * toc->height() * 4;
    const qint64 picture = 800 * 600 * 4;
    const qint64 stretched = qint64(screenPixels().width()) * screenPixels().height() * 4;
    qInfo("table of contents: heap +%.2f MB (backing store %.2f MB, picture %.2f MB)", grown / 1048576.0,
          backingStore / 1048576.0, picture / 1048576.0);
    QVERIFY2(grown < backingStore + picture + stretched / 2, qPrintable(QString::number(grown)));
}

void CourseMemoryTest::peakMemoryAfterEveryFormOnce()
{
    const QStringList forms = everyForm() << "minical";
    for (const QString &form : forms)
        QVERIFY2(openPaintAndClose(form), qPrintable(form));
    const qint64 peakKb = statusKb("VmHWM");
    qInfo("peak memory after every form once: %.1f MB (VmHWM %lld kB, VmRSS %lld kB)", peakKb / 1024.0, peakKb,
          statusKb("VmRSS"));
#ifndef PYTHA_UNDER_ASAN
    QVERIFY2(peakKb > 0 && peakKb <= 120 * 1024, qPrintable(QString::number(peakKb)));
#endif
}

void CourseMemoryTest::memoryStaysFlatOverTwentyOpenings()
{
    const QStringList forms = everyForm() << "minical";
    const auto round = [&] {
        for (const QString &form : forms)
            if (!openPaintAndClose(form))
                return false;
        clearAllFormValues(); // ex34 counts its openings: each round is a first run again
        return true;
    };
    QVERIFY(round()); // fills the caches
    letClosedWindowsGo();
    const qint64 heapAfterFirst = heapInUse();
    const int widgetsAfterFirst = widgetCount();
    const qsizetype windowsAfterFirst = QApplication::topLevelWidgets().size();
    qint64 heapAfterTenth = 0;
    for (int n = 2; n <= 20; ++n) {
        QVERIFY2(round(), qPrintable(QString::number(n)));
        if (n == 10)
            heapAfterTenth = heapInUse();
    }
    letClosedWindowsGo();
    const qint64 heapAfterLast = heapInUse();
    qInfo("heap in use after round 1: %lld bytes, after 10: %lld, after 20: %lld (%+lld over 19 rounds of %d "
          "windows); widgets %d -> %d",
          heapAfterFirst, heapAfterTenth, heapAfterLast, heapAfterLast - heapAfterFirst, int(forms.size()),
          widgetsAfterFirst, widgetCount());
    QCOMPARE(widgetCount(), widgetsAfterFirst);
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsAfterFirst);
    // 19 rounds of every window: a leak of even one small object per opening would show here.
    const qint64 growth = heapAfterLast - heapAfterFirst;
    QVERIFY2(growth < 96 * 1024, qPrintable(QString("heap grew by %1 bytes").arg(growth)));
    // and the second half of the rounds does not grow either
    QVERIFY2(heapAfterLast - heapAfterTenth < 48 * 1024,
             qPrintable(QString("heap grew by %1 bytes from round 10").arg(heapAfterLast - heapAfterTenth)));
}

void CourseMemoryTest::cleanupTestCase()
{
    if (minical *calculator = minical::openCalculator())
        calculator->close();
    resetFormRegistry();
    letClosedWindowsGo();
}

QTEST_MAIN(CourseMemoryTest)
#include "course_memory_test.moc"
