// What the user does, handed to the program as it comes: presses and
// releases by mouse, pen or touch, the keys the form answers, where the
// focus goes, and the lists' picks (those made before the program came it
// reads as it comes). A press on a button before then is taken once the
// program is there, if the user did nothing after it. The program decides
// what each means; the entries' own editing is entry.js's, the box's keys
// boxes.js's.
import {program} from './bridge.js';
import {form, numberOf} from './elements.js';

/** @param {Event} event */
const elementOf = (event) => /** @type {HTMLElement} */ (event.currentTarget);
/** The component an event happened in, if any. @param {Event} event */
const componentOf = (event) => /** @type {HTMLElement | null} */ (
    /** @type {Element} */ (event.target).closest?.('[data-id]'));

// Pictures and labels report presses and releases as they come, by mouse,
// pen or touch; the program decides what a click is. A press held keeps
// the pointer, so the release arrives wherever it happens. The second
// press of a double click (the browser gives presses no click count) is
// one of the same button, on the same element, soon and near the first.
/** @type {{element: HTMLElement | null, button: number, time: number, x: number, y: number}} */
let lastPress = {element: null, button: -1, time: 0, x: 0, y: 0};
// A link opened another way than by a plain left click (the middle
// button, a key held for a new tab or window, its menu) is the browser's.
const browsers = (event) => elementOf(event).hasAttribute('href') &&
    (event.button !== 0 || event.ctrlKey || event.shiftKey || event.metaKey || event.altKey);
/** @param {PointerEvent} event */
function pressed(event) {
    const element = elementOf(event);
    if (!program || browsers(event)) return;
    event.preventDefault(); // no focus, no text selection
    element.setPointerCapture(event.pointerId);
    const second = lastPress.element === element && lastPress.button === event.button &&
                   event.timeStamp - lastPress.time < 500 &&
                   Math.abs(event.clientX - lastPress.x) < 5 && Math.abs(event.clientY - lastPress.y) < 5;
    lastPress = second ? {element: null, button: -1, time: 0, x: 0, y: 0}
                       : {element, button: event.button, time: event.timeStamp,
                          x: event.clientX, y: event.clientY};
    if (second) program._TalvaneMouseDoubleClick(numberOf(element), event.button);
    else program._TalvaneMouseDown(numberOf(element), event.button);
}
/** @param {PointerEvent} event */
function released(event) {
    const element = elementOf(event);
    if (!program || browsers(event) || !element.hasPointerCapture(event.pointerId)) return;
    const area = element.getBoundingClientRect();
    const inside = event.clientX >= area.left && event.clientX < area.right &&
                   event.clientY >= area.top && event.clientY < area.bottom;
    program._TalvaneMouseUp(numberOf(element), event.button, inside ? 1 : 0,
                            event.pointerType === 'touch' ? 1 : 0);
}
// A press on a button before the program came, kept for it: by a pointer
// (a finger's or not) or, with no pointer behind it, the keyboard's or an
// assistive technology's.
/** @type {{component: number, pointer: boolean, touch: number} | null} */
let pressedEarly = null;

// A click with no pointer behind it (detail 0) is an assistive
// technology's press; the keyboard's are the form's own (below). A
// link's own opening is the program's, but before it arrives.
let keyTaken = false;
/** @param {MouseEvent} event */
function clicked(event) {
    const element = elementOf(event);
    if (!program && element.classList.contains('button'))
        pressedEarly = {component: numberOf(element), pointer: event.detail !== 0,
                        touch: /** @type {PointerEvent} */ (event).pointerType === 'touch' ? 1 : 0};
    if (!program || browsers(event)) return;
    event.preventDefault();
    if (event.detail === 0 && !keyTaken) program._TalvanePress(numberOf(elementOf(event)));
}

// The keys the form answers, by their place in the page's list (TKey's
// order); an input method's keys are its own.
const kKeys = String(form.dataset.keys).split(' ');
/** @param {KeyboardEvent} event */
function keyOf(event) {
    if (event.isComposing || event.keyCode === 229) return -1;
    if (event.ctrlKey || event.altKey || event.metaKey) return -1;
    if (event.key === 'Tab') return kKeys.indexOf(event.shiftKey ? 'BackTab' : 'Tab');
    if (event.shiftKey) return -1;
    return kKeys.indexOf(event.key === ' ' ? 'Space' : event.key);
}
// What the form takes goes no further: no click of the browser's own, no move of its own.
/**
 * @param {KeyboardEvent} event
 * @param {(program: TalvaneProgram, component: number, key: number) => number} call 1 when the form took it
 */
function handKey(event, call) {
    const element = componentOf(event), key = keyOf(event);
    if (!program || !element || key < 0) return;
    if (!call(program, numberOf(element), key)) return;
    event.preventDefault();
    keyTaken = true; // a click the browser still makes of it is none
    setTimeout(() => { keyTaken = false; });
}

/** @param {TalvaneProgram} to */
export function takeEarlyPress(to) {
    const press = pressedEarly;
    pressedEarly = null;
    if (!press) return;
    if (!press.pointer) return to._TalvanePress(press.component);
    to._TalvaneMouseDown(press.component, 0);
    to._TalvaneMouseUp(press.component, 0, 1, press.touch);
}

/** The lists given back a pick kept over a reload (restore.js). @type {Set<HTMLSelectElement>} */
export const keptPicks = new Set();
// Whether the user picked in a list before the page's script ran (it
// shows another item than the page was written with), or a kept pick was
// given back.
/** @param {HTMLSelectElement} list */
export function pickedEarly(list) {
    const written = Math.max(0, [...list.options].findIndex((option) => option.defaultSelected));
    return keptPicks.has(list) || list.selectedIndex !== written;
}

export function listenToUser() {
    for (const element of /** @type {NodeListOf<HTMLElement>} */ (document.querySelectorAll('.button, .label'))) {
        element.addEventListener('pointerdown', pressed);
        element.addEventListener('pointerup', released);
        element.addEventListener('pointercancel', released);
        // Only what acts on a click hears one: a browser tells readers that
        // an element with a click listener is clickable.
        if (element.matches('.button, .link')) element.addEventListener('click', clicked);
        element.addEventListener('contextmenu', (event) => {
            if (!element.hasAttribute('href')) event.preventDefault();
        });
    }
    form.addEventListener('keydown', (event) => handKey(event, (program, component, key) =>
        program._TalvaneKeyDown(component, key, event.repeat ? 1 : 0)));
    form.addEventListener('keyup', (event) => handKey(event, (program, component, key) =>
        program._TalvaneKeyUp(component, key)));
    form.addEventListener('focusin', (event) => {
        const element = componentOf(event);
        program?._TalvaneFocused(element ? numberOf(element) : -1);
    });
    form.addEventListener('focusout', (event) => {
        if (!form.contains(/** @type {Node | null} */ (event.relatedTarget))) program?._TalvaneFocused(-1);
    });
    // A pick by the user; the program's own selections fire no change.
    for (const list of document.querySelectorAll('select[data-id]')) {
        const select = /** @type {HTMLSelectElement} */ (list);
        select.addEventListener('change', () => program?._TalvanePicked(numberOf(select), select.selectedIndex));
    }
    // What the user does after an early press is what the program takes: not the press.
    for (const type of ['input', 'paste', 'drop', 'cut', 'change'])
        form.addEventListener(type, () => { if (!program) pressedEarly = null; }, true);
}
