// The life card on the page: the card handed to the page's script as
// numbers and strings, which it paints under the window with the page's
// actions the form offers, and the page's parts of those actions (the
// clipboard, a download, the print, the share sheet), each of which the
// page reports ended (_TalvaneActionEnded). Declared in WebFront.d.ts.
#pragma once

#include "form/Actions.h"
#include "form/Card.h"

#include <string>
#include <vector>

namespace talvane::web {

// The card under the window with these actions' buttons, or none.
void ShowCard(const TCard& card, const std::vector<TAction>& actions);
void DropCard();

void CopyCard(const std::string& text);
void SaveCard(const std::string& fileName);
void PrintCard();
bool CanShareCard(const std::string& fileName);
void ShareCard(const std::string& fileName);

} // namespace talvane::web
