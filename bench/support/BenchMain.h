#ifndef BENCHMAIN_H
#define BENCHMAIN_H

#include <functional>

// The main of a benchmark that drives widgets: an offscreen application
// (unless a platform is chosen), Google Benchmark's flags, the runs, then
// printGoals for the name=ratio lines. registerBenchmarks, when given, adds
// benchmarks built at run time before they run.
int RunWidgetBenchmarks(int argc, char** argv, const std::function<void()>& printGoals,
                        const std::function<void()>& registerBenchmarks = {});

#endif // BENCHMAIN_H
