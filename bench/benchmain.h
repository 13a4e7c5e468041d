// The main() of a benchmark whose windows are real but need no screen.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

// Expands to the whole program entry, so use it once, at file scope. The platform is set before
// QApplication reads it, Initialize strips the benchmark flags so that leftover arguments exit
// with 1, and the application object outlives every benchmark run.
#define VK_BENCHMARK_WINDOWS_MAIN()                               \
  int main(int argc, char** argv) {                               \
    qputenv("QT_QPA_PLATFORM", "offscreen");                      \
    benchmark::Initialize(&argc, argv);                           \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
    QApplication app(argc, argv);                                 \
    benchmark::RunSpecifiedBenchmarks();                          \
    benchmark::Shutdown();                                        \
    return 0;                                                     \
  }
