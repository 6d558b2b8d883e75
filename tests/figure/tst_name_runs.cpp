// SPDX-License-Identifier: GPL-3.0-or-later
// Concatenated names split with the names a figure knows ("FBAEGCDH", "[AA1]"): the split chosen,
// and the work it takes, counted as the names asked about. Each place of the text is searched at
// most once for each count of names taken, so a run of n letters asks about at most
// n x parts x kMaxNameLength names, however many ways it could be split: a bound that holds on any
// machine, where a search that tried the splits one by one asks about astronomically more. The
// time of the long runs is measured by bench/space_bounds_bench.
#include "figure/names.h"

#include <QtTest>

#include <algorithm>
#include <set>
#include <stdexcept>

using namespace pytha::figure;

namespace {

struct TooMuchWork : std::runtime_error {
    TooMuchWork() : std::runtime_error("too many names asked about") {}
};

} // namespace

class TestNameRuns : public QObject {
    Q_OBJECT
private slots:
    void splitIsChosenWithBoundedWork_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("parts");
        QTest::addColumn<QStringList>("split"); // empty: no split fits

        const QStringList cuboid{"A", "B", "C", "D", "E", "F", "G", "H"};
        const auto repeated = [](const QString &s, int n) { return QStringList(n, s); };
        QTest::newRow("a polygon's vertices") << "CA'F'" << QStringList{"C", "A'", "F'"} << 0
                                              << QStringList{"C", "A'", "F'"};
        QTest::newRow("the longest first name that leaves a split")
            << "AA1" << QStringList{"A", "AA", "A1"} << 2 << QStringList{"A", "A1"};
        QTest::newRow("two names asked, three found") << "ABC" << QStringList{"A", "B", "C"} << 2
                                                      << QStringList();
        QTest::newRow("60 letters A, then one that names nothing")
            << QString(60, 'A') + "Z" << QStringList{"A", "AA"} << 0 << QStringList();
        QTest::newRow("4000 letters A with A, AA and AAA")
            << QString(4000, 'A') << QStringList{"A", "AA", "AAA"} << 0
            << repeated("AAA", 1333) + QStringList{"A"};
        QTest::newRow("4000 letters A in three names") << QString(4000, 'A')
                                                       << QStringList{"A", "AA", "AAA"} << 3
                                                       << QStringList();
        QStringList vertices;
        for (int i = 0; i < 500; ++i)
            vertices << QStringList{"F", "B", "A", "E", "G", "C", "D", "H"};
        QTest::newRow("the eight vertices 500 times") << QString("FBAEGCDH").repeated(500) << cuboid
                                                      << 0 << vertices;
        QTest::newRow("3999 letters A after one that names nothing")
            << "Z" + QString(3999, 'A') << QStringList{"A", "AA"} << 0 << QStringList();
        QTest::newRow("3999 letters A, then one that names nothing, in 50 names")
            << QString(3999, 'A') + "Z" << QStringList{"A", "AA"} << 50 << QStringList();
    }

    void splitIsChosenWithBoundedWork()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QFETCH(int, parts);
        QFETCH(QStringList, split);

        const std::string run = text.toStdString();
        std::set<std::string, std::less<>> known;
        for (const QString &n : names)
            known.insert(n.toStdString());
        const std::size_t budget = run.size() * std::size_t(std::max(parts, 1)) * kMaxNameLength;
        std::size_t asked = 0;
        const auto accept = [&](std::string_view name) {
            if (++asked > budget)
                throw TooMuchWork();
            return known.find(name) != known.end();
        };
        QStringList got;
        try {
            for (std::string_view name : splitNameRun(run, parts, accept))
                got << QString::fromStdString(std::string(name));
        } catch (const TooMuchWork &) {
            QFAIL(qPrintable(QStringLiteral("more than %1 names asked about").arg(budget)));
        }
        QCOMPARE(got, split);
        qInfo("%zu names asked about (at most %zu)", asked, budget);
    }
};

QTEST_GUILESS_MAIN(TestNameRuns)
#include "tst_name_runs.moc"
