// Loading: the page shows today's date lists at once, then loads the
// program, which attaches to the page as the user left it (what was typed,
// picked and pressed meanwhile is its); until then, and if it cannot come,
// the status says so and the buttons are not offered; a program that does
// not come within the page's limit counts as lost. Once the page is whole
// and the program there, it is kept for use without a network (offline.js).
import {attachProgram, talvanePage} from './bridge.js';
import {byId, form} from './elements.js';
import {pickedEarly, takeEarlyPress} from './input.js';
import {keepForOffline} from './offline.js';
import {showKeptResults} from './restore.js';

// The date lists show today's month and day as soon as this runs, as
// the program's reset will from the same clock, so that nothing moves
// when it attaches (a reader, Orca in Firefox, follows a list whose
// pick the program changes). The page holds January's 31 days; the days
// this month lacks go, by the calendar of the clock the program reads.
// A list the user picked in before this ran keeps the pick, which the
// program takes as it comes, the day the days it may need.
export function showToday() {
    const [year, month, day] = talvanePage.now();
    const days = new Date(year, month, 0).getDate();
    const monthList = /** @type {HTMLSelectElement} */ (byId('cmbMonth'));
    const dayList = /** @type {HTMLSelectElement} */ (byId('cmbDay'));
    if (pickedEarly(dayList) || pickedEarly(monthList)) return;
    monthList.selectedIndex = month - 1;
    while (dayList.options.length > days) dayList.remove(days);
    dayList.selectedIndex = day - 1;
}

const status = byId('status');
// The module compiles while it streams in; starting the program waits
// for a task of its own, so that no task holds the page for long.
const nextTask = () => new Promise((resolve) => setTimeout(resolve));
/** @param {TalvaneProgram} program */
async function attach(program) {
    await nextTask();
    attachProgram(program); // on the page as the user left it
    showKeptResults(program);
    takeEarlyPress(program);
    for (const button of document.querySelectorAll('.button')) button.removeAttribute('aria-disabled');
    form.removeAttribute('aria-busy');
    status.textContent = '';
    // Usable from here on: for the tests and the benchmark.
    document.documentElement.dataset.ready = '';
    performance.mark('talvane-ready');
    // Kept for the next visit once the page is whole, not in its way.
    if (document.readyState === 'complete') keepForOffline();
    else addEventListener('load', keepForOffline, {once: true});
}
function failed() {
    form.removeAttribute('aria-busy');
    form.classList.add('failed');
    status.textContent = status.dataset.failed ?? '';
}

// A module never answered (a stalled request) is as lost as a missing
// one once the limit has passed, counted from the page's start as the
// styles count it where this script is lost.
export function load() {
    const module = String(form.dataset.module);
    if (typeof TalvaneModule !== 'function') return failed();
    const stalled = setTimeout(failed, Math.max(0, Number(form.dataset.loadLimit) - performance.now()));
    TalvaneModule({locateFile: (file) => (file.endsWith('.wasm') ? module : file)}).then((program) => {
        clearTimeout(stalled);
        if (!form.classList.contains('failed')) return attach(program);
    }, failed);
}
