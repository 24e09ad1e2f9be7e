// The window's accessible interfaces: every component's role, name, value,
// description and whether a reader meets it are the form's (TForm1::Reading,
// told through ReaderFacts.h), not the toolkit's. The window lists its
// controls in the table's reading order; a picture button and a link are
// pressed like a left click; a pick-only list's picked item is its value
// and its text; an entry's text interface is the program's own
// (EntryAccessible.h); the announcements are a notification (Announcer.h).
// The card window is a frame, its card a graphic (CardWindow.h).
// Call before the window is shown; later calls do nothing.
#pragma once

class QObject;

void InstallAccessibility();

// A component whose role or whether a reader is shown it changes, made a
// new object to readers: AT-SPI tells them of neither change, and they keep
// what they were first told of an object. Its old object is reported gone.
void RenewAccessible(QObject* component);
