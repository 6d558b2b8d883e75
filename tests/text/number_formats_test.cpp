// SPDX-License-Identifier: GPL-3.0-or-later
// The plain number form, the two-decimal display and the plain number reading.

#include "text/number_reading.h"
#include "text/plain_number.h"
#include "text/two_decimals.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

// Pins down how doubles are written as text and how typed text is read as doubles. Tables give the
// exact text or value expected for chosen inputs, and a last test runs random doubles through
// writer and reader together, so that a change to one that no longer suits the other shows up. The
// tests share no state and can run in any order. Expected texts are compared whole, with the
// leading blank that stands where a negative number has its minus.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();

// Gives 17 significant digits, enough to tell any two different doubles apart, so a failure
// message never shows the same text for two values that differ only in the last bit.
QByteArray describe(double v)
{
    return QByteArray::number(v, 'g', 17);
}

} // namespace

// Qt Test pairs the slots by name: a slot ending in _data fills a table, and the slot without the
// suffix runs once for each row. Renaming one of a pair means renaming the other.
class NumberFormatsTest : public QObject {
    Q_OBJECT

private slots:
    void plainNumber_data();
    void plainNumber();
    void plainNumberNonFinite();

    void twoDecimals_data();
    void twoDecimals();

    void readNumber_data();
    void readNumber();

    void writtenNumbersReadBack();
};

// The rows fix the written form: at most 15 significant digits, no trailing zeros, no zero before
// the point, and a blank or a minus in front. A column's name and type must match the QFETCH that
// reads it.
void NumberFormatsTest::plainNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("written");

    QTest::newRow("zero") << 0.0 << " 0";
    // Negative zero takes the blank, not the minus, so the sign can't be taken from the sign bit
    // alone.
    QTest::newRow("negative zero") << -0.0 << " 0";
    QTest::newRow("whole") << 3.0 << " 3";
    QTest::newRow("negative whole") << -3.0 << "-3";
    QTest::newRow("hundred") << 100.0 << " 100";
    QTest::newRow("quarter") << 0.25 << " .25";
    QTest::newRow("minus half") << -0.5 << "-.5";
    QTest::newRow("square of 1.5") << 1.5 * 1.5 << " 2.25";
    QTest::newRow("tenth") << 0.1 << " .1";
    // The sum is stored as 0.30000000000000004; rounded to 15 digits it is 0.300000000000000, and
    // dropping the zeros leaves .3.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << " .3";
    QTest::newRow("one third") << 1.0 / 3.0 << " .333333333333333";
    QTest::newRow("two thirds") << 2.0 / 3.0 << " .666666666666667";
    QTest::newRow("minus two thirds") << -2.0 / 3.0 << "-.666666666666667";
    QTest::newRow("root of 3") << std::sqrt(3.0) << " 1.73205080756888";
    QTest::newRow("root of 17") << std::sqrt(17.0) << " 4.12310562561766";
    QTest::newRow("no thousands separator") << 1234567.5 << " 1234567.5";
    QTest::newRow("15 digits, whole") << 999999999999999.0 << " 999999999999999";
    QTest::newRow("1e14") << 1e14 << " 100000000000000";
    QTest::newRow("15 digits with decimals") << 12345678901234.5 << " 12345678901234.5";
    // Thirteen digits before the point leave two of the 15 for decimals, so .456 becomes .46.
    QTest::newRow("16 digits rounded") << 1234567890123.456 << " 1234567890123.46";
    // The form is chosen after rounding: the value is below 1e15, but its 15-digit rounding is
    // 1e15, which takes the exponent form.
    QTest::newRow("rounds up to 1e15") << 999999999999999.9 << " 1E+15";
    QTest::newRow("1e15") << 1e15 << " 1E+15";
    QTest::newRow("1e16") << 1e16 << " 1E+16";
    QTest::newRow("large integer") << 123456789012345678.0 << " 1.23456789012346E+17";
    QTest::newRow("1e20") << 1e20 << " 1E+20";
    QTest::newRow("-2.5e16") << -2.5e16 << "-2.5E+16";
    QTest::newRow("1e100") << 1e100 << " 1E+100";
    QTest::newRow("1e200 square root of 1e400") << 1e200 << " 1E+200";
    QTest::newRow("largest double") << kMax << " 1.79769313486232E+308";
    QTest::newRow("1e-4") << 1e-4 << " .0001";
    QTest::newRow("1e-5") << 1e-5 << " .00001";
    QTest::newRow("1.5e-5") << 1.5e-5 << " .000015";
    // The small end of the plain notation lies between 1e-5, written .00001, and 1e-6, written
    // with an exponent of at least two digits.
    QTest::newRow("1e-6") << 1e-6 << " 1E-06";
    QTest::newRow("1.5e-7") << 1.5e-7 << " 1.5E-07";
    QTest::newRow("-1.5e-7") << -1.5e-7 << "-1.5E-07";
    QTest::newRow("smallest double") << std::numeric_limits<double>::denorm_min()
                                     << " 4.94065645841247E-324";
}

