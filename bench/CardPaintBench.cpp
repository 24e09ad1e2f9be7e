// The life card on the desktop: made from a calculation's facts and
// painted with QPainter into the image the clipboard, the save and the
// card window take, at 1× and 2×; and the PNG of the 1× image.
#include "engine/DateValue.h"
#include "form/Card.h"
#include "qt/CardPainter.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

talvane::TCardFacts Facts() {
    using namespace std::chrono;
    return {talvane::EncodeDate(year{1990} / May / 20), 98,
            talvane::MomentValue({year{2025} / January / 1, hours{12}}),
            "您的BMI值:22.86,体质:正常范围"};
}

void MakeAndPaintTheCard(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const talvane::TCardFacts facts = Facts();
    for (auto _ : state)
        benchmark::DoNotOptimize(CardImage(talvane::MakeCard(facts), scale));
}
BENCHMARK(MakeAndPaintTheCard)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void EncodeThePng(benchmark::State& state) {
    const QImage image = CardImage(talvane::MakeCard(Facts()));
    for (auto _ : state)
        benchmark::DoNotOptimize(PngOf(image));
    state.counters["bytes"] = static_cast<double>(PngOf(image).size());
}
BENCHMARK(EncodeThePng)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv); // for the fonts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
