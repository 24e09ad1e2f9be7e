// The entries: each input of the page, and what it holds. A text longer
// than the program's rule allows is held in the page's model (long-text.js)
// and the input shows the part around the cursor; a paste or a drop keeps
// what the program's rule keeps. What an entry's text means is the
// program's: the bridge (bridge.js) hands it over when asked.
import {form} from './elements.js';
import {LongText, kLong} from './long-text.js';

// An entry that stays responsive: a browser lays out an input's whole
// text at every change, seconds for a pasted 10 MB. So while the text,
// or a step that brings one back, is longer than the program's rule
// allows (the page gives it, in UTF-16 code units), the model holds and
// edits it and the input shows the part around the cursor. The page's
// entries work before the program's module has come.
class Entry {
    /** @param {HTMLInputElement} input */
    constructor(input) {
        this.input = input;
        this.model = new LongText(); // the text while this.modelled
        this.modelled = false;
        this.shownFrom = 0;          // where the part the input shows starts
        input.addEventListener('paste', (event) => this.pasted(event, event.clipboardData));
        input.addEventListener('drop', (event) => this.pasted(event, event.dataTransfer));
        input.addEventListener('beforeinput', (event) => this.beforeInput(event));
        input.addEventListener('copy', (event) => this.copied(event, false));
        input.addEventListener('cut', (event) => this.copied(event, true));
        input.addEventListener('keydown', (event) => this.key(event));
    }

    text() { return this.modelled ? this.model.text : this.input.value; }

    set(text) {
        this.model.set(text);
        this.show();
    }

    selectAll() {
        if (!this.modelled) return this.input.select();
        this.model.selectAll();
        this.show();
    }

    // The model's text, or its part, into the input; the input's own
    // again once nothing long is left to edit or undo.
    show() {
        this.modelled = this.model.active();
        const part = this.model.part();
        this.shownFrom = part.from;
        this.input.value = part.text;
        this.input.setSelectionRange(Math.min(part.anchor, part.caret), Math.max(part.anchor, part.caret),
                                     part.anchor > part.caret ? 'backward' : 'forward');
    }

    // What the pointer did to the input's selection, into the model.
    takeSelection() {
        const start = this.input.selectionStart ?? 0, end = this.input.selectionEnd ?? start;
        const backward = this.input.selectionDirection === 'backward';
        this.model.selectInPart(this.shownFrom, backward ? end : start, backward ? start : end);
    }

    // Of a paste or a drop the entry keeps what the program's rule keeps,
    // before the program comes too: a browser would lay out a 10 MB
    // paste in the input, for seconds.
    pasted(event, data) {
        if (!data) return;
        event.preventDefault();
        const text = data.getData('text/plain');
        const kept = text.slice(0, pastedLength(text));
        if (event.type === 'drop') this.input.focus();
        if (!this.modelled) {
            const start = this.input.selectionStart ?? 0, end = this.input.selectionEnd ?? start;
            if (this.input.value.length - (end - start) + kept.length <= kLong) {
                this.input.setRangeText(kept, start, end, 'end');
                return;
            }
            this.model.set(this.input.value);
            this.model.select(start, end);
        } else {
            this.takeSelection();
        }
        this.model.replace(kept);
        this.show();
    }

    beforeInput(event) {
        if (!this.modelled) return;
        event.preventDefault(); // the model edits; the input only shows
        this.takeSelection();
        const model = this.model;
        switch (event.inputType) {
        case 'insertText':
        case 'insertReplacementText':
        case 'insertCompositionText': model.type(event.data ?? ''); break;
        case 'deleteContentBackward': model.erase(false); break;
        case 'deleteContentForward': model.erase(true); break;
        case 'deleteWordBackward': model.erase(false, 'word'); break;
        case 'deleteWordForward': model.erase(true, 'word'); break;
        case 'deleteByCut': model.replace(''); break;
        case 'historyUndo': model.undoStep(); break;
        case 'historyRedo': model.redoStep(); break;
        default:
            if (event.inputType.startsWith('delete')) model.erase(!event.inputType.endsWith('Backward'), 'line');
            else return;
        }
        this.show();
    }

    copied(event, cut) {
        if (!this.modelled) return;
        event.preventDefault();
        this.takeSelection();
        event.clipboardData.setData('text/plain', this.model.selected());
        if (cut) {
            this.model.cut();
            this.show();
        }
    }

    // The keys that move the cursor, erase or undo, as on the desktop.
    key(event) {
        if (!this.modelled || event.altKey) return;
        const control = event.ctrlKey || event.metaKey, shift = event.shiftKey, model = this.model;
        const by = control ? 'word' : 'character';
        this.takeSelection();
        const letter = control && event.key.length === 1 ? event.key.toLowerCase() : '';
        if (letter === 'a') model.selectAll();
        else if (letter === 'z') shift ? model.redoStep() : model.undoStep();
        else if (letter === 'y') model.redoStep();
        else if (event.key === 'ArrowLeft') model.move(false, by, shift);
        else if (event.key === 'ArrowRight') model.move(true, by, shift);
        else if (event.key === 'Home') model.move(false, 'line', shift); // the one line's ends
        else if (event.key === 'End') model.move(true, 'line', shift);
        else if (event.key === 'Backspace') model.erase(false, by);
        else if (event.key === 'Delete') model.erase(true, by);
        else return;
        event.preventDefault();
        this.show();
    }
}

// What a paste keeps, in code units: what comes before the first of the
// program's line breaks (the page gives them). A rule the page applies
// itself, so that a paste before the program comes is held apart too.
const kLineBreak = new RegExp(`[${[...(form.dataset.lineBreaks ?? '')]
    .map((c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`).join('')}]`);
function pastedLength(text) {
    const at = text.search(kLineBreak);
    return at < 0 ? text.length : at;
}

/** The page's entries by their ids. @type {Map<string, Entry>} */
export const entries = new Map();

/** @param {string} id */
export const entryOf = (id) => /** @type {Entry} */ (entries.get(id));

export function makeEntries() {
    for (const input of document.querySelectorAll('input[data-id]'))
        entries.set(input.id, new Entry(/** @type {HTMLInputElement} */ (input)));
}