void NumberFormatsTest::plainNumber()
{
    QFETCH(double, value);
    QFETCH(QString, written);
    QCOMPARE(QString::fromStdString(text::plainNumber(value)), written);
}

// NaN is written as an empty text and the infinities as a word, with the same blank or minus in
// front as numbers have. Both writers must agree on this.
void NumberFormatsTest::plainNumberNonFinite()
{
    QCOMPARE(text::plainNumber(std::nan("")), std::string());
    QCOMPARE(text::plainNumber(kInf), std::string(" Infini"));
    QCOMPARE(text::plainNumber(-kInf), std::string("-Infini"));
    QCOMPARE(text::twoDecimals(std::nan("")), std::string());
    QCOMPARE(text::twoDecimals(kInf), std::string(" Infini"));
    QCOMPARE(text::twoDecimals(-kInf), std::string("-Infini"));
    // Neither text reads back as a number a form could take for a result.
    QCOMPARE(text::numberValue(text::plainNumber(kInf)), 0.0);
}

// Rounds to hundredths, then writes in the plain form: trailing zeros and the zero before the
// point go, so 3.60 gives 3.6 and 0.5 gives .5.
void NumberFormatsTest::twoDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("2.5456") << 2.5456 << " 2.55";
    QTest::newRow("3.60") << 3.60 << " 3.6";
    QTest::newRow("6.5") << 6.5 << " 6.5";
    QTest::newRow("0.5") << 0.5 << " .5";
    QTest::newRow("1234.5") << 1234.5 << " 1234.5";
    QTest::newRow("whole") << 5.0 << " 5";
    QTest::newRow("zero") << 0.0 << " 0";
    QTest::newRow("root of 17") << std::sqrt(17.0) << " 4.12";
    QTest::newRow("root of 3") << std::sqrt(3.0) << " 1.73";
    // Halves whose doubles lie just below: rounded as written.
    QTest::newRow("2.675") << 2.675 << " 2.68";
    // The nearest double is about 1.00499999999999989, so rounding the stored value directly would
    // give 1. The expected 1.01 comes from rounding the decimal 1.005 that was written.
    QTest::newRow("1.005") << 1.005 << " 1.01";
    QTest::newRow("2.345") << 2.345 << " 2.35";
    QTest::newRow("0.285") << 0.285 << " .29";
    QTest::newRow("8.325") << 8.325 << " 8.33";
    QTest::newRow("-2.675") << -2.675 << "-2.68";
    // Exact halves: away from zero.
    QTest::newRow("0.125") << 0.125 << " .13";
    // 0.125 is stored exactly, so this is a true tie: the result is -.13, where rounding half to
    // even would give -.12.
    QTest::newRow("-0.125") << -0.125 << "-.13";
    QTest::newRow("0.375") << 0.375 << " .38";
    // Carries through nines.
    QTest::newRow("99.995") << 99.995 << " 100";
    QTest::newRow("0.995") << 0.995 << " 1";
    QTest::newRow("9.995") << 9.995 << " 10";
    QTest::newRow("-99.995") << -99.995 << "-100";
    // Near zero.
    QTest::newRow("0.005") << 0.005 << " .01";
    QTest::newRow("0.0051") << 0.0051 << " .01";
    QTest::newRow("0.004999") << 0.004999 << " 0";
    // A negative value that rounds to zero loses its minus, while -0.005 below rounds to -.01 and
    // keeps it.
    QTest::newRow("-0.001") << -0.001 << " 0";
    QTest::newRow("-0.004") << -0.004 << " 0";
    QTest::newRow("-0.005") << -0.005 << "-.01";
    QTest::newRow("1e-5") << 1e-5 << " 0";
    QTest::newRow("negative zero") << -0.0 << " 0";
    // Large values have no hundredths to round.
    QTest::newRow("large integer") << 123456789012345678.0 << " 1.23456789012346E+17";
    QTest::newRow("1e15") << 1e15 << " 1E+15";
    QTest::newRow("1e16") << 1e16 << " 1E+16";
    QTest::newRow("14 digits and a half") << 12345678901234.5 << " 12345678901234.5";
    // The 15-digit limit and the rounding to hundredths meet here: thirteen digits before the
    // point and two after.
    QTest::newRow("13 digits and hundredths") << 1234567890123.456 << " 1234567890123.46";
    QTest::newRow("rounds up to 1e15") << 999999999999999.5 << " 1E+15";
}

