#ifndef BENCHMAIN_H
#define BENCHMAIN_H

#include <functional>
#include <map>
#include <string>

// The main of a benchmark that drives widgets: an offscreen application
// (unless a platform is chosen), Google Benchmark's flags, the runs, then
// printGoals for the name=ratio lines. registerBenchmarks, when given, adds
// benchmarks built at run time before they run.
int RunWidgetBenchmarks(int argc, char** argv, const std::function<void()>& printGoals,
                        const std::function<void()>& registerBenchmarks = {});

// The goals a benchmark gathers while it runs, by name.
using BenchGoals = std::map<std::string, double>;
// One "name=ratio" line per goal, in name order.
void PrintGoalLines(const BenchGoals& goals);

#endif // BENCHMAIN_H
