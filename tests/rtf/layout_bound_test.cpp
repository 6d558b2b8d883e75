// SPDX-License-Identifier: GPL-3.0-or-later
// How much of a document the lesson pane lays out, with letters of known sizes: the whole of an
// ordinary text, the beginning of a text past the height or length bound, break opportunities in
// words longer than the bound and nowhere else.
#include "layout_bound.h"

#include <QTest>

namespace {

const std::string kZwsp = "\xE2\x80\x8B";

// Letters 10 px wide; lines 10 px apart, 20 for bold text.
rtf::LetterSize sizeOf(const rtf::CharFormat &format)
{
    return {10, format.bold ? 20.0 : 10.0};
}

rtf::Document paragraphs(const std::vector<std::vector<std::string>> &runs)
{
    rtf::Document document;
    for (const auto &paragraph : runs) {
        bool bold = false;
        rtf::Paragraph &p = document.paragraphs.emplace_back();
        for (const std::string &text : paragraph) {
            rtf::CharFormat format;
            format.bold = bold;
            bold = !bold; // runs alternate, so a word may span two formats
            p.runs.push_back({text, format});
        }
    }
    return document;
}

} // namespace

class LayoutBoundTest : public QObject {
    Q_OBJECT
private slots:
    void bound_data()
    {
        QTest::addColumn<QString>("input");   // paragraphs split by '|', runs by '/'
        QTest::addColumn<int>("maxHeight");
        QTest::addColumn<int>("maxCharacters");
        QTest::addColumn<QString>("shown");   // the same, U+200B written as '^'
        QTest::addColumn<bool>("cut");
        const QString word40 = QString(40, 'a');
        QTest::newRow("ordinary text") << "Le th\u00e9or\u00e8me|de Pythagore" << 1000 << 1000
                                       << "Le th\u00e9or\u00e8me|de Pythagore" << false;
        QTest::newRow("word of 40 letters") << word40 << 1000 << 1000
                                            << QString(32, 'a') + "^" + QString(8, 'a') << false;
        QTest::newRow("word of 70 letters") << QString(70, 'b') << 1000 << 1000
                                            << QString(32, 'b') + "^" + QString(32, 'b') + "^bbbbbb" << false;
        QTest::newRow("word across two formats") << QString(20, 'c') + "/" + QString(20, 'c') << 1000 << 1000
                                                 << QString(20, 'c') + "/" + QString(12, 'c') + "^" + QString(8, 'c') << false;
        QTest::newRow("words of 32 letters") << QString(32, 'd') + " " + QString(32, 'd') << 1000 << 1000
                                             << QString(32, 'd') + " " + QString(32, 'd') << false;
        QTest::newRow("a break already there") << QString(30, 'e') + "^" + QString(30, 'e') << 1000 << 1000
                                               << QString(30, 'e') + "^" + QString(30, 'e') << false;
        // Lines of 10 px (bold: 20 px), at most 100 px: ten plain lines or five bold.
        QTest::newRow("twelve short paragraphs") << "1|2|3|4|5|6|7|8|9|10|11|12" << 100 << 1000
                                                 << "1|2|3|4|5|6|7|8|9|10" << true;
        QTest::newRow("bold lines are higher") << "x/y|x/y|x/y|x/y|x/y|x/y" << 100 << 1000
                                               << "x/y|x/y|x/y|x/y|x/y" << true;
        // 24 letters a line in 240 px: 300 letters are 13 lines.
        QTest::newRow("a paragraph cut inside") << QString(300, 'f') << 100 << 1000
                                                << QString(240, 'f').replace(QString(32, 'f'), QString(32, 'f') + "^")
                                                << true;
        QTest::newRow("line breaks are lines") << QString(12, QChar(0x2028)) << 100 << 1000
                                               << QString(10, QChar(0x2028)) << true;
        QTest::newRow("tabs are 80 px") << QString(40, '\t') << 100 << 1000 << QString(30, '\t') << true;
        QTest::newRow("characters bound") << "abcdef|ghi" << 1000 << 5 << "abcde" << true;
        QTest::newRow("characters bound in accents") << "\u00e9\u00e9\u00e9\u00e9" << 1000 << 2
                                                     << "\u00e9\u00e9" << true;
        QTest::newRow("empty paragraphs") << "||||||||||||" << 50 << 1000 << "||||" << true;
    }

    void bound()
    {
        QFETCH(QString, input);
        QFETCH(int, maxHeight);
        QFETCH(int, maxCharacters);
        QFETCH(QString, shown);
        QFETCH(bool, cut);
        std::vector<std::vector<std::string>> runs;
        for (const QString &paragraph : input.split('|')) {
            auto &p = runs.emplace_back();
            for (QString run : paragraph.split('/'))
                if (!run.isEmpty())
                    p.push_back(run.replace('^', QChar(0x200B)).toStdString());
        }
        rtf::LayoutBounds bounds;
        bounds.maxHeight = maxHeight;
        bounds.maxCharacters = maxCharacters;
        rtf::Document bounded;
        QCOMPARE(rtf::boundForLayout(paragraphs(runs), bounds, sizeOf, bounded), cut);

        QStringList got;
        for (const rtf::Paragraph &p : bounded.paragraphs) {
            QStringList parts;
            for (const rtf::Run &run : p.runs) {
                QVERIFY(!run.text.empty());
                parts << QString::fromStdString(run.text).replace(QChar(0x200B), '^');
            }
            got << parts.join('/');
        }
        QCOMPARE(got.join('|'), shown);
    }

    // The formats and alignments of what is kept are those of the document.
    void formatsKept()
    {
        rtf::Document document = paragraphs({{"un", "deux"}, {"trois"}});
        document.paragraphs[1].align = rtf::Align::Center;
        document.complete = false;
        rtf::Document bounded;
        QVERIFY(!rtf::boundForLayout(document, rtf::LayoutBounds{}, sizeOf, bounded));
        QCOMPARE(bounded.plainText(), document.plainText());
        QVERIFY(!bounded.complete);
        QVERIFY(bounded.paragraphs[0].runs[1].format.bold);
        QCOMPARE(bounded.paragraphs[1].align, rtf::Align::Center);
    }
};

QTEST_APPLESS_MAIN(LayoutBoundTest)
#include "layout_bound_test.moc"
