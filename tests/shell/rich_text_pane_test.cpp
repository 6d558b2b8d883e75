// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson text pane: what it shows from a file in the working folder or in the lesson folder
// beside the program, and what it shows when the file is missing, unreadable, not RTF, cut short
// or named with a path.
#include "rich_text_pane.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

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

    // The lesson folder beside this test program, as the pane finds it; made by the test.
    QString m_programFolder;
    bool m_madeProgramFolder = false;

    void writeInProgramFolder(const QString &name, const QByteArray &bytes)
    {
        QFile file(QDir(m_programFolder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkdir("cours"));
        m_oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QDir(m_dir.path()).filePath("cours")));

        m_programFolder = RichTextPane::programLessonFolder();
        QVERIFY(!m_programFolder.isEmpty());
        m_madeProgramFolder = !QFileInfo::exists(m_programFolder);
        QVERIFY(QDir().mkpath(m_programFolder));
    }

    void cleanupTestCase()
    {
        QDir::setCurrent(m_oldCwd);
        for (const char *name : {"programme.rtf", "partout.rtf", "masque.rtf", "lien.rtf"})
            QFile::remove(QDir(m_programFolder).filePath(name));
        if (m_madeProgramFolder)
            QDir(m_programFolder + "/../..").removeRecursively();
    }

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
#ifdef Q_OS_UNIX
        // Windows has no named pipes among files.
        QTest::newRow("pipe") << "tube.rtf" << "Texte de la leçon illisible : tube.rtf";
#endif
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
#ifdef Q_OS_UNIX
        if (!QFile::exists("tube.rtf"))
            QCOMPARE(::mkfifo("tube.rtf", 0600), 0);