void NumberFormatsTest::twoDecimals()
{
    QFETCH(double, value);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(text::twoDecimals(value)), shown);
}

// Besides the value, each row says whether a number was found and whether it was too large for a
// double. Without a number the value is 0 and found is false, which tells it from a typed 0.
void NumberFormatsTest::readNumber_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("overflow");

    // The QByteArray is spelled out in each row because Qt Test stores a bare literal as a
    // QString, which would not match the column's type.
    QTest::newRow("empty") << QByteArray("") << 0.0 << false << false;
    QTest::newRow("blanks only") << QByteArray("  \t ") << 0.0 << false << false;
    QTest::newRow("whole") << QByteArray("3") << 3.0 << true << false;
    QTest::newRow("decimal") << QByteArray("0.5") << 0.5 << true << false;
    QTest::newRow("no zero before point") << QByteArray(".5") << 0.5 << true << false;
    QTest::newRow("minus, no zero") << QByteArray("-.5") << -0.5 << true << false;
    QTest::newRow("point at end") << QByteArray("5.") << 5.0 << true << false;
    QTest::newRow("negative") << QByteArray("-4") << -4.0 << true << false;
    QTest::newRow("plus sign") << QByteArray("+4") << 4.0 << true << false;
    QTest::newRow("plain form read back") << QByteArray(" .25") << 0.25 << true << false;
    QTest::newRow("blanks between digits") << QByteArray(" 1 2 ") << 12.0 << true << false;
    QTest::newRow("tab, LF") << QByteArray("\t1\n2\n") << 12.0 << true << false;
    // Blanks, tabs and line feeds are skipped even between digits, but a carriage return ends the
    // number, so 1 is read and not 12.
    QTest::newRow("carriage return stops") << QByteArray("1\r2") << 1.0 << true << false;
    QTest::newRow("carriage return first") << QByteArray("\r3") << 0.0 << false << false;
    QTest::newRow("CR LF stops") << QByteArray("4\r\n5") << 4.0 << true << false;
    QTest::newRow("blank after sign") << QByteArray("- 3") << -3.0 << true << false;
    QTest::newRow("blanks in exponent") << QByteArray("1 e - 3") << 0.001 << true << false;
    // The decimal comma is now read as the point at the same place (it used to end the number).
    QTest::newRow("decimal comma") << QByteArray("8,5") << 8.5 << true << false;
    QTest::newRow("2,5") << QByteArray("2,5") << 2.5 << true << false;
    QTest::newRow("comma, no zero") << QByteArray(",5") << 0.5 << true << false;
    QTest::newRow("minus comma") << QByteArray("-,25") << -0.25 << true << false;
    QTest::newRow("comma at end") << QByteArray("7,") << 7.0 << true << false;
    // Only the first separator, comma or point, counts as the decimal one; the second ends the
    // number, leaving 1.2.
    QTest::newRow("comma then point") << QByteArray("1,2.3") << 1.2 << true << false;
    QTest::newRow("two commas") << QByteArray("1,2,3") << 1.2 << true << false;
    QTest::newRow("blank after comma") << QByteArray("2, 8") << 2.8 << true << false;
    QTest::newRow("comma exponent") << QByteArray("2,5e2") << 250.0 << true << false;
    QTest::newRow("lone comma") << QByteArray(",") << 0.0 << false << false;
    QTest::newRow("comma exact as point") << QByteArray("28,09") << 28.09 << true << false;
    QTest::newRow("unit after") << QByteArray("3cm") << 3.0 << true << false;
    QTest::newRow("second point") << QByteArray("1.2.3") << 1.2 << true << false;
    QTest::newRow("hex prefix stops") << QByteArray("0x10") << 0.0 << true << false;
    QTest::newRow("underscore stops") << QByteArray("1_000") << 1.0 << true << false;
    QTest::newRow("letters") << QByteArray("abc") << 0.0 << false << false;
    QTest::newRow("lone minus") << QByteArray("-") << 0.0 << false << false;
    QTest::newRow("lone point") << QByteArray(".") << 0.0 << false << false;
    QTest::newRow("minus point") << QByteArray("-.") << 0.0 << false << false;
    QTest::newRow("two signs") << QByteArray("--3") << 0.0 << false << false;
    QTest::newRow("inf word") << QByteArray("inf") << 0.0 << false << false;
    QTest::newRow("nan word") << QByteArray("nan") << 0.0 << false << false;
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the 5
    // would become part of the escape.
    QTest::newRow("accent first") << QByteArray("\xc3\xa9" "5") << 0.0 << false << false;
    QTest::newRow("accent after") << QByteArray("5\xc3\xa9") << 5.0 << true << false;
    QTest::newRow("fullwidth digit") << QByteArray("\xef\xbc\x93") << 0.0 << false << false;
    QTest::newRow("non-breaking space stops") << QByteArray("1\xc2\xa0" "2") << 1.0 << true << false;
    QTest::newRow("exponent") << QByteArray("1e3") << 1000.0 << true << false;
    QTest::newRow("capital exponent") << QByteArray("2.5E2") << 250.0 << true << false;
    QTest::newRow("exponent plus") << QByteArray("1e+3") << 1000.0 << true << false;
    QTest::newRow("exponent minus") << QByteArray("1e-3") << 0.001 << true << false;
    QTest::newRow("plain exponent form") << QByteArray(" 1.5E-07") << 1.5e-7 << true << false;
    // An e with no digits after it is left out, and the number before it still counts.
    QTest::newRow("e without digits") << QByteArray("2.5e") << 2.5 << true << false;
    QTest::newRow("e and sign without digits") << QByteArray("2.5e+") << 2.5 << true << false;
    QTest::newRow("e then letter") << QByteArray("2.5ex") << 2.5 << true << false;
    QTest::newRow("point then exponent") << QByteArray(".5e1") << 5.0 << true << false;
    QTest::newRow("many digits") << QByteArray("12345678901234567890") << 12345678901234567890.0
                                 << true << false;
    QTest::newRow("long decimal") << QByteArray("0.1000000000000000055511151231257827") << 0.1
                                  << true << false;
    QTest::newRow("leading zeros") << QByteArray("000000000000000000000000042") << 42.0 << true
                                   << false;
    QTest::newRow("largest double")
        << QByteArray("1.7976931348623157e308") << kMax << true << false;
    QTest::newRow("smallest double") << QByteArray("4.9406564584124654e-324")
                                     << std::numeric_limits<double>::denorm_min() << true << false;
    // Too small for a double is not an error: the value is 0, found is true and overflow stays
    // false.
    QTest::newRow("underflow reads 0") << QByteArray("1e-999") << 0.0 << true << false;
    QTest::newRow("below smallest reads 0") << QByteArray("1e-330") << 0.0 << true << false;
    // Zero stays zero whatever the exponent, so overflow can't be judged from the exponent alone.
    QTest::newRow("zero, huge exponent")
        << QByteArray("0e99999999999999999999999") << 0.0 << true << false;
    QTest::newRow("1e999") << QByteArray("1e999") << kInf << true << true;
    QTest::newRow("-1e999") << QByteArray("-1e999") << -kInf << true << true;
    QTest::newRow("1.8e308") << QByteArray("1.8e308") << kInf << true << true;
    QTest::newRow("1e309") << QByteArray("1e309") << kInf << true << true;
    QTest::newRow("huge exponent")
        << QByteArray("1e99999999999999999999999") << kInf << true << true;
    QTest::newRow("tiny times huge exponent")
        << QByteArray("1e-400e") << 0.0 << true << false;
    QTest::newRow("310 digits") << (QByteArray("1") + QByteArray(310, '0')) << kInf << true << true;
    // The 5 is the 401st decimal, so the exponent 401 brings it back to exactly 5. Digits and
    // exponent must be combined before deciding on underflow or overflow.
    QTest::newRow("many zeros after point")
        << (QByteArray("0.") + QByteArray(400, '0') + "5e401") << 5.0 << true << false;
}

