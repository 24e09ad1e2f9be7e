// The entries: each input of the page, and what the user does in it. Until
// the program comes the page keeps what is typed, pasted or committed as
// plain text with its caret and selection: the input's own, or a text too
// long for an input (the program's rule, which the page is given) held
// apart, the input showing the part around the cursor. The program takes
// it as it comes; from then on its long-text model decides and edits
// (form/LongEntry.h): the page hands it the editing keys, what is typed,
// committed, pasted, dropped, copied and cut, and the bridge shows in the
// input what it is told. What an entry's text means is the program's.
import {handing, program, withClipboard} from './bridge.js';
import {form, numberOf} from './elements.js';

const kLong = Number(form.dataset.longEntry);
const kShownAround = Number(form.dataset.shownAround); // before and after the cursor
// The program's editing keys (TEditKey), by the names below.
const kEditKeys = String(form.dataset.editKeys).split(' ');
const isLow = (code) => (code & 0xFC00) === 0xDC00;

// What a paste keeps, in code units: what comes before the first of the
// program's line breaks (the page gives them), for a paste before it comes.
const kLineBreak = new RegExp(`[${[...(form.dataset.lineBreaks ?? '')]
    .map((c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`).join('')}]`);
/** @param {string} text */
function pasted(text) {
    const at = text.search(kLineBreak);
    return at < 0 ? text : text.slice(0, at);
}

/** @param {HTMLInputElement} input @returns {[anchor: number, caret: number]} */
export function selectionOf(input) {
    const start = input.selectionStart ?? 0, end = input.selectionEnd ?? start;
    return input.selectionDirection === 'backward' ? [end, start] : [start, end];
}

/** @param {HTMLInputElement} input @param {number} anchor @param {number} caret */
export function select(input, anchor, caret) {
    input.setSelectionRange(Math.min(anchor, caret), Math.max(anchor, caret), anchor > caret ? 'backward' : 'forward');
}

// The keys and the input's commands of an edit, as the program names them.
/** @param {KeyboardEvent} event */
function editKeyOf(event) {
    const control = event.ctrlKey || event.metaKey;
    const letter = control && event.key.length === 1 ? event.key.toLowerCase() : '';
    const named = {a: 'SelectAll', z: event.shiftKey ? 'Redo' : 'Undo', y: 'Redo'}[letter] ??
        (letter ? '' : {ArrowLeft: 'Left', ArrowRight: 'Right', Home: 'Home', End: 'End',
                        Backspace: 'Backspace', Delete: 'Delete'}[event.key]);
    return named ? kEditKeys.indexOf(named) : -1;
}
/** @type {Record<string, [key: string, shift: number, control: number][]>} */
const kInputKeys = {
    deleteContentBackward: [['Backspace', 0, 0]], deleteContentForward: [['Delete', 0, 0]],
    deleteWordBackward: [['Backspace', 0, 1]], deleteWordForward: [['Delete', 0, 1]],
    deleteSoftLineBackward: [['Home', 1, 0], ['Backspace', 0, 0]],
    deleteHardLineBackward: [['Home', 1, 0], ['Backspace', 0, 0]],
    deleteSoftLineForward: [['End', 1, 0], ['Delete', 0, 0]],
    deleteHardLineForward: [['End', 1, 0], ['Delete', 0, 0]],
    historyUndo: [['Undo', 0, 0]], historyRedo: [['Redo', 0, 0]],
};
// What inserts text: typed, corrected, or an input method's commit.
const kInserts = new Set(['insertText', 'insertReplacementText', 'insertFromComposition', 'insertCompositionText']);

class Entry {
    /** @param {HTMLInputElement} input */
    constructor(input) {
        this.input = input;
        this.component = numberOf(input);
        // Before the program: a long text held apart, the input showing its part between these.
        this.before = '';
        this.after = '';
        // Until this runs the browser takes no more than the rule allows (maxlength).
        input.removeAttribute('maxlength');
        input.addEventListener('paste', (event) => this.paste(event, event.clipboardData));
        input.addEventListener('drop', (event) => this.paste(event, event.dataTransfer));
        input.addEventListener('beforeinput', (event) => this.beforeInput(event));
        input.addEventListener('input', () => this.edited());
        input.addEventListener('copy', (event) => this.copy(event, false));
        input.addEventListener('cut', (event) => this.copy(event, true));
        input.addEventListener('keydown', (event) => this.key(event));
    }

    // The whole text and its selection, as the page holds them until the program comes.
    text() { return this.before + this.input.value + this.after; }
    /** @returns {[anchor: number, caret: number]} */
    selection() {
        const [anchor, caret] = selectionOf(this.input);
        return [this.before.length + anchor, this.before.length + caret];
    }
    handedOver() { this.before = this.after = ''; }

    // A text the page holds, with its selection: in the input when short,
    // else apart, the input showing the part around the caret (never half
    // a character), as the program's model shows it.
    /** @param {string} text @param {number} anchor @param {number} caret */
    hold(text, anchor, caret) {
        let from = 0, to = text.length;
        if (text.length > kLong) {
            from = Math.max(0, caret - kShownAround);
            to = Math.min(text.length, caret + kShownAround);
            if (from > 0 && isLow(text.charCodeAt(from))) --from;
            if (to < text.length && isLow(text.charCodeAt(to))) ++to;
        }
        this.before = text.slice(0, from);
        this.after = text.slice(to);
        this.input.value = text.slice(from, to);
        const local = (at) => Math.max(from, Math.min(at, to)) - from;
        select(this.input, local(anchor), local(caret));
    }

    // Before the program: inserted in place of the selection, by the
    // input's own edit unless the input would then hold too long a text.
    /** @param {string} inserted */
    insert(inserted) {
        const [anchor, caret] = this.selection();
        const start = Math.min(anchor, caret), end = Math.max(anchor, caret), text = this.text();
        if (!this.before && !this.after && text.length - (end - start) + inserted.length <= kLong) {
            this.input.setRangeText(inserted, start, end, 'end');
            return;
        }
        this.hold(text.slice(0, start) + inserted + text.slice(end), start + inserted.length,
                  start + inserted.length);
    }

    // Of a paste or a drop the entry keeps what the program's rule keeps,
    // never through the input: a browser would lay out a pasted 10 MB, for seconds.
    /** @param {Event} event @param {DataTransfer | null} data */
    paste(event, data) {
        if (!data) return;
        event.preventDefault();
        if (event.type === 'drop') this.input.focus();
        const text = data.getData('text/plain'), to = program;
        if (to) handing(text, () => to._TalvaneEntryPaste(this.component));
        else this.insert(pasted(text));
    }

    // Text typed or committed, the way an on-screen keyboard's clipboard
    // suggestion comes (no paste event): a long one is held as a paste is.
    /** @param {InputEvent} event */
    beforeInput(event) {
        const data = event.data ?? event.dataTransfer?.getData('text/plain') ?? '';
        const inserts = kInserts.has(event.inputType), to = program;
        if (!to) {
            const [anchor, caret] = selectionOf(this.input);
            if (inserts && event.cancelable &&
                this.input.value.length - Math.abs(caret - anchor) + pasted(data).length > kLong) {
                event.preventDefault();
                this.insert(pasted(data));
            }
            return;
        }
        // One the browser will not leave to the page reaches it as an edit of its own (below).
        if (!event.cancelable) return;
        let taken = 0;
        if (inserts) taken = handing(data, () => to._TalvaneEntryInsert(this.component));
        else for (const [key, shift, control] of kInputKeys[event.inputType] ?? [])
            taken = to._TalvaneEntryKey(this.component, kEditKeys.indexOf(key), shift, control);
        if (taken) event.preventDefault();
    }

    // The input's own edit, which the page could not keep from it.
    edited() {
        if (program) program._TalvaneEntryEdited(this.component);
        else if (this.input.value.length > kLong) this.hold(this.text(), ...this.selection());
    }

    /** @param {ClipboardEvent} event @param {boolean} cut */
    copy(event, cut) {
        const to = program, data = event.clipboardData;
        if (to && data && withClipboard(data, () => to._TalvaneEntryCopy(this.component, cut ? 1 : 0)))
            event.preventDefault();
    }

    /** @param {KeyboardEvent} event */
    key(event) {
        const key = editKeyOf(event);
        if (!program || event.altKey || key < 0) return;
        if (program._TalvaneEntryKey(this.component, key, event.shiftKey ? 1 : 0,
                                     event.ctrlKey || event.metaKey ? 1 : 0))
            event.preventDefault();
    }
}

/** The page's entries by their ids. @type {Map<string, Entry>} */
export const entries = new Map();

/** @param {string} id */
export const entryOf = (id) => /** @type {Entry} */ (entries.get(id));

export function makeEntries() {
    for (const input of document.querySelectorAll('input[data-id]'))
        entries.set(input.id, new Entry(/** @type {HTMLInputElement} */ (input)));
}

// The program holds the entries' texts from its start on.
export function handOverEntries() {
    for (const entry of entries.values()) entry.handedOver();
}
