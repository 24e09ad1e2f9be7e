// The window on Qt: a view over the toolkit-free TForm1. It builds its
// widgets from the component table, forwards the user's actions to the
// form and shows what the form tells it; the desktop's services come from
// the TDesktop it is given. It owns the card window (CardWindow.h) while
// that is open. What the window does is decided in the form; placement on
// the screen is Qt's own.
#pragma once

#include "form/Desktop.h"
#include "form/UFrmMain.h"
#include "form/View.h"
#include "qt/TEdit.h"
#include "qt/TImage.h"
#include "qt/TLabel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>

class TAnnouncer;
class TCardWindow;
class TContextMenus;
class THintPopup;
class TKeyForwarder;
class TMouseForwarder;

class TFormWindow final : public QWidget, public talvane::TView {
    Q_OBJECT

public:
    // The desktop must outlive the window.
    explicit TFormWindow(talvane::TDesktop& desktop, QWidget* parent = nullptr);

    talvane::TForm1& Form() { return form_; }

    // The widget of a component, by kind.
    QWidget* Control(talvane::TComponentId id) const {
        return controls_[static_cast<std::size_t>(id)];
    }
    TImage* Image(talvane::TComponentId id) const { return static_cast<TImage*>(Control(id)); }
    TLabel* Label(talvane::TComponentId id) const { return static_cast<TLabel*>(Control(id)); }
    QComboBox* List(talvane::TComponentId id) const { return static_cast<QComboBox*>(Control(id)); }
    TEdit* Entry(talvane::TComponentId id) const { return static_cast<TEdit*>(Control(id)); }
    // The component a widget shows; none for any other widget.
    std::optional<talvane::TComponentId> ComponentOf(const QWidget* widget) const;
    const TAnnouncer* Announcer() const { return announcer_; }
    const TContextMenus* ContextMenus() const { return menus_; }

    // The card window (qt/CardWindow.h), owned by this one, while it is open.
    TCardWindow* CardWindow() const;
    // Opens it showing the card, or brings it forward with the card; closes it.
    void OpenCardWindow(const talvane::TCard& card);
    void CloseCardWindow();

    // The hint shown for the keyboard or a tap, if one shows.
    const QLabel* HintShown() const;

    // A picture at the window's pixel ratio, decoded at its first use.
    const QImage& Picture(talvane::TPicture picture);

    // The view.
    void SetCaption(talvane::TComponentId label, const std::string& caption) override;
    void SetHint(talvane::TComponentId label, const std::string& hint) override;
    void SetItems(talvane::TComponentId list, const std::vector<std::string>& items,
                  int selected) override;
    std::string EntryText(talvane::TComponentId entry) const override;
    void ClearEntry(talvane::TComponentId entry) override;
    void SelectAll(talvane::TComponentId entry) override;
    void Focus(talvane::TComponentId component) override;
    void SetOffered(talvane::TComponentId label, bool offered) override;
    void ShowHint(talvane::TComponentId label, bool shown) override;
    void ShowPicture(talvane::TComponentId button, talvane::TPicture picture) override;
    void Announce(const std::string& text) override;
    void WithdrawAnnouncement() override;
    // A window of a fixed size shows every result: nothing to bring into view.
    void Reveal(const std::vector<talvane::TComponentId>&) override {}
    void ShowCard(const talvane::TCard* card) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateComponent(const talvane::TComponent& component);
    void CenterOnScreen();
    QPoint CentredFor(QSize frame) const;
    QRect FrameGeometry() const;
    void KeepCentred();
    void WatchPlacement(int checksLeft);

    talvane::TForm1 form_;
    TMouseForwarder* mouse_ = nullptr;
    TKeyForwarder* keys_ = nullptr;
    TContextMenus* menus_ = nullptr;
    QPointer<TCardWindow> cardWindow_;
    THintPopup* hint_ = nullptr; // the hint shown for the keyboard or a tap
    TAnnouncer* announcer_ = nullptr;
    std::array<QWidget*, talvane::kComponentCount> controls_{};
    std::array<QImage, talvane::kPictureCount + 1> pictures_; // by TPicture, decoded on demand
    bool shown_ = false;
    bool userPlaced_ = false;  // moved by the user: never centred again
    QList<QPoint> placements_; // where the window was put, frame or client
};
