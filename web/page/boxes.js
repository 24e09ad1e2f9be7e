// The boxes: the page's one dialog, shown for the program's warnings and
// errors, and closed by its OK, Enter, Space or Escape. It says when it
// closes; what goes on then is the program's (the bridge hands it over).
// Modal to every route: the backdrop takes the pointer, readers are told
// the rest is behind it (aria-modal: Orca's navigation keys find nothing
// there), the box takes back a focus that leaves it, and a key that
// reaches the window is the box's. It never covers what the pointer
// pressed to open it: the second tap of a double tap lands beside it,
// where it does nothing.
import {byId} from './elements.js';

// Not the browser's modal dialog, nor the window made inert: either takes
// the page from under a reader as the box opens (the focus it leaves gone
// before Orca hears of the box, which it then does not name) and gives it
// back as it closes, and Orca then moves its place by itself and says
// nothing of where the focus returns.
const box = /** @type {HTMLDialogElement} */ (byId('box')), backdrop = byId('box-backdrop');
const ok = byId('box-ok');
/** @type {HTMLElement | null} */
let focusBeforeBox = null;
let boxesShown = 0;
let holding = false; // open, and not yet closing: the box has the keys and the focus
/** What the pointer pressed last (its component); the box leaves what was pressed as it opened in view. @type {Element | null} */
let pressed = null, avoided = /** @type {Element | null} */ (null);

// In the middle of the visual viewport (a phone's layout viewport may be
// wider, where the page is zoomed in), as wide and high as it at most;
// unless that covers what was pressed: then above it, or below it, where
// the box fits.
function place() {
    const view = visualViewport;
    const left = view?.offsetLeft ?? 0, top = view?.offsetTop ?? 0;
    const width = view?.width ?? innerWidth, height = view?.height ?? innerHeight;
    box.style.setProperty('--view-width', `${width}px`);
    box.style.setProperty('--view-height', `${height}px`);
    const shown = box.getBoundingClientRect();
    const x = left + (width - shown.width) / 2;
    let y = top + (height - shown.height) / 2;
    const under = avoided?.isConnected ? avoided.getBoundingClientRect() : null;
    const gap = 8;
    if (under && x < under.right && x + shown.width > under.left && y < under.bottom && y + shown.height > under.top) {
        if (under.top - gap - shown.height >= top) y = under.top - gap - shown.height;
        else if (under.bottom + gap + shown.height <= top + height) y = under.bottom + gap;
    }
    box.style.inset = `${y}px auto auto ${x}px`;
}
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
    ok.textContent = button;
    ++boxesShown;
    onClosed = closed;
    if (!box.contains(document.activeElement))
        focusBeforeBox = /** @type {HTMLElement | null} */ (document.activeElement);
    backdrop.hidden = false;
    box.setAttribute('open', '');
    holding = true;
    box.setAttribute('aria-modal', 'true');
    avoided = pressed;
    place();
    ok.focus();
}

// OK, Enter, Space or Escape: the box lets go (no longer modal), then
// the program goes on while the box still has the focus, so that the
// focus goes from the box to where the program puts it (a rejected
// entry), or back to where it was. The box goes two frames later, once the browser has
// told readers of the focus: told of a box gone with the focus in it,
// Orca would first find the focus itself, and then not say where it is.
let boxClosing = -1; // the box being closed, by its count
function closeBox() {
    const shown = boxesShown;
    if (!box.open || boxClosing === shown) return;
    boxClosing = shown;
    holding = false;
    box.removeAttribute('aria-modal');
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

/** @param {KeyboardEvent} event */
function boxKey(event) {
    if (!holding) return;
    const inBox = box.contains(/** @type {Node} */ (event.target));
    // A held key is one press: the repeats of the key that opened the box press nothing.
    if (event.repeat) {
        event.preventDefault();
        event.stopPropagation();
        return;
    }
    // One button: Tab and Shift+Tab stay on it. A key that reaches the
    // window is the box's: Enter and Space press its button, as Escape
    // closes it wherever the focus is.
    const presses = event.key === 'Enter' || event.key === ' ';
    if (event.key === 'Tab' || event.key === 'Escape' || (presses && !inBox)) {
        event.preventDefault();
        if (!inBox) event.stopPropagation(); // the window takes nothing meanwhile
        if (event.key === 'Tab') ok.focus();
        else closeBox();
    } else if (!inBox) {
        ok.focus();
    }
}

// A focus that goes behind the box, or nowhere (a reader's caret put on
// text, a click past the box), comes back to it.
/** @param {FocusEvent} event */
function focusLeft(event) {
    if (!holding || box.contains(/** @type {Node | null} */ (event.relatedTarget))) return;
    queueMicrotask(() => {
        if (holding && !box.contains(document.activeElement)) ok.focus();
    });
}

export function listenToBox() {
    ok.addEventListener('click', closeBox);
    // Ahead of the window's own listeners: while the box is open they hear nothing.
    document.addEventListener('keydown', boxKey, true);
    box.addEventListener('focusout', focusLeft);
    document.addEventListener('focusin', (event) => {
        if (!holding || box.contains(/** @type {Node} */ (event.target))) return;
        event.stopPropagation(); // the window is not told of a focus it does not keep
        ok.focus();
    }, true);
    addEventListener('pointerdown', (event) => {
        const target = /** @type {Element} */ (event.target);
        pressed = target.closest('[data-id]') ?? target; // a button's picture changes as it is pressed
    }, true);
    addEventListener('keydown', () => { pressed = null; }, true); // a box the keys open stands in the middle
    // It stays in the view as the view moves or changes size (a keyboard, a pinch).
    for (const change of ['resize', 'scroll'])
        visualViewport?.addEventListener(change, () => { if (box.open) place(); });
    // A press beside the box's button, on the box or the page behind, takes
    // neither the focus from the button nor any text.
    backdrop.addEventListener('pointerdown', (event) => event.preventDefault());
    box.addEventListener('pointerdown', (event) => {
        if (event.target !== ok) event.preventDefault();
    });
}
