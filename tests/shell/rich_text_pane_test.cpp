// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson text pane: what it shows from a file in the working folder or in the lesson folder
// beside the program, and what it shows when the file is missing, unreadable, not RTF, cut short
// or named with a path.
#include "rich_text_pane.h"

#include "lesson_text_cases.h"
#include "rtf_reader.h"

#include <QAbstractTextDocumentLayout>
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

// Writes small RTF files into a temporary working folder or the program's lesson folder, builds a
// RichTextPane on a file name, and compares its status, plain text, formats and layout with what
// is expected. The current folder is shared state: initTestCase makes it the folder "cours", and
// names given to the pane are looked up from there, so it has to run before the tests. Functions
// ending in _data supply the rows that the test of the same name fetches. Files stay in place
// between rows and tests, so each test writes what it reads, and cleanupTestCase puts the current
// folder back.
class RichTextPaneTest : public QObject {
    Q_OBJECT
private:
    // The lesson folder "cours" is a subfolder of this one, so that "../secret.rtf" names a real
    // file outside the working folder.
    QTemporaryDir m_dir;
    // Kept so that the process can leave the temporary folder before m_dir deletes it.
    QString m_oldCwd;

    // Names start from the temporary root, not from the current folder: "cours/x.rtf" is what a
    // pane named "x.rtf" reads, and "secret.rtf" lands one level above it. An existing file is
    // truncated, which lets rows reuse one name, and the file is closed on return, so its bytes
    // are on disk before a pane opens it.
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(QDir(m_dir.path()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A cursor reports the format of the character before it, hence the position one past the
    // word's first letter. Indexes in the plain text serve as document positions because a
    // paragraph break counts as one character in both. The word has to occur in the text, and its
    // first occurrence is the one taken.
    static QTextCharFormat formatAt(RichTextPane &pane, const QString &word)
    {
        const int at = pane.toPlainText().indexOf(word);
        QTextCursor cursor(pane.document());
        cursor.setPosition(at + 1);
        return cursor.charFormat();
    }

    // The lesson folder beside this test program, as the pane finds it; made by the test.
    QString m_programFolder;
    // True only when the folder was absent before the tests; cleanupTestCase removes the tree in
    // that case alone and otherwise deletes just the files it lists.
    bool m_madeProgramFolder = false;

    // The same as write(), for the installed texts. A new name used here has to join the list in
    // cleanupTestCase, or the file stays behind in a folder that existed before.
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
        // From here on, relative names such as "dossier.rtf" or "ferme.rtf" mean entries of
        // "cours", for the tests as for the pane.
        QVERIFY(QDir::setCurrent(QDir(m_dir.path()).filePath("cours")));

        m_programFolder = RichTextPane::programLessonFolder();
        QVERIFY(!m_programFolder.isEmpty());
        // Asked before mkpath, after which the folder exists in any case.
        m_madeProgramFolder = !QFileInfo::exists(m_programFolder);
        QVERIFY(QDir().mkpath(m_programFolder));
    }

    void cleanupTestCase()
    {
        QDir::setCurrent(m_oldCwd);
        // Files that no test wrote, as when a single test is run, just make remove() return false,
        // which is ignored.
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
        // Two \par give a single line break: the one that ends the text must not add an empty
        // line.
        QCOMPARE(pane.toPlainText(), QString("Le théorème\nDans un triangle rectangle, l’hypoténuse."));

        const QTextBlock title = pane.document()->firstBlock();
        // The mask drops the vertical flags that an alignment value may also carry.
        QCOMPARE(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // The second \pard resets the paragraph, so the centring of the title must not run on.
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

    // Two refusals are told apart: "introuvable" for a name with a folder part or with nothing
    // behind it, "illisible" for an entry that is there but is no regular file. notices() creates
    // the targets of "../secret.rtf", of the absolute path and of "sous/texte.rtf", so their
    // notice shows a refusal and not a mere absence.
    void notices_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notice");
        QTest::newRow("missing") << "pythagore1.rtf" << "Texte de la leçon introuvable : pythagore1.rtf";
        QTest::newRow("parent folder") << "../secret.rtf" << "Texte de la leçon introuvable : ../secret.rtf";
        QTest::newRow("absolute path") << (m_dir.path() + "/secret.rtf") << ("Texte de la leçon introuvable : " + m_dir.path() + "/secret.rtf");
        QTest::newRow("sub folder") << "sous/texte.rtf" << "Texte de la leçon introuvable : sous/texte.rtf";
        // A backslash separates folders on Windows and is an ordinary letter of a name on Unix;
        // the notice is the same on both.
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
        // These two are made in the current folder "cours", while the names given to write() start
        // one level higher. mkpath succeeds on a folder that is already there, so each row may
        // repeat it.
        QDir().mkpath("dossier.rtf");
        QDir().mkpath("sous");
        write("cours/sous/texte.rtf", "{\\rtf1 secret}");
#ifdef Q_OS_UNIX
        // mkfifo fails when the name is taken, and the pipe made by the first row is still there
        // for the next ones.
        if (!QFile::exists("tube.rtf"))
            QCOMPARE(::mkfifo("tube.rtf", 0600), 0);
#endif

        // Opening a pipe for reading waits until someone writes to it, and nobody does here: in
        // the "pipe" row the constructor has to refuse the file without a blocking open, or the
        // test hangs.
        RichTextPane pane(name);
        QCOMPARE(pane.toPlainText(), notice);
        // Only Loaded is ruled out, since the rows mix missing and unreadable files; the notice
        // already tells which is meant.
        QVERIFY(pane.status() != RichTextPane::Status::Loaded);
    }

    void unreadableFile()
    {
#ifdef Q_OS_UNIX
        // Permission bits do not stop root, so the pane would load the file and the test would
        // fail for no fault of its own.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
#else
        QSKIP("Windows keeps a file readable by its owner whatever its permission bits");
#endif
        write("cours/ferme.rtf", "{\\rtf1 x}");
        // The file can still be found but not read, which has to give Unreadable and not Missing.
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
        // A fixed seed and unsigned arithmetic, which wraps at 32 bits, give the same bytes on
        // each run. The top byte is taken because the low bits of such a generator repeat after a
        // short cycle.
        for (int i = 0; i < 4096; ++i) {
            x = x * 1664525u + 1013904223u;
            noise += char(x >> 24);
        }
        // Keeps the noise from starting with the opening brace of an RTF header.
        noise[0] = 'P';
        QTest::newRow("random bytes") << noise;
        // The header has to be the very first bytes: one line break before it is enough for a
        // refusal.
        QTest::newRow("blank before the header") << QByteArray("\n{\\rtf1 a}");
        // Seven bytes of header, the cap in letters and one brace: eight bytes more than the pane
        // accepts, in a file that is otherwise sound RTF.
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
        // The start is 16 bytes long and the end, " fin}", is 5, so the filling is the cap less 21
        // and the file has exactly the largest size accepted.
        bytes += QByteArray(RichTextPane::kMaxFileBytes - bytes.size() - 5, 'a');
        bytes += " fin}";
        QCOMPARE(bytes.size(), RichTextPane::kMaxFileBytes);
        write("cours/long.rtf", bytes);
        RichTextPane pane("long.rtf");
        // A million letters are more than the pane lays out: it shows their beginning and says so.
        QCOMPARE(pane.status(), RichTextPane::Status::Incomplete);
        QVERIFY(pane.toPlainText().startsWith("début aaa"));
        // The closing word "fin" is not there: the text stops among the letters and the notice
        // takes the next line.
        QVERIFY(pane.toPlainText().endsWith("aaa\nTexte de la leçon incomplet : long.rtf"));
    }

    // A file cut short: what was read, then one line that says the end is missing.
    void textCutShort_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("last brace missing") << QByteArray("{\\rtf1 Un\\par Deux") << "Un\nDeux";
        QTest::newRow("cut in a group") << QByteArray("{\\rtf1 Un\\par {\\b Deu") << "Un\nDeu";
        // The escape has one hex digit out of two, so it yields no character, and the text ends at
        // the "r" before it.
        QTest::newRow("cut in an escape") << QByteArray("{\\rtf1 th\\'e9or\\'e") << "théor";
        // A font name is not lesson text. With nothing to show, the notice stands alone, without
        // an empty line above it.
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
        // The notice is set in italics, which marks it off from the lesson's own words.
        QVERIFY(pane.document()->lastBlock().begin().fragment().charFormat().fontItalic());
    }

    // The notice is part of what the pane shows, magnified with the text, whether the scale is
    // set before the pane shows (a window opening) or while it is on the screen (the zoom).
    void noticeKeptWhenMagnified_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("onScreen");
        QTest::addColumn<QString>("notice");
        QByteArray lesson;
        {
            QFile file(PYTHA_SOURCE_DIR "/resources/lessons/pythagore1.rtf");
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The first 400 bytes of a real lesson stop before its closing brace, so the pane has
            // to report the text as cut short.
            lesson = file.read(400);
        }
        const QString incomplete = "Texte de la leçon incomplet : agrandi.rtf";
        for (bool onScreen : {false, true}) {
            const char *when = onScreen ? "on screen" : "before showing";
            QTest::addRow("400 bytes of a lesson, %s", when) << lesson << onScreen << incomplete;
            // Groups without any text: the notice is all there is to magnify.
            QTest::addRow("200,000 braces, %s", when) << lesson_text_cases::openBraces(200'000) << onScreen << incomplete;
            QTest::addRow("one long word, %s", when) << lesson_text_cases::longWord(24, 1'000'000) << onScreen << incomplete;
            // It starts with a brace but has no \rtf after it, so this row expects the notice for
            // an unreadable file.
            QTest::addRow("not rtf, %s", when) << QByteArray(200'000, '{') << onScreen
                                               << "Texte de la leçon illisible : agrandi.rtf";
        }
    }

    void noticeKeptWhenMagnified()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, onScreen);
        QFETCH(QString, notice);
        write("cours/agrandi.rtf", bytes);
        RichTextPane pane("agrandi.rtf");
        pane.resize(390, 300);
        // Only these rows have a layout on the screen before the scale changes; in the others the
        // show() further down is the first one.
        if (onScreen) {
            pane.show();
            QVERIFY(QTest::qWaitForWindowExposed(&pane));
        }
        const QTextBlock before = pane.document()->lastBlock();
        QCOMPARE(before.text(), notice);
        // Read before setFontScale, as the base for the comparison: a notice of 12 points, say,
        // must come out at 21.6.
        const qreal size = before.begin().fragment().charFormat().fontPointSize();
        QVERIFY(size > 0);

        pane.setFontScale(1.8);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        // Polls rather than compares once, so a layout finished by a later turn of the event loop
        // passes too.
        QTRY_COMPARE(pane.document()->lastBlock().text(), notice);
        const QTextBlock after = pane.document()->lastBlock();
        QCOMPARE(after.begin().fragment().charFormat().fontPointSize(), 1.8 * size);
        // Laying the text out again must not append a second notice.
        QCOMPARE(pane.toPlainText().count(notice), 1);
        // A height above zero shows that the notice really has its place in the layout and is not
        // just present in the document.
        QVERIFY(pane.document()->documentLayout()->blockBoundingRect(after).height() > 0);
    }

    // Texts that would keep Qt's layout busy for minutes: the pane lays out their beginning,
    // no taller than a few hundred panes at any scale, in letters of at most 48 points, no line
    // wider than the pane, then the notice. The time each takes is measured by BM_LessonPane.
    void boundedLayout_data()
    {
        using namespace lesson_text_cases;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<double>("scale");
        for (double scale : {1.0, 1.8}) {
            // 288 half-points are 144 points, three times the largest letter size the pane may
            // use.
            QTest::addRow("huge font, 100 KB of words, s = %g", scale) << words(288, 100'000) << scale;
            QTest::addRow("huge font, 70 KB of words, s = %g", scale) << words(288, 70'000) << scale;
            QTest::addRow("one word of 1 MB, s = %g", scale) << longWord(24, 1'000'000) << scale;
            QTest::addRow("one word of 300 KB in small letters, s = %g", scale) << longWord(2, 300'000) << scale;
            QTest::addRow("1 MB of words, s = %g", scale) << words(24, 1'000'000) << scale;
            // 1,000,000 / 6 is 166,666 letters, each replaced by the six bytes "\par a": close to
            // a million bytes and as many paragraphs as letters.
            QTest::addRow("1 MB of paragraphs, s = %g", scale)
                << header(24) + QByteArray(1'000'000 / 6, 'x').replace("x", "\\par a") + "}" << scale;
            QTest::addRow("1 MB of tabs, s = %g", scale)
                << header(24) + QByteArray(1'000'000 / 5, 'x').replace("x", "\\tab") + "}" << scale;
        }
    }

    void boundedLayout()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(double, scale);
        write("cours/long.rtf", bytes);
        RichTextPane pane("long.rtf");
        pane.resize(390, 300);
        pane.setFontScale(scale);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        // Work still queued after the window is exposed is done before anything is measured.
        QCoreApplication::processEvents();

        QCOMPARE(pane.status(), RichTextPane::Status::Incomplete);
        QTextDocument *document = pane.document();
        const QString notice = "Texte de la leçon incomplet : long.rtf";
        QCOMPARE(document->lastBlock().text(), notice);
        QVERIFY(document->lastBlock().begin().fragment().charFormat().fontItalic());

        // What is shown is the text's beginning, a good part of it, without anything added but
        // the places where a line may break.
        QString shown = pane.toPlainText();
        // One more than the notice's length, for the line break before it.
        shown.chop(notice.size() + 1);
        // The pane adds zero-width spaces where a long word may break. They are not in the file
        // and have to go before the comparison.
        shown.remove(QChar(0x200B));
        // The same bytes read in full by the RTF reader, without the pane's limits, are the
        // yardstick for what is shown.
        std::string whole = rtf::read(std::string_view(bytes.constData(), std::size_t(bytes.size()))).plainText();
        const QString text = QString::fromStdString(whole);
        QVERIFY(text.startsWith(shown));
        // An empty text would pass the check above, as every text starts with it; this asks for a
        // real share of the lesson.
        QVERIFY2(shown.size() >= 1000, qPrintable(QString::number(shown.size())));

        const QSizeF size = document->documentLayout()->documentSize();
        // For a viewport about 300 pixels high, the bounds allow some 3,000 to 150,000 pixels:
        // enough to scroll through, yet quick to lay out.
        const int panes = int(size.height() / pane.viewport()->height());
        QVERIFY2(panes >= 10 && panes <= 500, qPrintable(QString("%1 panes").arg(panes)));
        // One pixel of slack for the fractions in the layout's width.
        QVERIFY2(size.width() <= pane.viewport()->width() + 1,
                 qPrintable(QString("%1 px in a pane of %2").arg(size.width()).arg(pane.viewport()->width())));
        // Goes through every run of letters, the notice included. At scale 1.8 the limit is 86.4
        // points.
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                QVERIFY(it.fragment().charFormat().fontPointSize() <= 48 * scale);
    }

    // A word longer than the pane, in a text of ordinary length: shown whole, broken at the
    // pane's edge.
    void longWordShownWhole()
    {
        write("cours/mot.rtf", lesson_text_cases::longWord(24, 5000));
        RichTextPane pane("mot.rtf");
        pane.resize(390, 300);
        pane.setFontScale(1.8);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QCOMPARE(pane.status(), RichTextPane::Status::Loaded);
        QString shown = pane.toPlainText();
        shown.remove(QChar(0x200B));
        // longWord() makes exactly 5000 bytes: 45 of header, 4954 letters and the closing brace.
        // All the letters must be shown.
        QCOMPARE(shown.size(), 5000 - int(lesson_text_cases::header(24).size()) - 1);
        QVERIFY(!shown.contains(' '));
        QVERIFY(pane.document()->documentLayout()->documentSize().width() <= pane.viewport()->width() + 1);
        // The word is a single paragraph, so many lines in it can only come from breaks inside the
        // word.
        QVERIFY(pane.document()->firstBlock().layout()->lineCount() > 20);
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

    // No test writes this name into "cours", so the pane has to fall back on the program's folder,
    // and filePath() tells which copy it took.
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
        // Installed copies of all three names exist, so a wrong fallback would show "installé"
        // instead of the expected text.
        for (const char *each : {"partout.rtf", "masque.rtf", "lien.rtf"})
            writeInProgramFolder(each, "{\\rtf1 install\\'e9}");
        write("cours/partout.rtf", "{\\rtf1 ici}");
        QDir().mkpath("masque.rtf");
        // The target is never made. QFile::exists() is false for such a link, so a lookup by that
        // test alone would pass on to the installed copy.
        QFile::link("nulle-part.rtf", "lien.rtf");

        RichTextPane pane(name);
        QCOMPARE(pane.toPlainText(), shown);
        // The path is reported for the refused entries as well, not just for the text that loads.
        QCOMPARE(pane.filePath(), QDir::current().filePath(name));
    }

    void missingInBothFolders()
    {
        RichTextPane pane("absent.rtf");
        QCOMPARE(pane.status(), RichTextPane::Status::Missing);
        QCOMPARE(pane.toPlainText(), QString("Texte de la leçon introuvable : absent.rtf"));
        // With no file chosen the path is empty, unlike that of a file that was found but refused.
        QCOMPARE(pane.filePath(), QString());
    }

    // A name with a folder part reaches neither folder, even one that leads into the lesson folder.
    void pathsNeverReachTheProgramFolder()
    {
        writeInProgramFolder("programme.rtf", "{\\rtf1 install\\'e9}");
        const QString viaPath = QDir(m_programFolder).filePath("programme.rtf");
        // The full path, a path that leaves the lesson folder and comes back, and a mere "./":
        // each would reach the installed file if it were resolved.
        for (const QString &name : {viaPath, QString("../lessons/programme.rtf"),
                                    QString("./programme.rtf")}) {
            RichTextPane pane(name);
            QCOMPARE(pane.status(), RichTextPane::Status::Missing);
            QCOMPARE(pane.toPlainText(), RichTextPane::missingNotice(name));
        }
    }
};

// Makes the QApplication that widgets need, then runs the private slots, with initTestCase first
// and cleanupTestCase last.
QTEST_MAIN(RichTextPaneTest)
#include "rich_text_pane_test.moc"
