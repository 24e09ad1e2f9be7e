#include "engine/Bmi.h"
#include "engine/Measure.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void CheckHeightOfAMebibyte(benchmark::State& state) {
    const std::string text(1 << 20, '7');
    for (auto _ : state) benchmark::DoNotOptimize(talvane::CheckHeight(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(CheckHeightOfAMebibyte);

void CheckHeightOfAMebibyteFraction(benchmark::State& state) {
    const std::string text = "1." + std::string((1 << 20) - 2, '3');
    for (auto _ : state) benchmark::DoNotOptimize(talvane::CheckHeight(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(CheckHeightOfAMebibyteFraction);

void BmiAndMessage(benchmark::State& state) {
    for (auto _ : state) {
        const double bmi = talvane::BmiFromMeasures(175, 70);
        benchmark::DoNotOptimize(talvane::BmiMessageText(bmi));
    }
}
BENCHMARK(BmiAndMessage);

} // namespace
