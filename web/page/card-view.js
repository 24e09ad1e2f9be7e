// The life card under the window, loaded with the first card (card.js):
// shown as a PNG painted from the program's steps (card-paint.js), its
// text alternative the card's, with the buttons the program offers; and
// what their actions ask of the browser: the clipboard, a download, the
// print, the share sheet. Nothing is said here: the program says what an
// action did, and a card's arrival is not news (its results were).
import {kEnd} from './card-ends.js';
import {paintCard} from './card-paint.js';
import {byId} from './elements.js';

const section = byId('card'), buttons = byId('card-actions');
const picture = /** @type {HTMLImageElement} */ (byId('card-picture'));

/** The card shown: its PNG, and the address the picture has it at. @type {{png: Blob, address: string} | null} */
let shown = null;
let told = 0; // the cards shown or taken back, counted: a card painted late gives way to a newer one

/** @param {TalvaneCard['actions']} actions @param {(command: number) => void} command */
function showButtons(actions, command) {
    const same = buttons.children.length === actions.length && actions.every((action, i) =>
        /** @type {HTMLElement} */ (buttons.children[i]).dataset.command === String(action.command));
    if (same) return; // the focus stays where it is
    buttons.replaceChildren(...actions.map((action) => {
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = action.caption;
        if (action.name !== action.caption) button.setAttribute('aria-label', action.name);
        button.dataset.command = String(action.command);
        button.addEventListener('click', () => command(action.command));
        return button;
    }));
}

function hide() {
    section.hidden = true;
    picture.removeAttribute('src');
    picture.alt = '';
    buttons.replaceChildren();
    if (shown) URL.revokeObjectURL(shown.address);
    shown = null;
}

/** @param {TalvaneCard | null} card @param {(command: number) => void} command */
export async function showCard(card, command) {
    const count = ++told;
    if (!card) {
        hide();
        return;
    }
    const png = await paintCard(card);
    if (count !== told) return;
    const address = URL.createObjectURL(png);
    picture.width = card.width; // its shape; the styles give its size
    picture.height = card.height;
    picture.src = address;
    const decoded = await picture.decode().then(() => true, () => false); // (or a newer card's given meanwhile)
    if (count !== told || !decoded) {
        URL.revokeObjectURL(address);
        return;
    }
    picture.alt = card.textAlternative;
    showButtons(card.actions, command);
    if (shown) URL.revokeObjectURL(shown.address);
    shown = {png, address};
    section.hidden = false;
    performance.mark('talvane-card'); // painted and shown: for the tests and the benchmark
}

// Tried once more where the browser refuses it.
/** @param {() => Promise<void>} write */
async function twice(write) {
    try {
        await write();
    } catch {
        await write();
    }
}

// The text and the picture where the browser takes a picture, else the
// text. Each write starts at once, while the button's press still counts.
/** @param {string} text */
export async function copyCard(text) {
    const clipboard = navigator.clipboard;
    if (!shown || !clipboard) return kEnd.failed;
    const png = shown.png;
    if (typeof ClipboardItem === 'function' && clipboard.write && ClipboardItem.supports?.(png.type) !== false) {
        try {
            await twice(() => clipboard.write([new ClipboardItem({
                'text/plain': new Blob([text], {type: 'text/plain'}), [png.type]: png})]));
            return kEnd.done;
        } catch {} // the text alone, then
    }
    try {
        await twice(() => clipboard.writeText(text));
        return kEnd.textOnly;
    } catch {
        return kEnd.failed;
    }
}

// A download of the PNG (a link in the page: Firefox takes no other).
/** @param {string} fileName */
export async function saveCard(fileName) {
    if (!shown) return kEnd.failed;
    const link = document.createElement('a');
    link.href = shown.address;
    link.download = fileName;
    link.hidden = true;
    section.append(link);
    link.click();
    link.remove();
    return kEnd.done;
}

// The browser's print of the card alone (page.css's print styles), until
// the print is over; its dialog says what goes wrong.
export async function printCard() {
    const root = document.documentElement;
    root.classList.add('printing-card');
    addEventListener('afterprint', () => root.classList.remove('printing-card'), {once: true});
    print();
    return kEnd.done;
}

// The share sheet with the PNG; closed by the user, it is cancelled.
/** @param {string} fileName */
export async function shareCard(fileName) {
    if (!shown) return kEnd.failed;
    try {
        await navigator.share({files: [new File([shown.png], fileName, {type: shown.png.type})]});
        return kEnd.done;
    } catch (error) {
        return /** @type {Error} */ (error)?.name === 'AbortError' ? kEnd.cancelled : kEnd.failed;
    }
}
