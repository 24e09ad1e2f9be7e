// The life card's part of the page's script: what the program says of the
// card goes to the code that paints it and carries out its actions
// (card-view.js, a script of its own, loaded with the first card, so that
// the first visit's page comes without it); the latest card waits for it.
// Whether the browser can share a file is asked here, at once.
import {kEnd} from './card-ends.js';
import {byId} from './elements.js';

/** @typedef {typeof import('./card-view.js')} CardView */

/** The view, once it has come. @type {CardView | null} */
let view = null;
/** @type {Promise<CardView> | null} */
let coming = null;
let told = 0; // the cards the program has shown or taken back, counted

/**
 * Shows the card, or none. Its buttons send their command.
 * @param {TalvaneCard | null} card @param {(command: number) => void} command
 */
export function showCard(card, command) {
    const count = ++told;
    if (view) {
        view.showCard(card, command);
        return;
    }
    if (!card) return; // none was shown
    // The script's address is the page's, wherever this script lies.
    const address = new URL(String(byId('card').dataset.script), document.baseURI).href;
    coming ??= /** @type {Promise<CardView>} */ (import(address));
    coming.then((module) => {
        view = module;
        if (count === told) module.showCard(card, command);
    }, () => { coming = null; }); // asked again with the next card
}

/**
 * An action on the card shown, which ends in the program's number for
 * how it went; a failure of the browser's is a failure.
 * @param {(view: CardView) => Promise<number>} action
 */
export function onCard(action) {
    if (!view) return Promise.resolve(kEnd.failed);
    try {
        return action(view).catch(() => kEnd.failed);
    } catch {
        return Promise.resolve(kEnd.failed);
    }
}

/** @param {string} fileName */
export function canShareCard(fileName) {
    try {
        return Boolean(navigator.canShare?.({files: [new File([], fileName, {type: 'image/png'})]}));
    } catch {
        return false;
    }
}
