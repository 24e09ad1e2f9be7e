// What readers are told beyond the elements' own roles and texts: each
// component's description, the live region that announces a calculation,
// and the program's first focus, as readers hear it. What they are told
// is the program's (TForm1::Reading); this applies it as Orca 43 hears it
// in Firefox and chromium.
import {byId, form} from './elements.js';

// What describes a component to a reader, in the element its
// aria-describedby names; one is made for a component that had none.
/** @param {HTMLElement} element @param {string} text */
export function describe(element, text) {
    const id = `${element.id}-description`;
    let description = byId(id);
    if (!description && !text) return;
    if (!description) {
        description = document.createElement('span');
        description.id = id;
        description.hidden = true;
        element.after(description);
    }
    if (description.textContent !== text) description.textContent = text;
    if (!text) element.removeAttribute('aria-describedby');
    else if (element.getAttribute('aria-describedby') !== id) element.setAttribute('aria-describedby', id);
}

// Into the live region; an empty text leaves nothing of the last for a
// reader to find. Every other announcement ends in a no-break space,
// which no reader says, so that the same results said again are news
// again: Orca drops a text inserted twice in a row as a duplicate.
let odd = false;
/** @param {string} text */
export function announce(text) {
    if (text) odd = !odd;
    byId('announcement').textContent = text && odd ? `${text}\u00A0` : text;
}

// Orca does not say a focus that comes to a control of the page before
// the page itself has had one: it takes the control for its place
// silently (in chromium it then says the list's value without its name).
// Chromium tells readers of the page with the first batch of its tree
// after the load, with the focus it has then; so until the page has loaded
// and shown two frames (a page not shown runs none), a focus the program
// gives where the user has put none waits. Not longer: Orca, once it has
// the page, would say each list's first pick that chromium tells with that
// batch, unless the focus comes soon after. A focus the user puts
// meanwhile stays.
const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
let settled = false;
const settling = (async () => {
    if (document.readyState !== 'complete')
        await new Promise((resolve) => addEventListener('load', resolve, {once: true}));
    await frame();
    await frame();
    settled = true;
})();
/** @type {string | null} */
let arriving = null;

/** The program's focus. @param {string} id */
export async function focusFor(id) {
    if (settled || form.contains(document.activeElement)) return byId(id).focus();
    const first = arriving === null;
    arriving = id;
    if (!first) return;
    await settling;
    const arrived = /** @type {string} */ (arriving);
    arriving = null;
    if (!form.contains(document.activeElement)) byId(arrived).focus();
}
