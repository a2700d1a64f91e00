// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The model's two costly paths: the worst single edit and loading a complete tournament.

#include "model/tournament.h"

#include <benchmark/benchmark.h>

using namespace pronosto;
using namespace Qt::StringLiterals;

namespace {

// Every group decided, every knockout match won 2-1 by side 1, so 1/8 final 1's winner is the champion.
void fillAll(Tournament &t)
{
    for (int g = 0; g < GroupCount; ++g) {
        for (int m = 1; m <= GroupMatchCount; ++m) {
            t.setGroupScore(g, m, 1, QString::number((g + m) % 4));
            t.setGroupScore(g, m, 2, QString::number((g * m) % 3));
        }
    }
    for (Stage stage : AllStages) {
        for (int m = 1; m <= matchCount(stage); ++m) {
            t.setKnockoutScore(stage, m, 1, u"2"_s);
            t.setKnockoutScore(stage, m, 2, u"1"_s);
        }
    }
}

void worstEdit(benchmark::State &state)
{
    Tournament t;
    fillAll(t);
    const SlotId box = slot::knockoutScore(Stage::Final8, 1, 2);
    // The timed edit empties the box; the untimed one puts back the whole path.
    for (auto _ : state) {
        t.store().write(box, QString());
        state.PauseTiming();
        t.store().write(box, u"1"_s);
        for (Stage stage : {Stage::Final4, Stage::Final2, Stage::Final}) {
            t.setKnockoutScore(stage, stage == Stage::Final4 ? 2 : 1, 1, u"2"_s);
        }
        t.setKnockoutScore(Stage::Third, 1, 1, u"2"_s);
        state.ResumeTiming();
    }
    if (t.champion() != t.knockoutName(Stage::Final8, 1, 1))
        state.SkipWithError("the path was not restored");
}
BENCHMARK(worstEdit)->Unit(benchmark::kMicrosecond);

void loadComplete(benchmark::State &state)
{
    for (auto _ : state) {
        Tournament t;
        fillAll(t);
        benchmark::DoNotOptimize(t.champion());
    }
}
BENCHMARK(loadComplete)->Unit(benchmark::kMicrosecond);

void constructOnly(benchmark::State &state)
{
    for (auto _ : state) {
        Tournament t;
        benchmark::DoNotOptimize(t.champion());
    }
}
BENCHMARK(constructOnly)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
