// Decoding the window's pictures from the embedded JPEGs: the five
// drawings, as the window decodes each once (the pressed ones at their first
// use), and the background at both scales.
#include "qt/Pictures.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

using talvane::TPicture;

void DecodeTheFivePictures(benchmark::State& state) {
    const TPicture pictures[] = {TPicture::Background, TPicture::CalcRed, TPicture::ResetRed,
                                 TPicture::CalcGold, TPicture::ResetGold};
    for (auto _ : state)
        for (const TPicture picture : pictures)
            benchmark::DoNotOptimize(LoadPicture(picture));
}
BENCHMARK(DecodeTheFivePictures)->Unit(benchmark::kMicrosecond);

void DecodeTheBackground(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadPicture(TPicture::Background));
}
BENCHMARK(DecodeTheBackground)->Unit(benchmark::kMicrosecond);

void DecodeTheBackgroundAt2x(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadPicture(TPicture::Background, 2));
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
