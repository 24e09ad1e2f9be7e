// A front end without a toolkit: it keeps what the form tells it to show,
// types into the entries as the user would, and logs every call in order.
#pragma once

#include "form/Components.h"
#include "form/View.h"
#include "tests/support/CallLog.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace talvane {

inline const char* PictureName(TPicture picture) {
    switch (picture) {
    case TPicture::None: return "None";
    case TPicture::Background: return "Background";
    case TPicture::CalcGold: return "CalcGold";
    case TPicture::CalcRed: return "CalcRed";
    case TPicture::ResetRed: return "ResetRed";
    case TPicture::ResetGold: return "ResetGold";
    }
    return "?";
}

// Readable GoogleTest failure messages.
inline void PrintTo(TPicture picture, std::ostream* out) {
    *out << PictureName(picture);
}
inline void PrintTo(TComponentId id, std::ostream* out) {
    *out << Component(id).Name;
}

class TRecordingView final : public TView {
public:
    struct TList {
        std::vector<std::string> Items;
        int Selected = -1;

        std::string Text() const {
            return Selected >= 0 && Selected < static_cast<int>(Items.size()) ? Items[Selected]
                                                                              : "";
        }
    };
    struct TLabel {
        std::string Caption, Hint;
        bool Offered = true, HintShown = false;
    };
    struct TEntry {
        std::string Text;
        bool AllSelected = false;
    };
    // As a front end builds it: captions and pictures from the component table.
    explicit TRecordingView(TCallLog& log) : log_(log) {
        for (const TComponent& component : kComponents) {
            labels_[Index(component.Id)].Caption = std::string(component.Caption);
            pictures_[Index(component.Id)] = component.Picture;
        }
    }

    // --- TView -------------------------------------------------------------------------------

    void SetCaption(TComponentId label, const std::string& caption) override {
        Record("SetCaption", label, caption);
        labels_[Index(label)].Caption = caption;
    }
    void SetHint(TComponentId label, const std::string& hint) override {
        Record("SetHint", label, hint);
        labels_[Index(label)].Hint = hint;
    }
    void SetItems(TComponentId list, const std::vector<std::string>& items, int selected) override {
        Record("SetItems", list);
        lists_[Index(list)] = {items, selected};
    }
    std::string EntryText(TComponentId entry) const override {
        Record("EntryText", entry);
        return entries_[Index(entry)].Text;
    }
    void ClearEntry(TComponentId entry) override {
        Record("ClearEntry", entry);
        entries_[Index(entry)] = {};
    }
    void SelectAll(TComponentId entry) override {
        Record("SelectAll", entry);
        entries_[Index(entry)].AllSelected = true;
    }
    void Focus(TComponentId component) override {
        Record("Focus", component);
        focused_ = component;
    }
    void SetOffered(TComponentId label, bool offered) override {
        Record("SetOffered", label, offered ? "true" : "false");
        labels_[Index(label)].Offered = offered;
    }
    void ShowHint(TComponentId label, bool shown) override {
        Record("ShowHint", label, shown ? "true" : "false");
        labels_[Index(label)].HintShown = shown;
    }
    void ShowPicture(TComponentId button, TPicture picture) override {
        Record("ShowPicture", button, PictureName(picture));
        pictures_[Index(button)] = picture;
    }
    void Announce(const std::string& text) override {
        log_.Record("Announce(" + text + ")");
        announced_.push_back(text);
        held_ = text;
    }
    void WithdrawAnnouncement() override {
        log_.Record("WithdrawAnnouncement()");
        held_.clear();
    }
    void Reveal(const std::vector<TComponentId>& results) override {
        std::string names;
        for (const TComponentId id : results)
            names += (names.empty() ? "" : ", ") + std::string(Component(id).Name);
        log_.Record("Reveal(" + names + ")");
    }
    // As "ShowCard(1801 of 5096)": its weeks lived and all its weeks. It
    // keeps the card it was given, as a view that paints it later does,
    // and reads it once more when told of the next: under the sanitizers a
    // card gone before that fails.
    void ShowCard(const TCard* card) override {
        if (given_) card_ = *given_;
        log_.Record("ShowCard(" +
                    (card ? std::to_string(card->WeeksLived) + " of " + std::to_string(card->Weeks)
                          : std::string("none")) +
                    ")");
        given_ = card;
        card_ = card ? std::optional<TCard>(*card) : std::nullopt;
    }
    const TCard* GivenCard() const { return given_; }

    // --- The user's side ---------------------------------------------------------------------

    // Typing replaces the text and ends a selection.
    void Type(TComponentId entry, const std::string& text) {
        entries_[Index(entry)] = {text, false};
    }
    // The list shows the user's pick before it is reported.
    void ShowPick(TComponentId list, int index) { lists_[Index(list)].Selected = index; }
    void TakeFocus(TComponentId control) { focused_ = control; }

    // --- What is shown -----------------------------------------------------------------------

    const TList& List(TComponentId list) const { return lists_[Index(list)]; }
    const std::string& Caption(TComponentId label) const { return labels_[Index(label)].Caption; }
    const std::string& Hint(TComponentId label) const { return labels_[Index(label)].Hint; }
    bool Offered(TComponentId label) const { return labels_[Index(label)].Offered; }
    bool HintShown(TComponentId label) const { return labels_[Index(label)].HintShown; }
    const std::string& Text(TComponentId entry) const { return entries_[Index(entry)].Text; }
    bool AllSelected(TComponentId entry) const { return entries_[Index(entry)].AllSelected; }
    std::optional<TComponentId> Focused() const { return focused_; }
    TPicture Picture(TComponentId button) const { return pictures_[Index(button)]; }
    // Every announcement made, and the one a reader can still find.
    const std::vector<std::string>& Announced() const { return announced_; }
    const std::string& HeldAnnouncement() const { return held_; }
    const std::optional<TCard>& ShownCard() const { return card_; }

private:
    static std::size_t Index(TComponentId id) { return static_cast<std::size_t>(id); }

    void Record(const char* call, TComponentId id, const std::string& argument = {}) const {
        log_.Record(std::string(call) + "(" + std::string(Component(id).Name) +
                    (argument.empty() ? "" : ", " + argument) + ")");
    }

    TCallLog& log_;
    std::array<TList, kComponentCount> lists_{};
    std::array<TLabel, kComponentCount> labels_{};
    std::array<TEntry, kComponentCount> entries_{};
    std::array<TPicture, kComponentCount> pictures_{};
    std::optional<TComponentId> focused_;
    std::vector<std::string> announced_;
    std::string held_;
    std::optional<TCard> card_;
    const TCard* given_ = nullptr;
};

} // namespace talvane
