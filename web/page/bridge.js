// The bridge between the page and the program (the form as WebAssembly:
// Talvane.js, Talvane.wasm), both ways, as web/WebFront.d.ts declares it:
// talvanePage, what the program calls (WebFront.cpp's, WebEntry.cpp's and
// WebCard.cpp's EM_JS), and program, the module's exports the page calls
// once it has come. It shows what it is told and decides nothing; the
// entries, the box, what readers are told, the card and what is kept over
// a reload are their modules'.
import {showBox} from './boxes.js';
import {canShareCard, onCard, showCard} from './card.js';
import {byId, form, numberOf} from './elements.js';
import {entryOf, handOverEntries, select, selectionOf} from './entry.js';
import {announce, describe, focusFor} from './readers.js';
import {keep} from './restore.js';

/** The program's exports, once its module has come; null until then. @type {TalvaneProgram | null} */
export let program = null;

// The text the page hands the program with a call, and the clipboard a
// copy or cut being answered fills.
let handed = '';
/** @type {DataTransfer | null} */
let clipboard = null;
/** @template T @param {string} text @param {() => T} call */
export function handing(text, call) {
    handed = text;
    try {
        return call();
    } finally {
        handed = '';
    }
}
/** @template T @param {DataTransfer} data @param {() => T} call */
export function withClipboard(data, call) {
    clipboard = data;
    try {
        return call();
    } finally {
        clipboard = null;
    }
}

// The program comes to a page the user may have used already: it starts
// on it as the user left it (it reads the lists' picks and the entries'
// texts below), the focus where the user put it, and holds the entries'
// texts from then on.
/** @param {TalvaneProgram} module */
export function attachProgram(module) {
    program = module;
    const focused = /** @type {HTMLElement | null} */ (document.activeElement?.closest('[data-id]') ?? null);
    module._TalvaneStart(focused && form.contains(focused) ? numberOf(focused) : -1);
    handOverEntries();
}

// A label's hint for the pointer's rest, the keyboard or a tap, shown
// below it; made with the first. Readers have it in the label's
// description, once: not as a title, which a browser makes the label's
// name in place of its text, nor as a tooltip read again beside it.
/** @param {string} id */
function hintOf(id) {
    let hint = byId(`${id}-hint`);
    if (hint) return hint;
    hint = document.createElement('span');
    hint.id = `${id}-hint`;
    hint.className = 'hint';
    hint.setAttribute('aria-hidden', 'true');
    hint.hidden = true;
    const label = byId(id);
    label.after(hint);
    label.addEventListener('pointerenter', () => placeHint(hint, label)); // the layout may have folded since
    return hint;
}
/** @param {HTMLElement} hint @param {HTMLElement} label */
function placeHint(hint, label) {
    hint.style.left = `${label.offsetLeft}px`;
    hint.style.top = `${label.offsetTop + label.offsetHeight}px`; // the styles add the gap
}

// An action on the card, its end told to the program.
/** @param {Promise<number>} action */
function toldWhenEnded(action) {
    action.then((end) => program?._TalvaneActionEnded(end));
}

