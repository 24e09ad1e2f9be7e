// The desktop of every test, for the form and each front end: it logs the
// calls, keeps the boxes' texts, the addresses opened and what the card's
// actions were given, and gives a clock, a decimal separator and the ends
// of the actions the test sets. A box or an action's dialog closes at
// once, as a desktop's does, or, holding boxes, stays open until the test
// closes it, as a browser's dialog does.
#pragma once

#include "form/Desktop.h"
#include "tests/support/CallLog.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace talvane {

class TRecordingDesktop final : public TDesktop {
public:
    TRecordingDesktop() : log_(own_) {}
    explicit TRecordingDesktop(TCallLog& log) : log_(log) {}
    TRecordingDesktop(const TRecordingDesktop&) = delete;
    TRecordingDesktop& operator=(const TRecordingDesktop&) = delete;

    void ShowWarning(const std::string& text, TClosed closed) override {
        log_.Record("ShowWarning(" + text + ")");
        Warnings.push_back(text);
        Opened(std::move(closed));
    }
    void ShowError(const std::string& text, TClosed closed) override {
        log_.Record("ShowError(" + text + ")");
        if (ErrorBoxFails) throw std::runtime_error("the error box could not be shown");
        Errors.push_back(text);
        Opened(std::move(closed));
    }
    void OpenAddress(const std::string& address) override {
        log_.Record("OpenAddress(" + address + ")");
        Addresses.push_back(address);
    }
    TLocalTime Now() const override { return Clock; }
    std::string DecimalSeparator() const override { return Separator; }
    bool TabLeavesAtEnds() const override { return TabLeaves; }

    void CopyCard(const std::string& text, const TCard& card, TEnded ended) override {
        log_.Record("CopyCard(" + text + ")");
        Copied.push_back(text);
        Finish(card, std::move(ended), CopyEnds);
    }
    void SaveCard(const TCard& card, const std::string& fileName, TEnded ended) override {
        log_.Record("SaveCard(" + fileName + ")");
        Finish(card, std::move(ended), SaveEnds);
    }
    void PrintCard(const TCard& card, TEnded ended) override {
        log_.Record("PrintCard()");
        Finish(card, std::move(ended), PrintEnds);
    }
    bool CanShareCard() const override { return CanShare; }
    void ShareCard(const TCard& card, const std::string& fileName, TEnded ended) override {
        log_.Record("ShareCard(" + fileName + ")");
        Finish(card, std::move(ended), ShareEnds);
    }
    void OpenCardWindow(const TCard& card) override {
        log_.Record("OpenCardWindow()");
        Given = card;
    }
    void CloseCardWindow() override { log_.Record("CloseCardWindow()"); }

    // Held boxes and dialogs: whether one is open, and closing it as the user would.
    bool BoxOpen() const { return static_cast<bool>(open_); }
    void CloseBox() {
        log_.Record("CloseBox()");
        std::exchange(open_, {})();
    }

    std::vector<std::string> Warnings, Errors, Addresses;
    std::vector<std::string> Copied; // the texts put on the clipboard
    std::optional<TCard> Given;      // the card the last action was given
    // How each action ends: done, unless the test says otherwise.
    TActionResult CopyEnds{TActionEnd::Done}, SaveEnds{TActionEnd::Done},
        PrintEnds{TActionEnd::Done}, ShareEnds{TActionEnd::Done};
    bool CanShare = false;
    std::function<void()> WhileBoxOpen; // runs as if the modal box were open
    bool HoldsBoxes = false;            // boxes and dialogs stay open until CloseBox()
    bool ErrorBoxFails = false;         // ShowError throws, as a desktop out of memory might
    TLocalTime Clock{std::chrono::year{2025} / std::chrono::January / 1, std::chrono::hours{12}};
    std::string Separator = ".";
    bool TabLeaves = false; // as a page in a browser

private:
    void Opened(TClosed closed) {
        if (WhileBoxOpen) WhileBoxOpen();
        if (HoldsBoxes)
            open_ = std::move(closed);
        else
            closed();
    }

    void Finish(const TCard& card, TEnded ended, const TActionResult& result) {
        Given = card;
        TClosed closed = [ended = std::move(ended), result] { ended(result); };
        if (HoldsBoxes)
            open_ = std::move(closed);
        else
            closed();
    }

    TCallLog own_;
    TCallLog& log_;
    TClosed open_;
};

} // namespace talvane
