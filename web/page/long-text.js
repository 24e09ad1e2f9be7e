// The page's own model of a long text (form/LongText.h written for the
// page, with its rules): the same keys, copy, cut, paste and undo as on the
// desktop, before the program's module has come and after. It edits a text
// and its selection; it touches no element: the entry (entry.js) decides
// when a text is held here and shows the part of it the input holds.
import {form} from './elements.js';

export const kLong = Number(form.dataset.longEntry);
const kShownAround = Number(form.dataset.shownAround); // before and after the cursor
const isHigh = (code) => (code & 0xFC00) === 0xD800;
const isLow = (code) => (code & 0xFC00) === 0xDC00;
// Letters and digits of any script make words; blanks and ASCII punctuation part them.
const inWord = (code) => (code >= 0x80 ? ![0x3000, 0x3001, 0x3002, 0xFF0C].includes(code)
                                       : /[0-9A-Za-z_]/.test(String.fromCharCode(code)));

/** An edit, undone or redone whole. @typedef {{at: number, removed: string, inserted: string,
    anchor: number, caret: number, typing: boolean}} Step */

export class LongText {
    text = '';
    anchor = 0;
    caret = 0;
    /** @type {Step[]} */
    undo = [];
    /** @type {Step[]} */
    redo = [];

    constructor() { this.set(''); }

    active() {
        const long = (step) => step.removed.length > kLong || step.inserted.length > kLong;
        return this.text.length > kLong || this.undo.some(long) || this.redo.some(long);
    }
    start() { return Math.min(this.anchor, this.caret); }
    end() { return Math.max(this.anchor, this.caret); }
    selected() { return this.text.slice(this.start(), this.end()); }

    set(text) {
        this.text = text;
        this.anchor = this.caret = text.length;
        this.undo = [];
        this.redo = [];
    }
    select(anchor, caret) {
        const fit = (at) => {
            at = Math.max(0, Math.min(at, this.text.length));
            if (at > 0 && at < this.text.length && isLow(this.text.charCodeAt(at)) &&
                isHigh(this.text.charCodeAt(at - 1))) --at;
            return at;
        };
        this.anchor = fit(anchor);
        this.caret = fit(caret);
    }
    selectAll() { this.select(0, this.text.length); }

    // Where a move by unit ('character', 'word', 'line': the entry's one line) from a place ends.
    edge(from, forward, unit) {
        const text = this.text, size = text.length, code = (i) => text.charCodeAt(i);
        if (unit === 'character') {
            if (forward) return from >= size ? size : from + (from + 1 < size && isHigh(code(from)) && isLow(code(from + 1)) ? 2 : 1);
            return from === 0 ? 0 : from - (from > 1 && isLow(code(from - 1)) && isHigh(code(from - 2)) ? 2 : 1);
        }
        if (unit === 'word') { // as a Windows entry
            if (forward) {
                while (from < size && inWord(code(from))) ++from;
                while (from < size && !inWord(code(from))) ++from;
                return from;
            }
            while (from > 0 && !inWord(code(from - 1))) --from;
            while (from > 0 && inWord(code(from - 1))) --from;
            return from;
        }
        return forward ? size : 0;
    }
    move(forward, unit, extend) {
        if (!extend && this.anchor !== this.caret && unit === 'character') {
            this.anchor = this.caret = forward ? this.end() : this.start();
            return;
        }
        this.caret = this.edge(this.caret, forward, unit);
        if (!extend) this.anchor = this.caret;
    }

    apply(start, end, inserted, typing) {
        if (start === end && inserted === '') return;
        this.redo = [];
        const last = this.undo[this.undo.length - 1];
        if (typing && start === end && last?.typing && last.at + last.inserted.length === start) {
            last.inserted += inserted; // a typed run is one step
        } else {
            this.undo.push({at: start, removed: this.text.slice(start, end), inserted,
                            anchor: this.anchor, caret: this.caret, typing});
        }
        this.text = this.text.slice(0, start) + inserted + this.text.slice(end);
        this.anchor = this.caret = start + inserted.length;
    }
    replace(inserted) { this.apply(this.start(), this.end(), inserted, false); }
    type(text) { for (const unit of text.split('')) this.apply(this.start(), this.end(), unit, true); }
    erase(forward, unit = 'character') {
        if (this.anchor !== this.caret) return this.replace('');
        const edge = this.edge(this.caret, forward, unit);
        this.apply(Math.min(this.caret, edge), Math.max(this.caret, edge), '', false);
    }
    cut() {
        const cut = this.selected();
        this.replace('');
        return cut;
    }
    undoStep() {
        const step = this.undo.pop();
        if (!step) return;
        this.text = this.text.slice(0, step.at) + step.removed + this.text.slice(step.at + step.inserted.length);
        this.anchor = step.anchor;
        this.caret = step.caret;
        this.redo.push(step);
    }
    redoStep() {
        const step = this.redo.pop();
        if (!step) return;
        this.text = this.text.slice(0, step.at) + step.inserted + this.text.slice(step.at + step.removed.length);
        this.anchor = this.caret = step.at + step.inserted.length;
        step.typing = false;
        this.undo.push(step);
    }

    // A short text whole; a long one up to kShownAround units either side
    // of the caret, never half a character; and the selection in it.
    part() {
        const text = this.text;
        if (text.length <= kLong) return {from: 0, text, anchor: this.anchor, caret: this.caret};
        let from = Math.max(0, this.caret - kShownAround);
        let to = Math.min(text.length, this.caret + kShownAround);
        if (from > 0 && isLow(text.charCodeAt(from))) --from;
        if (to < text.length && isLow(text.charCodeAt(to))) ++to;
        const local = (at) => Math.max(from, Math.min(at, to)) - from;
        return {from, text: text.slice(from, to), anchor: local(this.anchor), caret: local(this.caret)};
    }
    // The input's own selection in a part (a click, a drag); the one the
    // part was shown with leaves a whole selection whole.
    selectInPart(from, anchor, caret) {
        const part = this.part();
        if (from === part.from && anchor === part.anchor && caret === part.caret) return;
        this.select(from + anchor, from + caret);
    }
}
