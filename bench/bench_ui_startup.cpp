// Start-up time, process start to the main window shown: the program with a complete tournament
// beside the smallest Qt Widgets program, both started the same way (offscreen unless a display
// is given through QT_QPA_PLATFORM). Each probe prints the moment its window was shown.

#include <QCoreApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

void startProcess(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    for (auto _ : state) {
        QProcess process;
        const auto started = std::chrono::steady_clock::now().time_since_epoch();
        process.start(program, arguments);
        bool ok = false;
        const long long shown = process.waitForFinished(30000) && process.exitCode() == 0
                                    ? process.readAllStandardOutput().trimmed().toLongLong(&ok)
                                    : 0;
        if (!ok) {
            state.SkipWithError("the program did not come up and end");
            break;
        }
        const long long start = std::chrono::nanoseconds(started).count();
        state.SetIterationTime(static_cast<double>(shown - start) / 1e9);
    }
}

void floorProgram(benchmark::State &state)
{
    startProcess(state, QStringLiteral(PRONOSTO_UI_BENCH_BIN "/startup_probe_floor"), {});
}
BENCHMARK(floorProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void pronostoComplete(benchmark::State &state)
{
    startProcess(state, QStringLiteral(PRONOSTO_UI_BENCH_BIN "/startup_probe_pronosto"),
                 {QStringLiteral(PRONOSTO_UI_BENCH_DATA "/complete.ini")});
}
BENCHMARK(pronostoComplete)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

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