void NumberFormatsTest::readNumber()
{
    QFETCH(QByteArray, typed);
    QFETCH(double, value);
    QFETCH(bool, found);
    QFETCH(bool, overflow);

    const text::NumberReading reading = text::readNumber(typed.toStdString());
    // Compared with == because QCOMPARE on doubles allows a small relative difference, which would
    // hide an error in the last bits. The sign of a zero is not checked, as -0.0 == 0.0.
    QVERIFY2(reading.value == value,
             "read " + describe(reading.value) + ", expected " + describe(value));
    QCOMPARE(reading.found, found);
    QCOMPARE(reading.overflow, overflow);
    QVERIFY(text::numberValue(typed.toStdString()) == value);
}

// What the program writes, it reads back to the same number: every written
// text, read and written again, is unchanged, and the number read is the
// value rounded to 15 significant digits.
void NumberFormatsTest::writtenNumbersReadBack()
{
    // A fixed seed makes a failure come back on the next run.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    // With powers up to 307 the values stay within 1e308. Nearer the largest double, rounding to
    // 15 digits can give a text above it, as 1.79769313486232E+308 is.
    std::uniform_int_distribution<int> power(-320, 307);
    std::uniform_int_distribution<int> sign(0, 1);
    // These powers straddle both changes between plain and exponent notation, near 1e-5 and at
    // 1e15.
    std::uniform_int_distribution<int> smallPower(-8, 17);

    for (int i = 0; i < 20000; ++i) {
        // Odd rounds draw from the whole range, even ones from the small range, which would
        // otherwise rarely come up.
        const int p = i % 2 ? power(random) : smallPower(random);
        double value = mantissa(random) * std::pow(10.0, p);
        if (sign(random))
            value = -value;
        if (!std::isfinite(value))
            continue;

        const std::string written = text::plainNumber(value);
        const text::NumberReading reading = text::readNumber(written);
        QVERIFY2(reading.found && !reading.overflow, written.c_str());
        // The texts are compared, not the doubles, since digits past the fifteenth are lost in
        // writing: 0.1 + 0.2 is written .3 and reads back as 0.3, a different double.
        QVERIFY2(text::plainNumber(reading.value) == written,
                 (written + " read back as " + text::plainNumber(reading.value)).c_str());
        // Rounding to 15 digits moves a value by at most 5e-15 of itself, half the tolerance. For
        // tiny values the tolerance itself loses its precision: 1e-310 * 1e-14 is 0.
        if (std::fabs(value) > 1e-300) {
            QVERIFY2(std::fabs(reading.value - value) <= std::fabs(value) * 1e-14,
                     (describe(value) + " written " + QByteArray(written.c_str())).constData());
        }

        // The display must itself be a plain form: 2.5456 is shown as 2.55, which reads as 2.55
        // and is written the same again.
        const std::string shown = text::twoDecimals(value);
        QVERIFY2(text::plainNumber(text::numberValue(shown)) == shown, shown.c_str());
    }
}

QTEST_APPLESS_MAIN(NumberFormatsTest)
#include "number_formats_test.moc"
