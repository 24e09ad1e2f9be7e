// Making the life card: the steps, the cells and the texts of a calculation,
// for the shortest, the default and the longest span.
#include "engine/DateValue.h"
#include "form/Card.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

void MakeLifeCard(benchmark::State& state) {
    using namespace std::chrono;
    const talvane::TCardFacts facts{talvane::EncodeDate(year{1990} / May / 20),
                                    static_cast<int>(state.range(0)),
                                    talvane::MomentValue({year{2025} / January / 1, hours{12}}),
                                    "您的BMI值:22.86,体质:正常范围"};
    for (auto _ : state)
        benchmark::DoNotOptimize(talvane::MakeCard(facts));
    state.counters["steps"] = static_cast<double>(talvane::MakeCard(facts).Steps.size());
}
BENCHMARK(MakeLifeCard)->Arg(65)->Arg(98)->Arg(103)->Unit(benchmark::kMicrosecond);

} // namespace
