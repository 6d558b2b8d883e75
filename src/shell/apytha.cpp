// SPDX-License-Identifier: GPL-3.0-or-later
#include "apytha.h"

#include "course_fonts.h"
#include "screen_scale.h"
#include "twips.h"

#include <QPlainTextEdit>

QString apytha::text()
{
    static const char *const lines[] = {
        " ",
        "",
        "Ce programme utilise des composants de géométrie dynamique",
        "Critiques et propositions bienvenues",
        "Informations et développements sur",
        "https://pythagore.example.org",
        "L'équipe du cours ",
        "75005 Paris",
        "02/01",
    };
    QString out;
    for (const char *line : lines)
        out += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return out;
}

apytha::apytha(QWidget *parent) : CourseForm(QStringLiteral("apytha"), parent)
{
    setWindowTitle(QStringLiteral("A propos"));
    // Fixed single border: a title, a close box, no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    controls().setFixedWindowSize(TwipsSize{4932, 2196});

    m_text1 = new QPlainTextEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setFrameShape(QFrame::NoFrame);
    m_text1->setReadOnly(true);
    m_text1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text1->document()->setDocumentMargin(1);
    // The text box's design font; at 7.5 points its nine lines fit the box, each on one row.
    controls().setFont(m_text1, courseFont(7.5));
    m_text1->setPlainText(text());
    // As wide as the client area leaves room for at the right (the design's 3732 twips broke
    // the third line in two).
    controls().place(m_text1, TwipsRect{240, 120, 4572, 1932});
}

void apytha::present()
{
    show();
}
