// Tells the user's picks in a drop-down list from the other notifications
// of a combo box. One pick may arrive as several notifications, in an order
// that differs between systems (selection change, end-ok, close-up); the
// first that means a pick counts and the rest of the same action do not.
// The window ends an action by a message it posts to itself after a pick.
#pragma once

namespace talvane::win32 {

enum class TListNote { SelChange, SelEndOk, CloseUp };

class TListPicks {
public:
    // Whether the notification is a pick to forward. dropped: the drop-down
    // is open; differs: the list shows another item than the form holds.
    bool IsPick(TListNote note, bool dropped, bool differs) {
        if (picked_) return false;
        // While open, a selection change only follows the pointer or the
        // keys; a close-up with another item is a cancel that kept it.
        switch (note) {
        case TListNote::SelChange: picked_ = !dropped; break;
        case TListNote::SelEndOk: picked_ = true; break;
        case TListNote::CloseUp: picked_ = differs; break;
        }
        return picked_;
    }

    void EndOfAction() { picked_ = false; }

private:
    bool picked_ = false;
};

} // namespace talvane::win32
