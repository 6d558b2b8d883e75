// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers a screen reader is told: leading zero and decimal comma, names and sentences kept.
#include "text/spoken_numbers.h"

#include <QtTest>

// Compares whole sentences before and after text::spokenNumbers, one table row at a time. Decimal
// points become commas and a missing zero is put in front, while the words, names and punctuation
// around the numbers must come through unchanged.
class SpokenNumbersTest : public QObject {
    Q_OBJECT
private slots:
    void spoken_data();
    void spoken();
};

void SpokenNumbersTest::spoken_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("said");
    QTest::newRow("point") << "C : -.84 ; .5" << "C : -0,84 ; 0,5";
    QTest::newRow("lengths") << "BC = 3.5 ; BA = 2.93 ; BA² + AC² = 12.27"
                             << "BC = 3,5 ; BA = 2,93 ; BA² + AC² = 12,27";
    QTest::newRow("whole numbers stay") << "A : 1 ; 0, longueur 4" << "A : 1 ; 0, longueur 4";
    QTest::newRow("leading blank of the display") << "a² : 54.76 ; x = .85" << "a² : 54,76 ; x = 0,85";
    // Digits inside names such as d1 and c1 stay as they are, and so does the comma after c1; only
    // 2.5 changes.
    QTest::newRow("names with digits") << "intersection de (d1) et du cercle c1, t1 2.5"
                                       << "intersection de (d1) et du cercle c1, t1 2,5";
    // A point with no digit after it ends the sentence and is kept.
    QTest::newRow("end of a sentence") << "longueur 4. Point C construit." << "longueur 4. Point C construit.";
    QTest::newRow("accented words") << "carré 6.25, égal à 6.25" << "carré 6,25, égal à 6,25";
    QTest::newRow("long result") << " 5.1234753829798" << " 5,1234753829798";
    QTest::newRow("ellipsis") << "… .5 …" << "… 0,5 …";
    QTest::newRow("already French") << "3,5 et 0,25" << "3,5 et 0,25";
    QTest::newRow("empty") << "" << "";
}

void SpokenNumbersTest::spoken()
{
    QFETCH(QString, written);
    QFETCH(QString, said);
    // The text passes through as UTF-8, so ², é and … are several bytes each and must come out
    // whole.
    QCOMPARE(QString::fromStdString(text::spokenNumbers(written.toStdString())), said);
}

QTEST_APPLESS_MAIN(SpokenNumbersTest)
#include "spoken_numbers_test.moc"
