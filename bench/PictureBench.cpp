// Decoding the window's seven pictures from the embedded JPEGs, as the
// window does at start-up (the two buttons' released pictures twice).
#include "ui/Pictures.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void DecodeTheSevenPictures(benchmark::State& state) {
    const QString names[] = {"background", "calc-red",  "reset-red", "calc-gold",
                             "calc-red",   "reset-red", "reset-gold"};
    for (auto _ : state)
        for (const QString& name : names)
            benchmark::DoNotOptimize(LoadPicture(name));
}
BENCHMARK(DecodeTheSevenPictures)->Unit(benchmark::kMicrosecond);

void DecodeTheBackground(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadPicture(QStringLiteral("background")));
}
BENCHMARK(DecodeTheBackground)->Unit(benchmark::kMicrosecond);

void DecodeTheBackgroundAt2x(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadPicture(QStringLiteral("background"), 2));
}
BENCHMARK(DecodeTheBackgroundAt2x)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv); // for the embedded resources and QImage
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
