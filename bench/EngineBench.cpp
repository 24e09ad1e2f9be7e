#include "engine/Bmi.h"
#include "engine/DateValue.h"
#include "engine/Measure.h"
#include "form/UFrmMain.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

void CheckHeightOfAMebibyte(benchmark::State& state) {
    // 1 << 20 is 1,048,576 characters, which SetBytesProcessed turns into a throughput.
    const std::string text(1 << 20, '7');
    for (auto _ : state)
        benchmark::DoNotOptimize(talvane::CheckHeight(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(CheckHeightOfAMebibyte);

void CheckHeightOfAMebibyteFraction(benchmark::State& state) {
    // The two characters of "1." are taken off the count, so this text is exactly as long as the
    // whole-number one and the two rates compare directly.
    const std::string text = "1." + std::string((1 << 20) - 2, '3');
    for (auto _ : state)
        benchmark::DoNotOptimize(talvane::CheckHeight(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(CheckHeightOfAMebibyteFraction);

void BmiAndMessage(benchmark::State& state) {
    for (auto _ : state) {
        // 70 / 175² × 10000 is 22.857…, rounded to 22.86, which falls in the normal band.
        const double bmi = talvane::BmiFromMeasures(175, 70);
        benchmark::DoNotOptimize(talvane::BmiMessageText(bmi));
    }
}
BENCHMARK(BmiAndMessage);

// A view that shows nothing: what a click costs without a toolkit.
class TQuietView final : public talvane::TView {
public:
    void SetCaption(talvane::TComponentId, const std::string&) override {}
    void SetHint(talvane::TComponentId, const std::string&) override {}
    void SetItems(talvane::TComponentId, const std::vector<std::string>&, int) override {}
    std::string EntryText(talvane::TComponentId entry) const override {
        return entry == talvane::TComponentId::txtHeight ? "175" : "70";
    }
    void ClearEntry(talvane::TComponentId) override {}
    void SelectAll(talvane::TComponentId) override {}
    void Focus(talvane::TComponentId) override {}
    void SetOffered(talvane::TComponentId, bool) override {}
    void ShowHint(talvane::TComponentId, bool) override {}
    void ShowPicture(talvane::TComponentId, talvane::TPicture) override {}
    void Announce(const std::string&) override {}
    void WithdrawAnnouncement() override {}
    void Reveal(const std::vector<talvane::TComponentId>&) override {}
};

// A desktop whose boxes close at once, at a fixed moment.
class TQuietDesktop final : public talvane::TDesktop {
public:
    // The callback runs before the call returns, so no box is left open from one iteration to the
    // next.
    void ShowWarning(const std::string&, TClosed closed) override { closed(); }
    void ShowError(const std::string&, TClosed closed) override { closed(); }
    void OpenAddress(const std::string&) override {}
    talvane::TLocalTime Now() const override {
        using namespace std::chrono;
        return {year{2025} / January / 1, hours{12}};
    }
    std::string DecimalSeparator() const override { return "."; }
};

// A click on 计算: the pressed picture, the whole calculate request, the released picture.
void CalculateRequest(benchmark::State& state) {
    TQuietView view;
    TQuietDesktop desktop;
    talvane::TForm1 form(view, desktop);
    // Set-up is done once, outside the timed loop.
    form.Created();
    for (auto _ : state)
        form.Press(talvane::TComponentId::imgBtnCalc);
}
BENCHMARK(CalculateRequest);

} // namespace
