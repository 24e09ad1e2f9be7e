// Back from another page: the entries, the picks and the results as they
// were. Kept in the browser's back/forward cache the page comes back whole,
// but WebKit empties its inputs a moment after it shows (autocomplete is
// off): what they showed is put back. Without that cache the page loads
// anew: what the form held (the entries' texts, the lists' picks, its
// results) is kept as the page goes in its own entry of the tab's history
// (history.state), and taken back as it loads after going back, the
// results once the program has come. Nothing else is kept, nothing
// outlives the tab's history, and a reload or a new visit starts afresh.
import {handing, program} from './bridge.js';
import {byId} from './elements.js';
import {entries, entryOf} from './entry.js';
import {keptPicks, pickedEarly} from './input.js';

/** What the program hands the page to keep (talvanePage.keepEntry, keepResults). */
export const keep = {/** @type {Record<string, string>} */ entries: {}, results: ''};

const lists = () => /** @type {HTMLSelectElement[]} */ ([...document.querySelectorAll('select[data-id]')]);

export function keepOverBackForward() {
    /** @type {[HTMLInputElement, string, number, number | null][]} */
    let shown = [];
    addEventListener('pagehide', () => {
        shown = [...entries.values()].map(({input}) => [input, input.value, input.selectionStart ?? 0, input.selectionEnd]);
        keep.entries = {};
        keep.results = '';
        if (program) program._TalvaneKeep();
        else for (const [id, entry] of entries) keep.entries[id] = entry.text();
        const picks = Object.fromEntries(lists().map((list) => [list.id, list.selectedIndex]));
        try {
            history.replaceState({talvane: {...keep, picks}}, '');
        } catch {
            history.replaceState({talvane: {results: keep.results, picks}}, ''); // texts over the browser's limit (Firefox's 16 MiB)
        }
    });
    addEventListener('pageshow', (event) => {
        if (!event.persisted) return;
        history.replaceState(null, ''); // back whole: nothing to take back
        const putBack = () => {
            for (const [input, value, start, end] of shown)
                if (input.value !== value) {
                    input.value = value;
                    input.setSelectionRange(start, end);
                }
        };
        putBack();
        setTimeout(putBack);
    });
}

let keptResults = '';

// As the page loads: what it kept as it went, if it has come back. What
// the user has typed or picked meanwhile stays theirs.
export function takeBackKept() {
    const kept = history.state?.talvane;
    if (!kept) return;
    history.replaceState(null, '');
    const navigation = /** @type {PerformanceNavigationTiming | undefined} */ (performance.getEntriesByType('navigation')[0]);
    if (navigation && navigation.type !== 'back_forward') return;
    for (const list of lists()) {
        const index = kept.picks?.[list.id];
        if (typeof index !== 'number' || pickedEarly(list)) continue;
        list.selectedIndex = index;
        keptPicks.add(list);
    }
    for (const [id, text] of Object.entries(kept.entries ?? {}))
        if (byId(id) && !entryOf(id).text() && typeof text === 'string') entryOf(id).hold(text, text.length, text.length);
    keptResults = typeof kept.results === 'string' ? kept.results : '';
}

// Once the program has come: the results it showed, as they were.
/** @param {TalvaneProgram} to */
export function showKeptResults(to) {
    if (keptResults) handing(keptResults, () => to._TalvaneShowResults());
    keptResults = '';
}
