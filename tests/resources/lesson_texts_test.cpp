// SPDX-License-Identifier: GPL-3.0-or-later
// The four lesson texts as the course ships them: each is RTF, whole, within the pane's size
// cap and holds text; and the build's copy beside the program, which the pane reads when the
// program is started from another folder, is the same file.

#include "rich_text_pane.h"
#include "rtf_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTest>

namespace {
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class LessonTextsTest : public QObject {
    Q_OBJECT
private slots:
    void texts_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"pythagore1.rtf", "pythagore2.rtf", "pythagore3.rtf", "rpythagore2.rtf"})
            QTest::newRow(name) << QString(name);
    }

    void texts()
    {
        QFETCH(QString, name);
        const QByteArray bytes = readAll(QStringLiteral(PYTHA_SOURCE_DIR "/resources/lessons/") + name);
        const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
        QVERIFY(rtf::startsAsRtf(text));
        QVERIFY(bytes.size() <= RichTextPane::kMaxFileBytes);
        const rtf::Document document = rtf::read(text);
        QVERIFY(document.complete);
        QVERIFY(document.plainText().size() > 200);

        const QString folder = RichTextPane::lessonFolderOf(QStringLiteral(PYTHA_PROGRAM_FILE));
#ifdef Q_OS_WIN
        // On Windows the build puts the texts beside the program itself.
        QCOMPARE(folder, QFileInfo(QStringLiteral(PYTHA_BINARY_DIR "/src")).absoluteFilePath());
#else
        QCOMPARE(folder, QDir::cleanPath(QStringLiteral(PYTHA_BINARY_DIR "/share/pythagore/lessons")));
#endif
        QCOMPARE(readAll(QDir(folder).filePath(name)), bytes);
    }
};

QTEST_APPLESS_MAIN(LessonTextsTest)
#include "lesson_texts_test.moc"
