// SPDX-FileCopyrightText: 2026 The Pronosto developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the program beside bare Qt programs, each pair measured in turns in one run so both
// sides see the same machine:
// - a headless command, `pronosto --report` on a complete tournament, against the smallest QtCore
//   program that writes a line: process start to its end;
// - the main window on a complete tournament against a bare Qt Widgets program with as many controls
//   of the same kinds, and against an empty window: process start to the first window shown and
//   painted, told by the preloaded probe (startup_probe.cpp); all offscreen unless QT_QPA_PLATFORM
//   names a display.
// Each benchmark's time is the program's; its counters give both medians and their ratio.

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString Bin = QStringLiteral(PRONOSTO_BENCH_BIN);
const QString CompleteResults = QStringLiteral(PRONOSTO_BENCH_DATA "/results_complete.ini");

struct Program
{
    QString path;
    QStringList arguments;
    bool window = false; // time to the first window shown, else to the end
};

const Program Pronosto{Bin + u"/pronosto"_s, {u"--results"_s, CompleteResults}, true};

long long now()
{
    const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count();
}

// Seconds from the start of the process to its end or to its first window; negative on failure.
double startOnce(const Program &program)
{
    QProcess process;
    if (program.window) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"LD_PRELOAD"_s, Bin + u"/libstartup_probe.so"_s);
        process.setProcessEnvironment(env);
    } else {
        process.setStandardOutputFile(QProcess::nullDevice());
    }
    const long long started = now();
    process.start(program.path, program.arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return -1;
    const long long ended = now();
    if (!program.window)
        return static_cast<double>(ended - started) / 1e9;
    bool ok = false;
    const long long shown = process.readAllStandardOutput().trimmed().toLongLong(&ok);
    return ok ? static_cast<double>(shown - started) / 1e9 : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void compare(benchmark::State &state, const Program &floor, const Program &pronosto)
{
    std::vector<double> floorTimes;
    std::vector<double> pronostoTimes;
    for (auto _ : state) {
        const double f = startOnce(floor);
        const double p = startOnce(pronosto);
        if (f < 0 || p < 0) {
            state.SkipWithError("a program did not come up and end");
            return;
        }
        floorTimes.push_back(f);
        pronostoTimes.push_back(p);
        state.SetIterationTime(p);
    }
    const double floorMedian = median(floorTimes);
    const double pronostoMedian = median(pronostoTimes);
    state.counters["floor_ms"] = floorMedian * 1e3;
    state.counters["pronosto_ms"] = pronostoMedian * 1e3;
    state.counters["ratio"] = pronostoMedian / floorMedian;
}

void reportAgainstBareQtCore(benchmark::State &state)
{
    compare(state, {Bin + u"/startup_probe_core"_s, {}, false},
            {Pronosto.path, {u"--report"_s, u"--results"_s, CompleteResults}, false});
}
BENCHMARK(reportAgainstBareQtCore)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The same on a 2026 file (the real results built in): the program reads the 2026 edition first.
void report2026AgainstBareQtCore(benchmark::State &state)
{
    static QTemporaryDir dir;
    const QString results = dir.filePath(u"2026.ini"_s);
    if (!QFileInfo::exists(results)
        && QProcess::execute(Pronosto.path, {u"--actual-results"_s, results, u"--edition"_s, u"2026"_s}) != 0) {
        state.SkipWithError("no 2026 results file could be made");
        return;
    }
    compare(state, {Bin + u"/startup_probe_core"_s, {}, false},
            {Pronosto.path, {u"--report"_s, u"--results"_s, results}, false});
}
BENCHMARK(report2026AgainstBareQtCore)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void windowAgainstAsManyControls(benchmark::State &state)
{
    compare(state, {Bin + u"/startup_probe_controls"_s, {}, true}, Pronosto);
}
BENCHMARK(windowAgainstAsManyControls)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void windowAgainstEmptyWindow(benchmark::State &state)
{
    compare(state, {Bin + u"/startup_probe_floor"_s, {}, true}, Pronosto);
}
BENCHMARK(windowAgainstEmptyWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
