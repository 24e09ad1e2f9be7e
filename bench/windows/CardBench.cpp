// card_bench.exe: making and painting the life card on Windows, a
// benchmark (it prints figures and fails on nothing): the form's card for
// the shortest, the default and the longest span, painted with GDI at the
// card's own size and at twice it, fitted to the card window's picture,
// and encoded as a PNG; each the median and fastest of RUNS runs (31).
//   card_bench.exe [RUNS]
#include "engine/DateValue.h"
#include "form/Card.h"
#include "win32/WinCardPicture.h"
#include "win32/WinPng.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using namespace std::chrono;

// The median and the fastest of the runs, in milliseconds.
void Report(const char* what, int years, int runs, const std::function<void()>& step) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = steady_clock::now();
        step();
        times.push_back(duration<double, std::milli>(steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("%-34s %3d years  median %7.2f ms  fastest %7.2f ms\n", what, years,
                times[times.size() / 2], times.front());
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    for (const int years : {65, 98, 103}) {
        const talvane::TCardFacts facts{talvane::EncodeDate(year{1990} / May / 20), years,
                                        talvane::MomentValue({year{2025} / January / 1, hours{12}}),
                                        "您的BMI值:22.86,体质:正常范围"};
        const talvane::TCard card = talvane::MakeCard(facts);
        Report("made and painted (1080 x 1350)", years, runs,
               [&] { talvane::win32::PaintCard(talvane::MakeCard(facts), 1); });
        Report("painted at 2x (2160 x 2700)", years, runs,
               [&] { talvane::win32::PaintCard(card, 2); });
        Report("fitted to the window (540 x 675)", years, runs,
               [&] { talvane::win32::FitCard(card, 540, 675); });
        Report("painted and encoded as a PNG", years, runs,
               [&] { talvane::win32::EncodePng(talvane::win32::PaintCard(card, 1)); });
    }
    return 0;
}