/** @type {TalvanePage} */
export const talvanePage = {
    setCaption(id, text) { byId(id).textContent = text; },
    // What shows while the pointer rests on the label is the styles' (page.css).
    setHint(id, text) {
        if (text || byId(`${id}-hint`)) hintOf(id).textContent = text;
    },
    // A link is one while it has its address; another label a stop while it may take the focus.
    setOffered(id, offered) {
        const element = byId(id);
        const attribute = element.dataset.href !== undefined ? 'href' : 'tabindex';
        if (offered) element.setAttribute(attribute, attribute === 'href' ? element.dataset.href ?? '' : '0');
        else element.removeAttribute(attribute);
    },
    // What the program says a reader is told of a component: whether it
    // is shown at all, and its description.
    setReading(id, shown, description) {
        const element = byId(id);
        if (shown) element.removeAttribute('aria-hidden');
        else element.setAttribute('aria-hidden', 'true'); // not toggleAttribute: "" hides nothing
        describe(element, description);
    },
    showHint(id, shown) {
        const hint = hintOf(id);
        if (shown) placeHint(hint, byId(id));
        hint.hidden = !shown;
    },
    // The page holds the lists' start items already: those it keeps.
    setItems(id, items, selected) {
        const list = /** @type {HTMLSelectElement} */ (byId(id));
        const same = list.options.length === items.length &&
                     items.every((item, i) => list.options[i].text === item);
        if (!same) list.replaceChildren(...items.map((item) => new Option(item)));
        // A selection made again is still news to a reader in chromium.
        if (list.selectedIndex !== selected) list.selectedIndex = selected;
    },
    // The user's pick, made before the program came or after.
    listPick(id) { return /** @type {HTMLSelectElement} */ (byId(id)).selectedIndex; },
    // What the page held of an entry before the program came.
    heldText(id) { return entryOf(id).text(); },
    heldSelection(id) { return entryOf(id).selection(); },
    // The entries' inputs, as the program's long-text adapter reads and writes them.
    inputText(id) { return entryOf(id).input.value; },
    inputSelection(id) { return selectionOf(entryOf(id).input); },
    selectInInput(id, anchor, caret) { select(entryOf(id).input, anchor, caret); },
    replaceInInput(id, start, end, text) { entryOf(id).input.setRangeText(text, start, end, 'end'); },
    // What the input shows already stays as it is: a composition in it, its selection.
    showInInput(id, text, anchor, caret) {
        const input = entryOf(id).input;
        if (input.value !== text) input.value = text;
        const [shownAnchor, shownCaret] = selectionOf(input);
        if (shownAnchor !== anchor || shownCaret !== caret) select(input, anchor, caret);
    },
    handedText() { return handed; },
    setClipboard(text) { clipboard?.setData('text/plain', text); },
    keepEntry(id, text) { keep.entries[id] = text; },
    keepResults(results) { keep.results = results; },
    focus(id) { focusFor(id); },
    // Each picture a button has shown keeps its own element, so that a
    // quick press never asks for a picture it then gives up; a new one
    // is a copy of the hidden picture that holds it, loaded with the page.
    showPicture(id, file) {
        let shown = null;
        for (const picture of byId(id).querySelectorAll('img')) {
            picture.hidden = picture.dataset.file !== file;
            if (!picture.hidden) shown = picture;
        }
        if (shown) return;
        const held = /** @type {HTMLElement} */ (document.querySelector(`img[data-file="${file}"]`));
        byId(id).append(/** @type {HTMLElement} */ (held.parentElement).cloneNode(true));
    },
    announce(text) { announce(text); },
    // The results brought into the visual viewport (on a small screen,
    // the keyboard up or the page zoomed): all of them where they fit,
    // else as many as fit from the topmost down, smoothly unless the user
    // asks for less motion. A result's scroll margin holds its heading and
    // frame (the styles).
    reveal(ids) {
        const view = visualViewport, height = view?.height ?? innerHeight;
        const results = ids.map((id) => {
            const element = byId(id), style = getComputedStyle(element), area = element.getBoundingClientRect();
            const top = area.top - (view?.offsetTop ?? 0);
            return {element, top: top - parseFloat(style.scrollMarginTop),
                    bottom: top + area.height + parseFloat(style.scrollMarginBottom)};
        }).sort((a, b) => a.top - b.top);
        if (!results.length) return;
        const first = results[0];
        const last = results.reduce((lowest, r) => (r.bottom > lowest.bottom ? r : lowest));
        let shown = null, block = /** @type {ScrollLogicalPosition} */ ('start');
        if (first.top < 0 || last.bottom - first.top > height) shown = first.element;
        else if (last.bottom > height) [shown, block] = [last.element, 'end'];
        if (!shown) return;
        const reduced = matchMedia('(prefers-reduced-motion: reduce)').matches;
        shown.scrollIntoView({block, inline: 'nearest', behavior: reduced ? 'auto' : 'smooth'});
    },
    showBox(error, title, text, button) {
        showBox(error, title, text, button, () => program?._TalvaneBoxClosed());
    },
    open(address) { window.open(address, '_blank', 'noopener,noreferrer'); },
    now() {
        const now = new Date();
        const time = ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 +
                     now.getMilliseconds();
        return [now.getFullYear(), now.getMonth() + 1, now.getDate(), time];
    },
    // The browser's locale: what it writes between the 1 and the 5 of 1.5.
    decimalSeparator() {
        const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
        return part ? part.value : '.';
    },
    showCard(card) { showCard(card, (command) => program?._TalvaneCommand(command)); },
    copyCard(text) { toldWhenEnded(onCard((view) => view.copyCard(text))); },
    saveCard(fileName) { toldWhenEnded(onCard((view) => view.saveCard(fileName))); },
    printCard() { toldWhenEnded(onCard((view) => view.printCard())); },
    canShareCard,
    shareCard(fileName) { toldWhenEnded(onCard((view) => view.shareCard(fileName))); },
};
