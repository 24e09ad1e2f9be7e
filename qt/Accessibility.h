// The window's accessible interfaces: every component's role, name, value,
// description and whether a reader meets it are the form's (TForm1::Reading,
// told through ReaderFacts.h), not the toolkit's. The window lists its
// controls in the table's reading order; a picture button and a link are
// pressed like a left click; a pick-only list's picked item is its value
// and its text; an entry's text interface is the program's own
// (EntryAccessible.h); the announcements are a notification (Announcer.h).
// Call before the window is shown; later calls do nothing.
#pragma once

void InstallAccessibility();
