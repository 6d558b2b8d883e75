// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the tests measure texts in: the families that scripts/common.sh installs
// (fonts-dejavu-core, fonts-liberation), found by name. A test that measures text widths checks
// that these families are there and that the font it measures is drawn in one of them, so a
// missing font fails the test with its name instead of letting a fallback font be measured.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace test_fonts {

inline QStringList courseFamilies()
{
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Sans Narrow"),
            QStringLiteral("DejaVu Sans")};
}

// Empty when every family of courseFamilies() is installed; otherwise which are missing.
inline QString missingFamilies()
{
    const QStringList installed = QFontDatabase::families();
    QStringList missing;
    for (const QString &family : courseFamilies())
        if (!installed.contains(family))
            missing << family;
    if (missing.isEmpty())
        return {};
    return QStringLiteral("fonts missing: %1 (scripts/common.sh installs fonts-dejavu-core and "
                          "fonts-liberation)").arg(missing.join(QStringLiteral(", ")));
}

// Empty when `font` is drawn in `family`, or in one of courseFamilies() when `family` is empty;
// otherwise the family it is drawn in.
inline QString notDrawnIn(const QFont &font, const QString &family = {})
{
    const QString drawn = QFontInfo(font).family();
    if (family.isEmpty() ? courseFamilies().contains(drawn) : drawn == family)
        return {};
    return QStringLiteral("the font asked as « %1 » is drawn in « %2 », not in %3: the texts would "
                          "be measured in a fallback font")
        .arg(font.families().join(QStringLiteral(", ")), drawn,
             family.isEmpty() ? courseFamilies().join(QStringLiteral(" or ")) : family);
}

} // namespace test_fonts

// In initTestCase(): the course's fonts are installed.
#define PYTHA_REQUIRE_COURSE_FONTS()                                                           \
    QVERIFY2(test_fonts::missingFamilies().isEmpty(), qPrintable(test_fonts::missingFamilies()))

// Before measuring texts in `font`: it is drawn in one of the course's fonts (or in `family`).
#define PYTHA_VERIFY_FONT(font, ...)                                                           \
    QVERIFY2(test_fonts::notDrawnIn(font, ##__VA_ARGS__).isEmpty(),                            \
             qPrintable(test_fonts::notDrawnIn(font, ##__VA_ARGS__)))
