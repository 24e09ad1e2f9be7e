// Back from another page: the entries hold what they held. WebKit empties
// the entries of a page it brings back from its back/forward cache
// (autocomplete is off: no history of what was typed), a moment after the
// page shows; what they held is put back. Nothing else is kept or stored.
import {entries, entryOf} from './entry.js';

export function keepEntriesOverBackForward() {
    /** @type {Map<string, string> | null} */
    let heldOnLeaving = null;
    addEventListener('pagehide', () => {
        heldOnLeaving = new Map([...entries].map(([id, entry]) => [id, entry.text()]));
    });
    addEventListener('pageshow', (event) => {
        if (!event.persisted || !heldOnLeaving) return;
        const held = heldOnLeaving;
        const putBack = () => {
            for (const [id, text] of held)
                if (entryOf(id).text() !== text) entryOf(id).set(text);
        };
        putBack();
        setTimeout(putBack);
    });
}
