// The boxes: the page's one dialog, shown for the program's warnings and
// errors, and closed by its OK, Enter, Space or Escape. It says when it
// closes; what goes on then is the program's (the bridge hands it over).
// Modal by its own means: the backdrop takes the pointer, the box keeps
// the keys and the focus, and the program takes nothing meanwhile.
import {byId} from './elements.js';

// Not the browser's modal dialog: that takes the page from under a reader
// as it opens and gives it back as it closes (Firefox makes the rest
// inert), and Orca then moves its place by itself and says nothing of
// the box, nor of where the focus returns.
const box = /** @type {HTMLDialogElement} */ (byId('box')), backdrop = byId('box-backdrop');
/** @type {HTMLElement | null} */
let focusBeforeBox = null;
let boxesShown = 0;
/** What the box's opener is told when it is closed. @type {() => void} */
let onClosed = () => {};

/**
 * Shows the box until it is closed; then tells closed, while the box still
 * holds the focus.
 * @param {boolean} error @param {string} title @param {string} text @param {string} button
 * @param {() => void} closed
 */
export function showBox(error, title, text, button, closed) {
    box.className = error ? 'error' : 'warning';
    byId('box-title').textContent = title;
    byId('box-text').textContent = text;
    byId('box-ok').textContent = button;
    ++boxesShown;
    onClosed = closed;
    if (!box.contains(document.activeElement))
        focusBeforeBox = /** @type {HTMLElement | null} */ (document.activeElement);
    backdrop.hidden = false;
    box.setAttribute('open', '');
    byId('box-ok').focus();
}

// OK, Enter, Space or Escape: the program goes on first, while the box
// still holds the focus, so that the focus goes from the box to where
// the program puts it (a rejected entry), or back to where it was. The
// box goes two frames later, once the browser has told readers of the
// focus: told of a box gone with the focus in it, Orca would first find
// the focus itself, and then not say where it is.
let boxClosing = -1; // the box being closed, by its count
function closeBox() {
    const shown = boxesShown;
    if (!box.open || boxClosing === shown) return;
    boxClosing = shown;
    onClosed();
    if (boxesShown !== shown) return; // it opened another
    // (WebKit gives a clicked button no focus: the focus is then nowhere.)
    const focus = document.activeElement;
    if (!focus || focus === document.body || box.contains(focus)) focusBeforeBox?.focus();
    focusBeforeBox = null;
    requestAnimationFrame(() => requestAnimationFrame(() => {
        if (boxesShown !== shown) return;
        box.removeAttribute('open'); // not close(): WebKit would put the focus back where it was
        backdrop.hidden = true;
    }));
}

export function listenToBox() {
    byId('box-ok').addEventListener('click', closeBox);
    box.addEventListener('keydown', (event) => {
        // A held key is one press: the repeats of the key that opened the box press nothing.
        if (event.repeat) {
            event.preventDefault();
            return;
        }
        if (event.key === 'Escape') closeBox();
        // One button: Tab and Shift+Tab stay on it.
        if (event.key === 'Escape' || event.key === 'Tab') event.preventDefault();
    });
}
