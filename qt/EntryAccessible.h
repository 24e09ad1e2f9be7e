// An entry as assistive technology reads and edits it: named and described
// by the form, its text, selection and cursor the entry's own, and every
// boundary question (character, word, sentence, line) answered by the
// program's own text units (form/TextUnits.h), never by the toolkit's,
// which on Qt 6.4 can loop for good on a word question.
#pragma once

class QAccessibleInterface;
class TReaderFacts;

QAccessibleInterface* NewEntryAccessible(const TReaderFacts& facts);
