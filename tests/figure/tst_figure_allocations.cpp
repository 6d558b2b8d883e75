// SPDX-License-Identifier: GPL-3.0-or-later
// The drag step and SetFreeReal re-evaluate the figure without allocating memory: this test counts
// the calls of the global operator new while the pupil drags and the lesson animates.
#include "figure_files.h"
#include "figure_test_helpers.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

void *operator new(std::size_t size)
{
    ++allocations;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

using namespace figure_test;

class TestFigureAllocations : public QObject {
    Q_OBJECT
private slots:
    void dragSteps_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("point");
        QTest::newRow("pyth2") << "pyth2" << "B";
        QTest::newRow("pyth3") << "pyth3" << "C";
        QTest::newRow("rpyt1") << "rpyt1" << "E";
        QTest::newRow("ex31") << "ex31" << "A";
    }
    void dragSteps()
    {
        QFETCH(QString, form);
        QFETCH(QString, point);
        Figure f(readFigureFile(form.toStdString()));
        const int index = f.find(point.toStdString());
        QVERIFY(f.moveFreePoint(index, {0.25, 0.5}).moved); // first move: the moved name is stored
        const long before = allocations.load();
        for (int step = 1; step <= 200; ++step)
            QVERIFY(f.moveFreePoint(index, {0.25 + 0.01 * step, 0.5 - 0.02 * step}).moved);
        QCOMPARE(allocations.load() - before, 0L);
    }

    void animation()
    {
        Figure f(readFigureFile("pyth3"));
        const long before = allocations.load();
        for (double a = 0; a <= 90; a += 1)
            QVERIFY(f.setFreeReal(a, "a"));
        for (double k = 0; k <= 1.05; k += 0.05)
            QVERIFY(f.setFreeReal(k, "k3"));
        QCOMPARE(allocations.load() - before, 0L);
    }
};

QTEST_APPLESS_MAIN(TestFigureAllocations)
#include "tst_figure_allocations.moc"