#endif

        RichTextPane pane(name);
        QCOMPARE(pane.toPlainText(), notice);
        QVERIFY(pane.status() != RichTextPane::Status::Loaded);
    }

    void unreadableFile()
    {
#ifdef Q_OS_UNIX
        if (::geteuid() == 0)
            QSKIP("root reads every file");
#else
        QSKIP("Windows keeps a file readable by its owner whatever its permission bits");
#endif
        write("cours/ferme.rtf", "{\\rtf1 x}");
        QVERIFY(QFile::setPermissions("ferme.rtf", QFileDevice::WriteOwner));
        RichTextPane pane("ferme.rtf");
        QCOMPARE(pane.status(), RichTextPane::Status::Unreadable);
        QCOMPARE(pane.toPlainText(), QString("Texte de la leçon illisible : ferme.rtf"));
    }

    // Files that are there but hold no lesson text: the notice, never garbled symbols or a blank.
    void notLessonTexts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("plain text") << QByteArray("Le théorème de Pythagore\nDans un triangle rectangle…");
        QByteArray noise;
        quint32 x = 12345;
        for (int i = 0; i < 4096; ++i) {
            x = x * 1664525u + 1013904223u;
            noise += char(x >> 24);
        }
        noise[0] = 'P';
        QTest::newRow("random bytes") << noise;
        QTest::newRow("blank before the header") << QByteArray("\n{\\rtf1 a}");
        QTest::newRow("over the size cap")
            << QByteArray("{\\rtf1 ") + QByteArray(RichTextPane::kMaxFileBytes, 'a') + "}";
    }

    void notLessonTexts()
    {
        QFETCH(QByteArray, bytes);
        write("cours/autre.rtf", bytes);
        RichTextPane pane("autre.rtf");
        QCOMPARE(pane.status(), RichTextPane::Status::Unreadable);
        QCOMPARE(pane.toPlainText(), QString("Texte de la leçon illisible : autre.rtf"));
    }

    void textAtTheSizeCapIsShown()
    {
        QByteArray bytes = "{\\rtf1 d\\'e9but ";
        bytes += QByteArray(RichTextPane::kMaxFileBytes - bytes.size() - 5, 'a');
        bytes += " fin}";
        QCOMPARE(bytes.size(), RichTextPane::kMaxFileBytes);
        write("cours/long.rtf", bytes);
        RichTextPane pane("long.rtf");
        QCOMPARE(pane.status(), RichTextPane::Status::Loaded);
        QVERIFY(pane.toPlainText().startsWith("début aaa"));
        QVERIFY(pane.toPlainText().endsWith("aaa fin"));
    }

    // A file cut short: what was read, then one line that says the end is missing.
    void textCutShort_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("last brace missing") << QByteArray("{\\rtf1 Un\\par Deux") << "Un\nDeux";
        QTest::newRow("cut in a group") << QByteArray("{\\rtf1 Un\\par {\\b Deu") << "Un\nDeu";
        QTest::newRow("cut in an escape") << QByteArray("{\\rtf1 th\\'e9or\\'e") << "théor";
        QTest::newRow("nothing read yet") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Ari") << "";
    }

    void textCutShort()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        write("cours/coupe.rtf", bytes);
        RichTextPane pane("coupe.rtf");
        QCOMPARE(pane.status(), RichTextPane::Status::Incomplete);
        const QString notice = "Texte de la leçon incomplet : coupe.rtf";
        QCOMPARE(pane.toPlainText(), shown.isEmpty() ? notice : shown + "\n" + notice);
        QCOMPARE(pane.document()->lastBlock().text(), notice);
        QVERIFY(pane.document()->lastBlock().begin().fragment().charFormat().fontItalic());
    }

    // The lesson folder is found from the program's own place.
    void programLessonFolderIsBesideTheProgram()
    {
#ifdef Q_OS_WIN
        // On Windows the lesson texts lie in the program's own folder.
        QCOMPARE(RichTextPane::programLessonFolder(), QDir::cleanPath(QCoreApplication::applicationDirPath()));
#else
        QCOMPARE(RichTextPane::programLessonFolder(),
                 QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/pythagore/lessons"));
#endif
    }

    void readsFromTheProgramFolderWhenNotInTheWorkingFolder()
    {
        writeInProgramFolder("programme.rtf", "{\\rtf1 install\\'e9}");
        RichTextPane pane("programme.rtf");
        QCOMPARE(pane.status(), RichTextPane::Status::Loaded);
        QCOMPARE(pane.toPlainText(), QString("installé"));
        QCOMPARE(pane.filePath(), QDir(m_programFolder).filePath("programme.rtf"));
    }

    // Whatever stands in the working folder under the name is what the pane shows or refuses:
    // the installed text never takes its place.
    void workingFolderComesFirst_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a text") << "partout.rtf" << "ici";
        QTest::newRow("a folder") << "masque.rtf" << "Texte de la leçon illisible : masque.rtf";
        QTest::newRow("a link to nowhere") << "lien.rtf" << "Texte de la leçon illisible : lien.rtf";
    }

    void workingFolderComesFirst()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        for (const char *each : {"partout.rtf", "masque.rtf", "lien.rtf"})
            writeInProgramFolder(each, "{\\rtf1 install\\'e9}");
        write("cours/partout.rtf", "{\\rtf1 ici}");
        QDir().mkpath("masque.rtf");
        QFile::link("nulle-part.rtf", "lien.rtf");

        RichTextPane pane(name);
        QCOMPARE(pane.toPlainText(), shown);
        QCOMPARE(pane.filePath(), QDir::current().filePath(name));
    }

    void missingInBothFolders()
    {
        RichTextPane pane("absent.rtf");
        QCOMPARE(pane.status(), RichTextPane::Status::Missing);
        QCOMPARE(pane.toPlainText(), QString("Texte de la leçon introuvable : absent.rtf"));
        QCOMPARE(pane.filePath(), QString());
    }

    // A name with a folder part reaches neither folder, even one that leads into the lesson folder.
    void pathsNeverReachTheProgramFolder()
    {
        writeInProgramFolder("programme.rtf", "{\\rtf1 install\\'e9}");
        const QString viaPath = QDir(m_programFolder).filePath("programme.rtf");
        for (const QString &name : {viaPath, QString("../lessons/programme.rtf"),
                                    QString("./programme.rtf")}) {
            RichTextPane pane(name);
            QCOMPARE(pane.status(), RichTextPane::Status::Missing);
            QCOMPARE(pane.toPlainText(), RichTextPane::missingNotice(name));
        }
    }
};

QTEST_MAIN(RichTextPaneTest)
#include "rich_text_pane_test.moc"
