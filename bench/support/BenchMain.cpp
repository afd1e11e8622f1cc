/*
 * Runs a widget benchmark program from start-up to its printed goals, which come last because the
 * runs fill them in.
 */
#include "BenchMain.h"

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include <cstdio>

int RunWidgetBenchmarks(int argc, char** argv, const std::function<void()>& printGoals,
                        const std::function<void()>& registerBenchmarks)
{
    // Has to come before the QApplication, whose constructor picks the platform; a value already
    // set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (registerBenchmarks)
        registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printGoals();
    return 0;
}

void PrintGoalLines(const BenchGoals& goals)
{
    for (const auto& goal : goals)
        std::printf("%s=%.3g\n", goal.first.c_str(), goal.second);
}
