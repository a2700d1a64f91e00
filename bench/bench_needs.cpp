// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a team needs, by the number of open matches in its group (2: the last round; 6: before the
// first match). Each analysis is measured with its floor: ranking every combination of scores it
// examines once, with nothing summed up. The limits: 50 ms for the last round, 1 s for any group.

#include "lang/needssentences.h"
#include "model/groupneeds.h"
#include "model/tournament.h"

#include <benchmark/benchmark.h>

using namespace pronosto;
using namespace Qt::StringLiterals;

namespace {

// Group A with its real first results (France 0-1 Senegal, Uruguay 1-2 Denmark, Denmark 1-1
// Senegal, France 0-0 Uruguay), and a made-up result after, with the last `open` matches open.
needs::GroupSituation groupA(int open)
{
    static const char *const Results[6][2] = {{"0", "1"}, {"1", "2"}, {"1", "1"}, {"0", "0"}, {"2", "0"}, {"3", "3"}};
    Tournament t;
    for (int m = 1; m <= 6 - open; ++m) {
        t.setGroupScore(0, m, 1, QString::fromLatin1(Results[m - 1][0]));
        t.setGroupScore(0, m, 2, QString::fromLatin1(Results[m - 1][1]));
    }
    return needs::groupSituation(t, 0);
}

constexpr int Senegal = 2; // listing index in group A

void counters(benchmark::State &state, int open)
{
    const int goals = needs::maxGoalsFor(open);
    double combinations = 1;
    for (int i = 0; i < 2 * open; ++i)
        combinations *= goals + 1;
    state.counters["combinations"] = combinations;
    state.counters["max_goals"] = goals;
    state.counters["limit_ms"] = open <= 2 ? 50 : 1000;
}

// The analysis and its sentences, as the command and the window ask for them.
void analysis(benchmark::State &state)
{
    const int open = int(state.range(0));
    const needs::GroupSituation group = groupA(open);
    for (auto _ : state) {
        const needs::Analysis a = needs::analyse(group, Senegal, needs::ProgramRanking(group));
        QStringList sentences = lang::needsSentences(a, group, u'A', 0);
        benchmark::DoNotOptimize(sentences);
    }
    counters(state, open);
}
BENCHMARK(analysis)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// The floor: every combination ranked once.
void floorRanking(benchmark::State &state)
{
    const int open = int(state.range(0));
    const needs::GroupSituation group = groupA(open);
    const needs::ProgramRanking ranking(group);
    const int base = needs::maxGoalsFor(open) + 1;
    std::vector<needs::Score> scores(group.matches.size());
    std::vector<int> openMatches;
    for (size_t m = 0; m < group.matches.size(); ++m) {
        if (group.matches[m].score)
            scores[m] = *group.matches[m].score;
        else
            openMatches.push_back(int(m));
    }
    int count = 1;
    for (int i = 0; i < 2 * open; ++i)
        count *= base;
    needs::GroupOrder table;
    for (auto _ : state) {
        for (int index = 0; index < count; ++index) {
            int rest = index;
            for (int m : openMatches) {
                scores[size_t(m)].goals1 = rest % base;
                rest /= base;
                scores[size_t(m)].goals2 = rest % base;
                rest /= base;
            }
            ranking.rank(scores, table);
            benchmark::DoNotOptimize(table.order.data());
        }
    }
    counters(state, open);
}
BENCHMARK(floorRanking)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
