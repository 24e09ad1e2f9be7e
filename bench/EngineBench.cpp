#include "engine/Bmi.h"
#include "engine/CalcRequest.h"
#include "engine/DateValue.h"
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

// The whole calculate request on plain values, as one click runs it.
void CalculateRequest(benchmark::State& state) {
    using namespace std::chrono;
    const double now = talvane::MomentValue({year{2025} / January / 1, hours{12}});
    for (auto _ : state) {
        talvane::TEntryTexts entries("175", "70");
        benchmark::DoNotOptimize(talvane::CalculateRequest({entries, {}, {"1990", "05", "20"}, now}));
    }
}
BENCHMARK(CalculateRequest);

} // namespace
