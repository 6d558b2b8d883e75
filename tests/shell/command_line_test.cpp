// SPDX-License-Identifier: GPL-3.0-or-later
// The options the program answers before its application object: which arguments ask for the
// version or the help, what is printed, and a standard output that cannot be written.
#include "command_line.h"

#include <QTest>

#include <cstdio>
#include <vector>

namespace {
// What one call of command_line::answer gave: an exit status, or none when the program should go
// on and start, and everything it printed.
struct Answer {
    std::optional<int> status;
    QString text;
};

// Calls the function as main would, with a C argument array, and captures its output in a
// temporary file.
Answer run(const QStringList &args)
{
    std::vector<QByteArray> bytes{QByteArrayLiteral("pythagore")};
    for (const QString &arg : args)
        bytes.push_back(arg.toUtf8());
    // This array only points into the strings of `bytes`, so that list is filled first and must
    // stay alive and unchanged during the call.
    std::vector<const char *> argv;
    for (const QByteArray &b : bytes)
        argv.push_back(b.constData());
    // As in main, a null pointer closes the array and is not counted in the argument count passed
    // below.
    argv.push_back(nullptr);

    std::FILE *out = std::tmpfile();
    Answer answer;
    answer.status = command_line::answer(int(bytes.size()), argv.data(), out);
    // A stream that was written to must be repositioned before it is read. This also flushes what
    // was printed and returns to its start.
    std::rewind(out);
    QByteArray printed;
    char buffer[512];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
        printed.append(buffer, qsizetype(n));
    std::fclose(out);
    answer.text = QString::fromUtf8(printed);
    return answer;
}
} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("printed"); // "version", "help" or "" (the program starts)
        QTest::newRow("no argument") << QStringList{} << "";
        QTest::newRow("--version") << QStringList{"--version"} << "version";
        QTest::newRow("--help") << QStringList{"--help"} << "help";
        // "offscreen" belongs to -platform; the search goes on after it and finds --version.
        QTest::newRow("after a Qt option and its value") << QStringList{"-platform", "offscreen", "--version"} << "version";
        // The value is joined by an equals sign, so the next argument is not consumed and --help
        // counts.
        QTest::newRow("after a Qt option holding its value") << QStringList{"-style=fusion", "--help"} << "help";
        // -style takes the next argument as its value, so --help is not a request here and the
        // program starts.
        QTest::newRow("the value of a Qt option") << QStringList{"-style", "--help"} << "";
        QTest::newRow("the value of a Qt option in Qt's -- form") << QStringList{"--platform", "--version"} << "";
        QTest::newRow("the first of the two wins") << QStringList{"--version", "--help"} << "version";
        QTest::newRow("other arguments are ignored") << QStringList{"pythagore2.rtf", "-x", "--verbose"} << "";
        QTest::newRow("an ignored argument before") << QStringList{"cours", "--help"} << "help";
        QTest::newRow("single-dash forms are not ours") << QStringList{"-version", "-help"} << "";
    }
    void answers()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, printed);
        const Answer answer = run(args);
        // Starting normally means both no status and not a single character printed.
        if (printed.isEmpty()) {
            QVERIFY(!answer.status.has_value());
            QVERIFY(answer.text.isEmpty());
            return;
        }
        QCOMPARE(answer.status, std::optional<int>(0));
        // The expected text comes from the same functions the program uses, so rewording the help
        // does not break this test.
        const QString expected = QString::fromStdString(
            printed == QLatin1String("version") ? command_line::versionText() : command_line::helpText());
        QCOMPARE(answer.text, expected);
    }

    void versionIsTheProjects()
    {
        QCOMPARE(QString::fromLatin1(command_line::version()), QStringLiteral(PYTHA_PROJECT_VERSION));
        // The macro must expand to a string literal, since it is joined with its neighbours at
        // compile time. The line feed proves that nothing follows the number on the first line.
        QVERIFY(QString::fromStdString(command_line::versionText())
                    .startsWith(QStringLiteral("pythagore " PYTHA_PROJECT_VERSION "\n")));
    }

    void helpIsFrenchUsage()
    {
        const QString help = QString::fromStdString(command_line::helpText());
        QVERIFY(help.startsWith(QStringLiteral("Utilisation : pythagore")));
        QVERIFY(help.contains(QStringLiteral("--version")));
        QVERIFY(help.endsWith(QLatin1Char('\n')));
    }

    void unwritableOutputFails()
    {
        // This Linux device opens normally but refuses every write as if the disk were full.
        std::FILE *full = std::fopen("/dev/full", "w");
        if (!full)
            QSKIP("no /dev/full on this system");
        const char *argv[] = {"pythagore", "--help", nullptr};
        // Short output can wait in the stream's buffer, so the failure may show only on flushing;
        // status 1 requires that it be noticed before the function returns.
        QCOMPARE(command_line::answer(2, argv, full), std::optional<int>(1));
        std::fclose(full);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
