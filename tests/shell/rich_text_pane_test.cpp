// The lesson text pane: what it shows from a file in the working folder, and what it shows
// when the file is missing, unreadable or named with a path.
#include "rich_text_pane.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <sys/stat.h>
#include <unistd.h>

class RichTextPaneTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_oldCwd;

    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(QDir(m_dir.path()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QTextCharFormat formatAt(RichTextPane &pane, const QString &word)
    {
        const int at = pane.toPlainText().indexOf(word);
        QTextCursor cursor(pane.document());
        cursor.setPosition(at + 1);
        return cursor.charFormat();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkdir("cours"));
        m_oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QDir(m_dir.path()).filePath("cours")));
    }

    void cleanupTestCase() { QDir::setCurrent(m_oldCwd); }

    void showsTheLessonText()
    {
        write("cours/lecon.rtf",
              "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}{\\colortbl;\\red255\\green0\\blue0;}"
              "\\pard\\qc\\fs32 {\\b Le th\\'e9or\\'e8me}\\par\\pard\\fs24 Dans un triangle {\\cf1 rectangle}, "
              "{\\i l\\u8217?hypot\\u233?nuse}.\\par}");
        RichTextPane pane("lecon.rtf");
        QCOMPARE(pane.status(), RichTextPane::Status::Loaded);
        QCOMPARE(pane.objectName(), QString("RichTextBox1"));
        QVERIFY(pane.isReadOnly());
        QCOMPARE(pane.toPlainText(), QString("Le théorème\nDans un triangle rectangle, l’hypoténuse."));

        const QTextBlock title = pane.document()->firstBlock();
        QCOMPARE(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(title.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

        const QTextCharFormat bold = formatAt(pane, "théorème");
        QCOMPARE(bold.fontWeight(), int(QFont::Bold));
        QCOMPARE(bold.fontPointSize(), 16.0);
        QCOMPARE(bold.fontFamilies().toStringList(), QStringList{"Liberation Serif"});
        QCOMPARE(formatAt(pane, "rectangle").foreground().color(), QColor(255, 0, 0));
        QVERIFY(formatAt(pane, "hypoténuse").fontItalic());
        QCOMPARE(formatAt(pane, "triangle").fontWeight(), int(QFont::Normal));
        QCOMPARE(formatAt(pane, "triangle").fontPointSize(), 12.0);
    }

    void notices_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notice");
        QTest::newRow("missing") << "pythagore1.rtf" << "Texte de la leçon introuvable : pythagore1.rtf";
        QTest::newRow("parent folder") << "../secret.rtf" << "Texte de la leçon introuvable : ../secret.rtf";
        QTest::newRow("absolute path") << (m_dir.path() + "/secret.rtf") << ("Texte de la leçon introuvable : " + m_dir.path() + "/secret.rtf");
        QTest::newRow("sub folder") << "sous/texte.rtf" << "Texte de la leçon introuvable : sous/texte.rtf";
        QTest::newRow("backslash") << "..\\secret.rtf" << "Texte de la leçon introuvable : ..\\secret.rtf";
        QTest::newRow("folder") << "dossier.rtf" << "Texte de la leçon illisible : dossier.rtf";
        QTest::newRow("pipe") << "tube.rtf" << "Texte de la leçon illisible : tube.rtf";
        QTest::newRow("empty name") << "" << "Texte de la leçon introuvable : ";
    }

    void notices()
    {
        QFETCH(QString, name);
        QFETCH(QString, notice);
        // Files that the pane must never show or wait on.
        write("secret.rtf", "{\\rtf1 secret}");
        QDir().mkpath("dossier.rtf");
        QDir().mkpath("sous");
        write("cours/sous/texte.rtf", "{\\rtf1 secret}");
        if (!QFile::exists("tube.rtf"))
            QCOMPARE(::mkfifo("tube.rtf", 0600), 0);

        RichTextPane pane(name);
        QCOMPARE(pane.toPlainText(), notice);
        QVERIFY(pane.status() != RichTextPane::Status::Loaded);
    }

    void unreadableFile()
    {
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        write("cours/ferme.rtf", "{\\rtf1 x}");
        QVERIFY(QFile::setPermissions("ferme.rtf", QFileDevice::WriteOwner));
        RichTextPane pane("ferme.rtf");
        QCOMPARE(pane.status(), RichTextPane::Status::Unreadable);
        QCOMPARE(pane.toPlainText(), QString("Texte de la leçon illisible : ferme.rtf"));
    }

    void emptyFileShowsNothing()
    {
        write("cours/vide.rtf", "");
        RichTextPane pane("vide.rtf");
        QCOMPARE(pane.status(), RichTextPane::Status::Loaded);
        QCOMPARE(pane.toPlainText(), QString());
    }
};

QTEST_MAIN(RichTextPaneTest)
#include "rich_text_pane_test.moc"
