// SPDX-License-Identifier: GPL-3.0-or-later
// BM_LessonPane/<case>: what the pupil waits for when a lesson text that asks for much layout
// opens: the pane reads the file, takes the screen's font scale (1.5) and its place (390 px wide),
// shows, and its whole text is laid out. The .../Rescaled cases time one more change of scale
// (1.5 to 1.65, a zoom step) on the open pane, laid out again whole. Budget: 1 s each (the pupil
// sees the text or its notice within a second). What the pane shows for these texts is checked
// by tests/shell/rich_text_pane_test.
#include "bench_application.h"
#include "rich_text_pane.h"

#include "../tests/shell/lesson_text_cases.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// The whole text laid out: the last block's place needs every block before it.
double layOutWhole(RichTextPane &pane)
{
    QCoreApplication::processEvents();
    QTextDocument *document = pane.document();
    return document->documentLayout()->blockBoundingRect(document->lastBlock()).bottom();
}

void openPane(benchmark::State &state, const QByteArray &bytes, bool rescale)
{
    bench::ensureApplication();
    QTemporaryDir folder;
    const QString oldFolder = QDir::currentPath();
    QFile file(QDir(folder.path()).filePath(QStringLiteral("pythagore1.rtf")));
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the lesson text");
        return;
    }
    file.close();
    QDir::setCurrent(folder.path());
    for (auto _ : state) {
        if (rescale)
            state.PauseTiming();
        auto pane = std::make_unique<RichTextPane>(QStringLiteral("pythagore1.rtf"));
        pane->setFontScale(1.5);
        pane->setGeometry(0, 0, 390, 300);
        pane->show();
        benchmark::DoNotOptimize(layOutWhole(*pane));
        if (rescale) {
            state.ResumeTiming();
            pane->setFontScale(1.65);
            pane->setGeometry(0, 0, 429, 330);
            benchmark::DoNotOptimize(layOutWhole(*pane));
        }
        state.PauseTiming();
        pane.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    QDir::setCurrent(oldFolder);
}

const bool kRegistered = [] {
    using namespace lesson_text_cases;
    struct Case {
        const char *name;
        std::function<QByteArray()> bytes;
    };
    const Case cases[] = {
        {"HugeFontWords100KB", [] { return words(288, 100'000); }},
        {"HugeFontWords50KB", [] { return words(288, 50'000); }},
        {"HugeFontWords70KB", [] { return words(288, 70'000); }},
        {"LongWord10KB", [] { return longWord(24, 10'000); }},
        {"LongWord100KB", [] { return longWord(24, 100'000); }},
        {"LongWord300KB", [] { return longWord(24, 300'000); }},
        {"LongWord1MB", [] { return longWord(24, int(RichTextPane::kMaxFileBytes)); }},
        {"Words1MB", [] { return words(24, int(RichTextPane::kMaxFileBytes)); }},
        {"OpenBraces200K", [] { return openBraces(200'000); }},
    };
    for (const Case &each : cases) {
        const QByteArray bytes = each.bytes();
        for (bool rescale : {false, true}) {
            const std::string name = std::string("BM_LessonPane/") + each.name + (rescale ? "/Rescaled" : "");
            benchmark::RegisterBenchmark(name.c_str(), [bytes, rescale](benchmark::State &state) {
                openPane(state, bytes, rescale);
            })->Unit(benchmark::kMillisecond)->Iterations(1);
        }
    }
    return true;
}();

} // namespace
