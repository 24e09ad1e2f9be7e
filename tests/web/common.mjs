// What the browser tests share: their expectations, the table's facts, the
// boxes each request may end in, the day lists and links, and a free port
// on 127.0.0.1.
import {execFileSync} from 'node:child_process';
import net from 'node:net';

export const kBmi17570 = '您的BMI值:22.86,体质:正常范围';

// Each request waits in its box: the entry focused and selected once it is closed.
export const kBoxCases = [
    {height: '', weight: '70', kind: 'warning', text: '无效的数值', entry: 'txtHeight'},
    {height: 'abc', weight: '70', kind: 'warning', text: '无效的数值', entry: 'txtHeight'},
    {height: '0', weight: '70', kind: 'warning', text: '身高不在正常范围内', entry: 'txtHeight'},
    {height: '175', weight: '', kind: 'warning', text: '无效的体重数值', entry: 'txtWeight'},
    {height: '1e-160', weight: '250', kind: 'error', text: 'Floating point overflow.', entry: null},
];

// The day list after a year and a month are picked.
export const kDayCases = [
    {year: '2016', month: '02', days: 29},
    {year: '2015', month: '02', days: 28},
    {year: '2015', month: '04', days: 30},
    {year: '2000', month: '12', days: 31},
];

// The hosts as the build has them: CTest passes its settings HomePageHost
// and BmiInfoHost. Unset (a script run by hand), a check of a link fails
// saying so.
const setting = (name) => process.env[name] || `(${name} is not set: CTest sets it from the build)`;
export const kHomePageHost = setting('TALVANE_HOME_PAGE_HOST');
export const homePage = (path = '/') => `http://${kHomePageHost}${path}`;
export const kBmiInfoPage = `http://${setting('TALVANE_BMI_INFO_HOST')}/`;

// The component table's facts and the form's other design facts, as
// table_facts prints them (tests/support/TableFacts.h), read once: what the
// page should show and a reader hear comes from form/, never typed here.
// CTest names the command that runs it in TALVANE_TABLE_FACTS.
let facts = null;
export function tableFacts() {
    if (!facts) {
        const command = process.env.TALVANE_TABLE_FACTS;
        if (!command) throw new Error('TALVANE_TABLE_FACTS is not set: CTest sets it from the build');
        const [program, ...args] = command.split(' ');
        facts = JSON.parse(execFileSync(program, args, {encoding: 'utf8'}));
    }
    return facts;
}
// What a reader first hears a component named, and its table's description.
export const readerName = (id) => tableFacts().components[id].reading.name;
export const description = (id) => tableFacts().components[id].accessibleDescription;
// The title of a box of the kind: a warning's is the table's, the error
// box's the application's, named after the module.
export const boxTitle = (kind) => (kind === 'warning' ? tableFacts().boxes.warningTitle : 'Talvane');

// The links that show text from the start, and the page each opens.
export const kLinks = [
    {id: 'lblHomePage', address: homePage()},
    {id: 'lblAd1', address: homePage('/15/280.html')},
    {id: 'lblAd2', address: homePage('/15/281.html')},
];

// Waits for what a page (puppeteer's) should come to, however long a busy
// machine takes it (the test's own limit ends a run that hangs); says what
// it waits for once that has been a while. Resolves to the condition's handle.
export async function until(page, what, condition, ...args) {
    const note = setTimeout(() => console.log(`… still waiting for ${what}`), 15000);
    try {
        return await page.waitForFunction(condition, {timeout: 0}, ...args);
    } finally {
        clearTimeout(note);
    }
}

export function expectEqual(actual, expected, what) {
    if (actual !== expected)
        throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

export function expectMatch(actual, pattern, what) {
    if (!pattern.test(actual)) throw new Error(`${what}: ${JSON.stringify(actual)} does not match ${pattern}`);
}

export function expect(condition, what) {
    if (!condition) throw new Error(what);
}

// In the page: the focused element and its selection.
export function focusedSelection() {
    const input = document.activeElement;
    return {id: input.id, start: input.selectionStart, end: input.selectionEnd, length: input.value?.length};
}

// In the page: an entry's whole text, as the user gets it: all selected
// (Ctrl+A) and copied, or, where the input holds the whole, its value; or
// only its length, where ten million characters need not cross. It leaves
// the text selected.
export function wholeText(id, length = false) {
    const input = document.getElementById(id);
    input.focus();
    input.dispatchEvent(new KeyboardEvent('keydown', {key: 'a', code: 'KeyA', ctrlKey: true, bubbles: true,
                                                      cancelable: true}));
    // Firefox gives the handlers a copy of the clipboard passed: the event's own is read.
    const copy = new ClipboardEvent('copy', {clipboardData: new DataTransfer(), bubbles: true, cancelable: true});
    input.dispatchEvent(copy);
    const data = copy.clipboardData;
    const text = data?.types.includes('text/plain') ? data.getData('text/plain') : input.value;
    return length ? text.length : text;
}

// After a box refused an entry: it has the focus and its text is selected whole.
export function expectEntrySelected(after, entry) {
    expectEqual(after.id, entry, 'focus after the box');
    expect(after.start === 0 && after.end === after.length,
           `selection ${after.start}–${after.end} of ${after.length} characters after the box`);
}

// Only to keep two presses further apart than the double-click time: what
// the page does is waited for by its events, never by the clock.
export const quiet = (ms) => new Promise((resolve) => setTimeout(resolve, Math.max(0, ms)));

// In the page: once what it has to do now is done, a frame and a task later.
export const settled = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));

