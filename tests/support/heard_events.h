// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told, for the tests that listen through an event seam: every focus and
// description change, in order, as "<event> <name>: <description>" ("focus point A: A : 1 ; 0",
// "description Résultat: …"). Install hear() as the seam; heard() holds what came.
#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>

inline QStringList &heard()
{
    static QStringList events;
    return events;
}

inline void hear(QAccessibleEvent *event)
{
    QAccessibleInterface *face = event->accessibleInterface();
    if (!face)
        return;
    const char *kind = event->type() == QAccessible::Focus                ? "focus"
                       : event->type() == QAccessible::DescriptionChanged ? "description"
                                                                          : nullptr;
    if (kind)
        heard() << QStringLiteral("%1 %2: %3")
                       .arg(QLatin1String(kind), face->text(QAccessible::Name), face->text(QAccessible::Description));
}
