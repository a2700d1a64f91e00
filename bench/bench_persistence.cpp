// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up reading of a complete results file, and the report text of a complete tournament.

#include "lang/translator.h"
#include "model/tournament.h"
#include "outputs/report.h"
#include "persistence/resultsfile.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace pronosto;
using namespace Qt::StringLiterals;

namespace {

const QString CompleteResults = QStringLiteral(PRONOSTO_BENCH_DATA "/results_complete.ini");

struct State
{
    Tournament tournament;
    Preferences preferences;
    lang::RecordingLanguageView captions;
    lang::Translator translator{preferences, tournament, captions, lang::DateTimeForms(QLocale::c())};
    ResultsFile file{translator};

    State() { file.setPath(CompleteResults); }
};

// From the file on disk to the rebuilt tables, tree and champion, in a program state as it is
// before start-up reading.
void readAllComplete(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<State>();
        state.ResumeTiming();
        if (s->file.ReadAll() != ReadOutcome::Loaded || s->tournament.champion() != u"Brazil"_s)
            state.SkipWithError("the results file did not load");
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(readAllComplete)->Unit(benchmark::kMillisecond);

void reportComplete(benchmark::State &state)
{
    State s;
    if (s.file.ReadAll() != ReadOutcome::Loaded)
        state.SkipWithError("the results file did not load");
    for (auto _ : state) {
        const QStringList lines = outputs::ReportLines(s.tournament, s.preferences, s.captions);
        QByteArray bytes = outputs::ReportBytes(lines);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(reportComplete)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
