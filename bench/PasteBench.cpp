// A huge paste into the window's height entry, as a hostile user makes it:
// the paste (Ctrl+V), the calculate request that rejects it, and the reset
// that empties it, each timed on the real window with recording boxes. The
// figures are printed, the best of a few runs; nothing fails on a slow machine.
#include "qt/ClassicStyle.h"
#include "tests/support/QtWindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

using enum talvane::TComponentId;

struct TTimes {
    qint64 Paste = 0, Calculate = 0, Reset = 0;
};

TTimes OneRun(const QString& pasted) {
    TFormFixture fixture;
    TFormWindow& window = fixture.Create();
    window.show();
    QGuiApplication::clipboard()->setText(pasted);
    QLineEdit* entry = window.Entry(txtHeight);
    entry->setFocus();
    TTimes times;
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    window.repaint();
    times.Paste = timer.restart();
    Click(window.Image(imgBtnCalc));
    window.repaint();
    times.Calculate = timer.restart();
    Click(window.Image(imgBtnReset));
    window.repaint();
    times.Reset = timer.restart();
    return times;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(new TClassicStyle);
    const QString pasted(10'000'000, u'7');
    TTimes best{1 << 30, 1 << 30, 1 << 30};
    for (int run = 0; run < 3; ++run) {
        const TTimes times = OneRun(pasted);
        best = {std::min(best.Paste, times.Paste), std::min(best.Calculate, times.Calculate),
                std::min(best.Reset, times.Reset)};
    }
    std::printf("10 MB pasted into the height entry, best of 3 runs:\n"
                "  paste and repaint      %5lld ms\n"
                "  calculate (rejected)   %5lld ms\n"
                "  reset                  %5lld ms\n",
                static_cast<long long>(best.Paste), static_cast<long long>(best.Calculate),
                static_cast<long long>(best.Reset));
}
