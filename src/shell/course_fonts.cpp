// SPDX-License-Identifier: GPL-3.0-or-later
#include "course_fonts.h"

#include <QStringList>

namespace {
const QString kDesignFamily = QStringLiteral("MS Sans Serif");
}

QFont courseFont(qreal points, FontWidth width)
{
    QFont font(kDesignFamily);
    if (width == FontWidth::Narrow)
        font.setFamilies({QString::fromLatin1(kNarrowSubstitute), kDesignFamily});
    font.setPointSizeF(points);
    return font;
}

void registerFontSubstitutes()
{
    QStringList substitutes;
    for (const char *family : kSansSerifSubstitutes)
        substitutes << QString::fromLatin1(family);
    QFont::insertSubstitutions(kDesignFamily, substitutes);
}
