// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window with a complete tournament: building it, and one keystroke in Brazil's 1/8 final
// (Brazil being the champion), measured through the window: key filter, model, binding, colouring.

#include "ui/mainform.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

using namespace pronosto;
using namespace Qt::StringLiterals;

namespace {

const QString CompleteResults = QStringLiteral(PRONOSTO_UI_BENCH_DATA "/complete.ini");

ui::MainFormSettings settings()
{
    ui::MainFormSettings s;
    s.resultsPath = CompleteResults;
    s.dateTimeForms = lang::DateTimeForms(QLocale::c());
    return s;
}

void constructMainWindow(benchmark::State &state)
{
    for (auto _ : state) {
        auto form = std::make_unique<ui::TMainForm>(settings());
        if (form->tournament().champion() != u"Brazil"_s)
            state.SkipWithError("the results file did not load");
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(constructMainWindow)->Unit(benchmark::kMillisecond);

// Puts Brazil back on its way to the title after the keystroke took it out.
void restoreBrazil(Tournament &t)
{
    t.setKnockoutScore(Stage::Final8, 6, 1, u"2"_s);
    t.setKnockoutScore(Stage::Final4, 1, 2, u"2"_s);
    t.setKnockoutScore(Stage::Final2, 2, 1, u"1"_s);
    t.setKnockoutScore(Stage::Third, 1, 2, u"3"_s);
    t.setKnockoutScore(Stage::Final, 1, 2, u"2"_s);
}

template<bool Paint>
void keystrokeToTheChampion(benchmark::State &state)
{
    ui::TMainForm form(settings());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        state.SkipWithError("the window did not show");
    auto *box = qobject_cast<QLineEdit *>(form.control(u"Final861"_s));
    Tournament &t = form.tournament();
    for (auto _ : state) {
        state.PauseTiming();
        restoreBrazil(t);
        QCoreApplication::processEvents();
        box->setFocus();
        box->end(false);
        state.ResumeTiming();
        // Backspace empties Brazil's winning score: the placeholder runs down to the champion.
        QTest::keyClick(box, Qt::Key_Backspace);
        if constexpr (Paint)
            QCoreApplication::processEvents();
        benchmark::DoNotOptimize(t.champion());
    }
    if (t.champion() != Placeholder)
        state.SkipWithError("the keystroke did not reach the champion");
}
BENCHMARK(keystrokeToTheChampion<false>)->Name("keystrokeToTheChampion")->Unit(benchmark::kMicrosecond);
BENCHMARK(keystrokeToTheChampion<true>)->Name("keystrokeToTheChampion/withRepaint")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
