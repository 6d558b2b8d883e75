// SPDX-License-Identifier: GPL-3.0-or-later
#include "course_fonts.h"

#include "platform.h"

#include <QStringList>

namespace {
const QString kDesignFamily = QStringLiteral("MS Sans Serif");
}

QFont courseFont(qreal points, FontWidth width)
{
    QFont font(kDesignFamily);
    QStringList families;
    if (width == FontWidth::Narrow)
        families << QString::fromLatin1(kNarrowSubstitute);
    // Where the program brings its own fonts (Windows), they are asked for by name: the system's
    // "MS Sans Serif" there is a bitmap face of a few sizes, not the one the course is laid out with.
    if (!platform::shippedFontFamilies().isEmpty())
        for (const char *family : kSansSerifSubstitutes)
            families << QString::fromLatin1(family);
    if (!families.isEmpty())
        font.setFamilies(families << kDesignFamily);
    font.setPointSizeF(points);
    return font;
}

void registerFontSubstitutes()
{
    QStringList substitutes;
    for (const char *family : kSansSerifSubstitutes)
        substitutes << QString::fromLatin1(family);
    QFont::insertSubstitutions(kDesignFamily, substitutes);
    // The lesson texts ask for Arial, whose widths Liberation Sans has: it stands for Arial where
    // the machine has no Arial (Debian's fontconfig says the same; a Wine or a bare Windows does
    // not), so the texts keep the lines they were written with.
    QFont::insertSubstitutions(QStringLiteral("Arial"), substitutes);
}
