// TForm1's card: made by a calculation that shows results, gone with a
// reset or a calculation without them, and the actions on it.
#include "form/Readers.h"
#include "form/UFrmMain.h"

#include <memory>
#include <utility>

namespace talvane {
namespace {

using enum TComponentId;

} // namespace

void TForm1::MakeCardOf(const TDeathEstimate& estimate, double now) {
    card_ = std::make_unique<const TCard>(MakeCard(
        {estimate.Birth, estimate.Years, now, captions_[static_cast<std::size_t>(lblBmiMsg)]}));
}

// The view is told before the card it may show goes.
void TForm1::DropCard() {
    if (!card_) return;
    view_.ShowCard(nullptr);
    card_.reset();
}

bool TForm1::Offers(TCommand command) const {
    return card_ && (command != TCommand::Share || desktop_.CanShareCard());
}

std::vector<TCommand> TForm1::ContextMenu(TComponentId component) const {
    std::vector<TCommand> commands;
    if (!Component(component).Announced) return commands;
    for (const TAction& action : kDesktopActions)
        if (Offers(action.Command)) commands.push_back(action.Command);
    return commands;
}

std::string TForm1::CopiedText() const {
    std::string text;
    for (const TComponentId id : kReadingOrder) {
        const std::string& caption = captions_[static_cast<std::size_t>(id)];
        if (!Component(id).Announced || caption.empty()) continue;
        if (!text.empty()) text += '\n';
        text += AnnouncedText(id, caption);
    }
    return text;
}

// A held key runs its action once: the repeats are taken and do nothing.
bool TForm1::ActionKey(TKey key, TRepeat repeat) {
    const std::optional<TCommand> command = CommandOfKey(key);
    if (!command || !Offers(*command)) return false;
    if (repeat == TRepeat::No) Command(*command);
    return true;
}

bool TForm1::CardKeyDown(TKey key, TRepeat repeat) {
    if (inClick_) return true; // a box or a dialog is open: the windows take nothing
    switch (key) {
    case TKey::Escape: desktop_.CloseCardWindow(); return true;
    case TKey::CtrlC:
    case TKey::CtrlS:
    case TKey::CtrlP: return ActionKey(key, repeat);
    case TKey::Tab:
    case TKey::BackTab:
    case TKey::Enter:
    case TKey::Space: return false;
    }
    return false;
}

// As a click's request: while its dialog or box is open the window takes
// nothing else.
void TForm1::Command(TCommand command) {
    if (inClick_ || !Offers(command)) return;
    Start(Clicked(RunCommand(command)));
}

TTask<> TForm1::RunCommand(TCommand command) {
    switch (command) {
    case TCommand::ViewLife: desktop_.OpenCardWindow(*card_); break;
    case TCommand::Copy: co_await CopyResult(); break;
    case TCommand::Save: co_await SavePicture(); break;
    case TCommand::Print: co_await PrintCard(); break;
    case TCommand::Share: co_await ShareCard(); break;
    }
}

TWaitForValue<TActionResult> TForm1::Ended(std::function<void(TDesktop::TEnded)> start) {
    return {lifetime_.Watch(), std::move(start)};
}

TTask<> TForm1::CopyResult() {
    const TActionResult result = co_await Ended([this](TDesktop::TEnded ended) {
        desktop_.CopyCard(CopiedText(), *card_, std::move(ended));
    });
    if (result.End == TActionEnd::Done) view_.Announce(std::string(kCopiedText));
    if (result.End == TActionEnd::TextOnly) view_.Announce(std::string(kCopiedTextOnlyText));
    if (result.End == TActionEnd::Failed) co_await Warning(std::string(kCopyRefusedText));
}

TTask<> TForm1::SavePicture() {
    const TActionResult result = co_await Ended([this](TDesktop::TEnded ended) {
        desktop_.SaveCard(*card_, CardFileName(desktop_.Now().Date), std::move(ended));
    });
    if (result.End == TActionEnd::Done) view_.Announce(std::string(kSavedText));
    if (result.End == TActionEnd::Failed) co_await Warning(SaveFailedText(result.Folder));
}

// A print's faults are the platform's dialog's to say.
TTask<> TForm1::PrintCard() {
    co_await Ended(
        [this](TDesktop::TEnded ended) { desktop_.PrintCard(*card_, std::move(ended)); });
}

// The platform's share sheet says what it did; only a failure is ours.
TTask<> TForm1::ShareCard() {
    const TActionResult result = co_await Ended([this](TDesktop::TEnded ended) {
        desktop_.ShareCard(*card_, CardFileName(desktop_.Now().Date), std::move(ended));
    });
    if (result.End == TActionEnd::Failed) co_await Warning(std::string(kShareFailedText));
}

} // namespace talvane
