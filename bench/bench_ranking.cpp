// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ranking one four-team group by an edition's rules (2002 by exchanges, 2026 head-to-head first),
// as an analysis of what a team needs will do many thousands of times, against the tournament
// model's recomputation of one group (the floor: what ranking a group costs today). Both run in
// turns in one benchmark so they see the same machine; the time is the ranking's, the counters
// give both rates and how many times faster the ranking is.

#include "editions/edition.h"
#include "model/tournament.h"
#include "ranking/groupranking.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

using namespace pronosto;
using namespace Qt::StringLiterals;

namespace {

constexpr int Batch = 2000; // groups per turn

editions::Edition edition(int id)
{
    const editions::ReadResult read = editions::readEditionFile(u":/editions/%1.json"_s.arg(id));
    if (!read.edition)
        qFatal("%s", qPrintable(read.error));
    return *read.edition;
}

// Group A's six matches of an edition, filled with random scores (0 to 4 goals, one in eight not
// played), as many groups as a turn ranks.
std::vector<std::array<ranking::Match, 6>> randomGroups(const editions::Edition &e)
{
    const editions::Group &a = e.groups.first();
    std::array<ranking::Match, 6> shape {};
    int k = 0;
    for (const editions::Match &m : e.matches) {
        if (m.group == a.letter && k < 6)
            shape[size_t(k++)]
                = { int(a.teams.indexOf(m.sides[0].team)), int(a.teams.indexOf(m.sides[1].team)) };
    }
    QRandomGenerator random(2026);
    std::vector<std::array<ranking::Match, 6>> groups(Batch, shape);
    for (auto &group : groups) {
        for (ranking::Match &m : group) {
            const bool played = random.bounded(8) != 0;
            m.goals1 = played ? std::int32_t(random.bounded(5)) : -1;
            m.goals2 = played ? std::int32_t(random.bounded(5)) : -1;
        }
    }
    return groups;
}

double seconds(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

void againstTheModel(benchmark::State &state, int editionId)
{
    const editions::Edition e = edition(editionId);
    const ranking::Rules rules = ranking::groupRules(e);
    const auto groups = randomGroups(e);

    // The floor: the model with every group filled, recomputing one group after the other.
    Tournament model;
    QRandomGenerator random(2002);
    for (int g = 0; g < GroupCount; ++g) {
        for (int m = 1; m <= GroupMatchCount; ++m) {
            model.setGroupScore(g, m, 1, QString::number(random.bounded(5)));
            model.setGroupScore(g, m, 2, QString::number(random.bounded(5)));
        }
    }

    double rankingTime = 0;
    double modelTime = 0;
    long long ranked = 0;
    ranking::GroupTable table;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (const auto &group : groups) {
            ranking::rankGroup(rules, 4, group, table);
            benchmark::DoNotOptimize(table);
        }
        const double r = seconds(start);
        start = std::chrono::steady_clock::now();
        for (int k = 0; k < Batch; ++k)
            model.GroupChange(k % GroupCount);
        modelTime += seconds(start);
        rankingTime += r;
        ranked += Batch;
        state.SetIterationTime(r);
    }
    state.SetItemsProcessed(ranked);
    state.counters["rankings_per_s"] = double(ranked) / rankingTime;
    state.counters["model_groups_per_s"] = double(ranked) / modelTime;
    state.counters["times_faster"] = modelTime / rankingTime;
}

void rank2002AgainstTheModel(benchmark::State &state)
{
    againstTheModel(state, 2002);
}
BENCHMARK(rank2002AgainstTheModel)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void rank2026AgainstTheModel(benchmark::State &state)
{
    againstTheModel(state, 2026);
}
BENCHMARK(rank2026AgainstTheModel)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