export function freePort() {
    return new Promise((resolve, reject) => {
        const probe = net.createServer();
        probe.on('error', reject);
        probe.listen(0, '127.0.0.1', () => {
            const {port} = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

// The phones the result must land in view on, with touch.
export const kSmallPhones = [
    {name: 'phone-320x568', viewport: {width: 320, height: 568, deviceScaleFactor: 2, isMobile: true, hasTouch: true}},
    {name: 'phone-390x844', viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true}},
];

// In the page, once any scrolling has stopped (the same place ten frames
// running): where the date of death's box (the frame drawn round it, 12
// design pixels above the label and 6 below) stands in the visual
// viewport, and whether it is inside.
export function dateOfDeathBoxInView() {
    return new Promise((resolve) => {
        let last = null, still = 0;
        const look = () => {
            const rem = parseFloat(getComputedStyle(document.documentElement).fontSize);
            const label = document.getElementById('lblDieDate').getBoundingClientRect();
            const view = visualViewport;
            const top = label.top - 12 * rem - view.offsetTop, bottom = label.bottom + 6 * rem - view.offsetTop;
            const where = `${scrollX} ${scrollY} ${view.offsetTop} ${view.height}`;
            still = where === last ? still + 1 : 0;
            last = where;
            if (still < 10) {
                requestAnimationFrame(look);
                return;
            }
            resolve({inside: top >= 0 && bottom <= view.height, top: Math.round(top), bottom: Math.round(bottom),
                     viewHeight: Math.round(view.height), scrollY: Math.round(scrollY),
                     focus: document.activeElement?.id ?? ''});
        };
        look();
    });
}

// In the page: what a user cannot reach, each control, result and line of
// the window and the card under it brought into the visual viewport by
// scrolling, both its ends, and found there at the top of what the page
// shows (not clipped by the window, not covered). Call it with the results
// written and the card shown.
export function unreachable() {
    const view = visualViewport;
    const shown = (element) => element.getClientRects().length > 0 && !element.closest('[hidden]') &&
                               getComputedStyle(element).visibility === 'visible';
    const elements = [...document.querySelectorAll('#Form1 [data-id]:not(.image), #status, #card-picture, ' +
                                                   '#card-actions button')].filter(shown);
    const missed = [];
    for (const element of elements) {
        for (const end of ['start', 'end']) {
            element.scrollIntoView({block: 'nearest', inline: end});
            const box = element.getBoundingClientRect();
            const x = end === 'start' ? box.left + 2 : box.right - 2;
            const y = (Math.max(box.top, view.offsetTop) + Math.min(box.bottom, view.offsetTop + view.height)) / 2;
            const inView = x >= view.offsetLeft && x <= view.offsetLeft + view.width &&
                           y >= view.offsetTop && y <= view.offsetTop + view.height;
            const found = document.elementFromPoint(x, y);
            // A box that clips what overflows it may be scrolled by a script, never by the user.
            const clipping = [];
            for (let box = element.parentElement; box && box !== document.body; box = box.parentElement) {
                if ((box.scrollLeft || box.scrollTop) && getComputedStyle(box).overflow !== 'visible') clipping.push(box);
                box.scrollLeft = box.scrollTop = 0;
            }
            if (!inView || !found || !(element.contains(found) || found.contains(element)) || clipping.length)
                missed.push(`${element.id}'s ${end} (${Math.round(x)}, ${Math.round(y)} in ` +
                            `${Math.round(view.offsetLeft)}+${Math.round(view.width)}: ${found?.id || found?.tagName}` +
                            `${clipping.length ? `, only by scrolling ${clipping[0].id} itself` : ''})`);
        }
    }
    window.scrollTo(0, 0);
    return missed;
}

// In the page: the texts cut short by their box, each list's pick against
// the room its field leaves, each result against its own.
export function cutTexts() {
    const probe = document.createElement('span');
    probe.style.cssText = 'position: absolute; visibility: hidden; white-space: pre;';
    document.body.append(probe);
    const cut = [];
    for (const list of document.querySelectorAll('#Form1 select')) {
        const style = getComputedStyle(list);
        for (const property of ['fontFamily', 'fontSize', 'fontWeight']) probe.style[property] = style[property];
        probe.textContent = list.options[list.selectedIndex]?.text ?? '';
        const room = list.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
        const width = probe.getBoundingClientRect().width;
        if (width > room + 0.5) cut.push(`${list.id} «${probe.textContent}» ${width.toFixed(1)} px in ${room.toFixed(1)}`);
    }
    probe.remove();
    for (const label of document.querySelectorAll('#Form1 .centred'))
        if (label.scrollWidth > label.clientWidth + 1)
            cut.push(`${label.id} «${label.textContent}» ${label.scrollWidth} px in ${label.clientWidth}`);
    return cut;
}
