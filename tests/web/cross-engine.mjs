// The cases every browser engine must pass, run in one of them: Debian's
// chromium, Firefox ESR or WebKitGTK (engines.mjs), against the site served
// by nginx as it is published (nginx.mjs). Calculate, every box in order,
// reset, the day list, the links, the whole flow by keyboard, the life
// card (its cells, its download, share and copy), the folded page at 390
// px, and at 360 px zoomed to 200 %; the update from one build to the
// next, online and offline; a module that comes late (held by the test
// while the user picks, types, taps and pastes or commits 10 MB), one that
// does not come and one never answered; missing pictures, fonts and
// service worker.
//   node cross-engine.mjs ENGINE SITE-DIR OUT-DIR GENERATOR.js MODULE-DIR
// GENERATOR and MODULE-DIR make the second build (web/make-site.sh).
// Prints "ok …" per check and "FAIL: …" for each that fails (exit 1); a
// console error, uncaught exception, unhandled rejection or violation of
// the page's policy fails the run.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import {boxTitle, cutTexts, dateOfDeathBoxInView, expect, expectEqual, expectEntrySelected, expectMatch,
        focusedSelection, homePage, kBmi17570, kBoxCases, kDayCases, kLinks, kSmallPhones, quiet, settled,
        tableFacts, unreachable, wholeText} from './common.mjs';
import {cardsPainted, expectCardCells, kCardCase, keepCards, pngSize, shownCard, stubCardServices} from './card.mjs';
import {holding, kHeldPaths} from './held.mjs';
import {serve} from './nginx.mjs';
import {engineNames, launchEngine} from './engines.mjs';

const kDoubleClickTime = 600; // ms between two presses of one button: more than any engine's

// --- What a user does ------------------------------------------------------------------------

// Waits for what the page should come to, however long a busy machine
// takes it (the test's own limit ends a run that hangs); says what it waits
// for once that has been a while.
async function until(page, what, condition, ...args) {
    const note = setTimeout(() => console.log(`… still waiting for ${what}`), 15000);
    try {
        return await page.waitFor(condition, ...args);
    } finally {
        clearTimeout(note);
    }
}

// Two clicks on one thing closer than the double-click time are a double
// click, whatever was clicked between them.
const lastClicks = new WeakMap();
async function click(page, selector) {
    if (!lastClicks.has(page)) lastClicks.set(page, new Map());
    const last = lastClicks.get(page).get(selector);
    if (last) await quiet(last + kDoubleClickTime - Date.now());
    await page.click(selector);
    lastClicks.get(page).set(selector, Date.now());
}

// Types over an entry's text, as a user who selected it first.
async function fill(page, id, typed) {
    await page.evaluate((id) => { const input = document.getElementById(id); input.focus(); input.select(); }, id);
    await page.press('Backspace');
    if (typed) await page.type(typed);
}

// A pick, as the list reports one.
function choose(page, id, item) {
    return page.evaluate((id, item) => {
        const list = document.getElementById(id);
        list.value = item;
        list.dispatchEvent(new Event('change', {bubbles: true}));
    }, id, item);
}

const text = (page, id) => page.evaluate((id) => document.getElementById(id).textContent, id);
const picture = (page, id) => page.evaluate((id) => document.querySelector(`#${id} img:not([hidden])`).dataset.file, id);

async function reset(page) {
    await click(page, '#imgBtnReset');
    await until(page, 'a reset', () =>
        document.getElementById('txtHeight').value === '' && document.getElementById('lblBmiMsg').textContent === '');
}

async function expectResults(page) {
    await until(page, 'a BMI message', () => document.getElementById('lblBmiMsg').textContent !== '');
    expectEqual(await text(page, 'lblBmiMsg'), kBmi17570, 'BMI message');
    expectMatch(await text(page, 'lblDieDate'), /^\d{4}年\d{2}月\d{2}日 享年98岁$/, 'date of death');
    expectMatch(await text(page, 'lblTimeLeft'), /^\d+月,或者\d+天$/, 'time left');
}

// Links are recorded, not opened.
const recordLinks = (page) => page.evaluate(() => {
    globalThis.opened = [];
    window.open = (...call) => { globalThis.opened.push(call); return null; };
});

// --- The cases -------------------------------------------------------------------------------

async function checkCalculate(page) {
    await reset(page);
    await fill(page, 'txtHeight', '175');
    await fill(page, 'txtWeight', '70');
    await click(page, '#imgBtnCalc');
    await expectResults(page);
    expectEqual(await picture(page, 'imgBtnCalc'), 'calc-red.jpg', 'button after release');
    return 'calculate: 175 cm, 70 kg';
}

async function checkBox(page, c) {
    await reset(page);
    await fill(page, 'txtHeight', c.height);
    await fill(page, 'txtWeight', c.weight);
    await page.evaluate(() => document.getElementById('cmbYear').focus());
    await click(page, '#imgBtnCalc');
    await until(page, 'a box', () => document.getElementById('box').open);
    const shown = await page.evaluate(() => {
        const byId = (id) => document.getElementById(id);
        const corner = byId('Label1').getBoundingClientRect();
        return {kind: byId('box').className, title: byId('box-title').textContent,
                text: byId('box-text').textContent, button: byId('box-ok').textContent,
                modal: document.elementFromPoint(corner.left + 2, corner.top + 2)?.id === 'box-backdrop'};
    });
    expectEqual(shown.kind, c.kind, 'box class');
    expect(shown.modal, 'the page takes the pointer while the box is open');
    expectEqual(shown.title, boxTitle(c.kind), 'box title');
    expectEqual(shown.text, c.text, 'box text');
    expectEqual(shown.button, tableFacts().boxes.buttonText, 'box button');
    expectEqual(await picture(page, 'imgBtnCalc'), 'calc-gold.jpg', 'button while the box is open');
    await click(page, '#box-ok');
    await until(page, 'the box closed and its request ended', () =>
        !document.getElementById('box').open &&
        document.querySelector('#imgBtnCalc img:not([hidden])').dataset.file === 'calc-red.jpg');
    if (c.entry) expectEntrySelected(await page.evaluate(focusedSelection), c.entry);
    expectEqual(await text(page, 'lblBmiMsg'), '', 'BMI message after a refused request');
    return `${c.kind} box: ${JSON.stringify(c.height)} cm, ${JSON.stringify(c.weight)} kg → «${c.text}»`;
}

async function checkReset(page) {
    await checkCalculate(page);
    await choose(page, 'cmbYear', '2010');
    await click(page, '#imgBtnReset');
    const state = await page.evaluate(() => ({
        height: document.getElementById('txtHeight').value,
        labels: ['lblBmiMsg', 'lblDieDate', 'lblTimeLeft'].map((id) => document.getElementById(id).textContent).join(''),
        active: document.activeElement.id, year: document.getElementById('cmbYear').value,
    }));
    expectEqual(state.height, '', 'height');
    expectEqual(state.labels, '', 'result labels');
    expectEqual(state.active, 'cmbYear', 'focus');
    expectEqual(state.year, '2015', 'year');
    return 'reset: entries and results empty, 2015 chosen, focus on the year';
}

async function checkDays(page, c) {
    await choose(page, 'cmbYear', c.year);
    await choose(page, 'cmbMonth', c.month);
    expectEqual(await page.evaluate(() => document.getElementById('cmbDay').options.length), c.days,
                `days of ${c.year}-${c.month}`);
    return `day list: ${c.year}-${c.month} has ${c.days} days`;
}

async function checkLink(page, c) {
    await recordLinks(page);
    await click(page, `#${c.id}`);
    const opened = await page.evaluate(() => globalThis.opened);
    expectEqual(opened.length, 1, 'windows opened');
    expectEqual(opened[0][0], c.address, 'address');
    expectEqual(await page.evaluate((id) => document.getElementById(id).getAttribute('href'), c.id),
                c.address, 'the link\'s own address, for its menu and a middle click');
    return `link: ${c.id} opens ${c.address}`;
}

// Without a mouse: Tab to the entries, type, Enter calculates; Tab on to
// 计算, which shows its focus; to the date of death, which explains itself;
// a link opens with Enter; 重置 resets with Space.
async function checkKeyboard(page, outDir, engine) {
    await reset(page);
    await recordLinks(page);
    await page.focusPage();
    const active = () => page.evaluate(() => document.activeElement.id);
    const tabs = async (count, back = false) => {
        for (let i = 0; i < count; ++i) await page.press(back ? 'Shift+Tab' : 'Tab');
    };
    expectEqual(await active(), 'cmbYear', 'the focus after a reset');
    await tabs(3);
    expectEqual(await active(), 'txtHeight', 'Tab ×3');
    await page.type('175');
    await tabs(1);
    await page.type('70');
    await page.press('Enter');
    await expectResults(page);
    await tabs(4);
    expectEqual(await active(), 'imgBtnCalc', 'Tab ×4 from the weight');
    const ring = await page.evaluate(() => {
        const button = document.activeElement;
        const style = getComputedStyle(button);
        return {visible: button.matches(':focus-visible'), outline: style.outlineStyle, width: style.outlineWidth};
    });
    expect(ring.visible && ring.outline !== 'none' && parseFloat(ring.width) >= 2,
           `计算's focus: ${JSON.stringify(ring)}`);
    await page.screenshot(path.join(outDir, `${engine}-keyboard-focus-on-calc.png`));
    await tabs(4);
    expectEqual(await active(), 'lblDieDate', 'Tab ×4 from 计算');
    await until(page, 'the explanation shown', () => document.getElementById('lblDieDate-hint')?.hidden === false);
    expect((await text(page, 'lblDieDate-hint')).endsWith('合计:98岁'), 'the explanation\'s text');
    await page.screenshot(path.join(outDir, `${engine}-keyboard-explanation.png`));
    await tabs(1);
    expectEqual(await active(), 'lblAd1', 'Tab from the date of death');
    expect(await page.evaluate(() => document.getElementById('lblDieDate-hint').hidden), 'the explanation stays');
    await page.press('Enter');
    const opened = await page.evaluate(() => globalThis.opened.map((call) => call[0]));
    expectEqual(JSON.stringify(opened), JSON.stringify([homePage('/15/280.html')]), 'opened');
    await tabs(4, true);
    expectEqual(await active(), 'imgBtnReset', 'Shift+Tab ×4 from the link');
    await page.press('Space');
    await until(page, 'a reset by Space', () => document.getElementById('lblBmiMsg').textContent === '');
    expectEqual(await active(), 'cmbYear', 'the focus after the reset');
    return 'keyboard: Tab, 175, Tab, 70, Enter calculates; 计算 shows its focus; the date of death ' +
           'explains itself; Enter opens a link; Space on 重置 resets';
}

// The window folded at the seam of its halves, nothing to scroll sideways,
// text legible; clicks type and calculate.
async function checkPhone(engine, origin, outDir) {
    const page = await engine.newPage({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
                                      {fresh: true});
    try {
        await page.goto(origin + '/');
        await until(page, 'the page usable', () => document.documentElement.hasAttribute('data-ready'));
        const layout = await page.evaluate(() => {
            const sizes = [...document.querySelectorAll('#Form1 .label')]
                .map((label) => parseFloat(getComputedStyle(label).fontSize));
            window.scrollTo(100, 0);
            return {folded: getComputedStyle(document.getElementById('imgMain-right')).display !== 'none',
                    scrollWidth: document.scrollingElement.scrollWidth, scrolled: window.scrollX,
                    smallest: Math.min(...sizes), width: document.documentElement.clientWidth};
        });
        expect(layout.folded, 'not folded');
        expect(layout.scrollWidth <= layout.width && layout.scrolled === 0,
               `scrolls sideways: ${layout.scrollWidth} px in ${layout.width}, scrolled by ${layout.scrolled}`);
        expect(layout.smallest >= 12, `text of ${layout.smallest} px`);
        await page.evaluate(() => window.scrollTo(0, 0));
        await fill(page, 'txtHeight', '175');
        await fill(page, 'txtWeight', '70');
        await click(page, '#imgBtnCalc');
        await expectResults(page);
        await page.screenshot(path.join(outDir, `${engine.name}-phone-390.png`));
        return `phone: 390 px folded, no sideways scrolling, text ≥ ${layout.smallest.toFixed(1)} px, calculates`;
    } finally {
        await page.close();
    }
}

// Away to another page of the site and back: the entries, the picks and
// the results as they were, whether the browser kept the page in its
// back/forward cache or not.
const kBackIds = ['txtHeight', 'txtWeight', 'cmbYear', 'cmbSex', 'lblDieDate'];
async function checkBackAndForth(page, origin) {
    await reset(page);
    await fill(page, 'txtHeight', '175');
    await fill(page, 'txtWeight', '70');
    await choose(page, 'cmbYear', '1990');
    await choose(page, 'cmbSex', '女');
    await click(page, '#imgBtnCalc');
    await until(page, 'a result', () => document.getElementById('lblDieDate').textContent !== '');
    const before = await page.evaluate((ids) => ids.map((id) => document.getElementById(id).value ??
                                                                document.getElementById(id).textContent).join(' '), kBackIds);
    await page.evaluate(() => addEventListener('pageshow', (event) => { globalThis.cameBack = event.persisted; }));
    await page.goto(origin + '/licenses/Talvane.txt');
    await page.back();
    // The page goes and comes while it is asked: a question it cannot answer
    // is asked again, until it comes back.
    let back = null;
    for (; !back; await quiet(100)) {
        back = await page.evaluate(() => location.pathname === '/' &&
            document.documentElement.hasAttribute('data-ready') &&
            {kept: ['txtHeight', 'txtWeight'].map((id) => document.getElementById(id).value).join(' '),
             cached: globalThis.cameBack === true}).catch(() => null);
    }
    await quiet(500); // WebKit empties them a moment after the page shows
    const kept = await page.evaluate((ids) => ids.map((id) => document.getElementById(id).value ??
                                                             document.getElementById(id).textContent).join(' '), kBackIds);
    expectEqual(kept, before, 'the entries, picks and results after coming back');
    return `back and forth: «${kept}» kept (${back.cached ? 'from the back/forward cache' : 'the page loaded anew'})`;
}

// --- Publishing: updates, a late module, a missing one ----------------------------------------

const ready = (page) => until(page, 'the page usable', () => document.documentElement.hasAttribute('data-ready'));

// What the page says of itself while it has no program: its status, and
// whether its buttons are offered.
const loadingState = (page) => page.evaluate(() => ({
    status: document.getElementById('status').textContent,
    failedText: document.getElementById('status').dataset.failed,
    busy: document.getElementById('Form1').getAttribute('aria-busy'),
    offered: [...document.querySelectorAll('.button')].every((b) => b.getAttribute('aria-disabled') !== 'true'),
    failed: document.getElementById('Form1').classList.contains('failed'),
}));

// The second build: the same files, told apart by a note at the end of the page.
const kNote = 'second build';
const hasNote = (page) => page.evaluate((note) =>
    [...document.childNodes].some((n) => n.nodeType === Node.COMMENT_NODE && n.data.includes(note)), kNote);
const workerCache = (page) => page.evaluate(async () => (await caches.keys()).join(' '));

async function checkUpdate(engine, siteDir, outDir, generator, moduleDir) {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'talvane-builds-'));
    fs.chmodSync(root, 0o755); // the server may run as nobody
    const first = path.join(root, 'first'), second = path.join(root, 'second');
    fs.cpSync(siteDir, first, {recursive: true});
    execFileSync(new URL('../../web/make-site.sh', import.meta.url).pathname,
                 [second, generator, moduleDir, new URL('../..', import.meta.url).pathname],
                 {env: {...process.env, TALVANE_SITE_NOTE: kNote}, stdio: 'ignore'});
    const current = path.join(root, 'current');
    const publish = (build) => {
        fs.symlinkSync(build, `${current}.next`);
        fs.renameSync(`${current}.next`, current); // at once, as a host swaps a release in
    };
    publish(first);
    const server = await serve(current);
    const page = await engine.newPage({width: 800, height: 600}, {fresh: true});
    try {
        await page.goto(server.origin + '/');
        await ready(page);
        await until(page, 'the first build\'s worker in control', () => navigator.serviceWorker.controller !== null);
        const firstCache = await workerCache(page);
        expect(!(await hasNote(page)), 'the first build carries the second\'s note');

        publish(second);
        const secondCache = `talvane-${/kCache = ["']talvane-([0-9a-f]+)["']/.exec(fs.readFileSync(path.join(second, 'sw.js'), 'utf8'))[1]}`;
        await page.reload();
        await ready(page);
        await until(page, 'the second build\'s worker installed, the first\'s cache gone',
                    async (cache) => (await caches.keys()).join(' ') === cache, secondCache);
        await page.reload();
        await ready(page);
        expect(await hasNote(page), 'online: the second build does not show after its worker took over');

        await server.setDown(true);
        await page.reload();
        await ready(page);
        expect(await hasNote(page), 'offline: the second build does not show');
        await fill(page, 'txtHeight', '175');
        await fill(page, 'txtWeight', '70');
        await click(page, '#imgBtnCalc');
        await expectResults(page);
        return `update: the second build arrives (cache ${firstCache} → ${secondCache}), online and offline`;
    } finally {
        await page.close();
        await server.close();
        fs.rmSync(root, {recursive: true, force: true});
    }
}

// A module held by the test until the user has typed, picked and tapped
// 计算: the page says it loads and offers no button; what the user did
// meanwhile is there when the program is, and the tap taken.
async function withModuleHeld(engine, origin, use) {
    const held = await holding(origin, {module: kHeldPaths.module});
    const page = await engine.newPage({width: 800, height: 600}, {fresh: true});
    try {
        await page.goto(held.origin + '/');
        await held.asked('module');
        await until(page, 'the page\'s script', () => document.querySelector('main.scripted') !== null);
        return await use(page, async () => {
            expect(!(await page.evaluate(() => document.documentElement.hasAttribute('data-ready'))),
                   'the module came unreleased: the check proves nothing');
            held.release('module');
            await ready(page);
        });
    } finally {
        await page.close();
        await held.close();
    }
}

async function checkLateModule(engine, origin) {
    return withModuleHeld(engine, origin, async (page, release) => {
        const loading = await loadingState(page);
        expect(loading.status === tableFacts().loading.loading && loading.busy === 'true' && !loading.offered,
               `while loading: ${JSON.stringify(loading)}`);
        await fill(page, 'txtHeight', '175');
        await fill(page, 'txtWeight', '70');
        await choose(page, 'cmbYear', '1990');
        await click(page, '#imgBtnCalc');
        expectEqual(await text(page, 'lblBmiMsg'), '', 'a result before the program came');
        expect(!(await page.evaluate(() => document.getElementById('box').open)), 'a box before the program came');
        await release();
        const kept = await page.evaluate(() => ['txtHeight', 'txtWeight', 'cmbYear']
            .map((id) => document.getElementById(id).value).join(' '));
        expectEqual(kept, '175 70 1990', 'what was typed and picked before');
        const after = await loadingState(page);
        expect(after.status === '' && after.busy === null && after.offered, `once there: ${JSON.stringify(after)}`);
        await until(page, 'the tap taken', () => document.getElementById('lblBmiMsg').textContent !== '');
        expectMatch(await text(page, 'lblDieDate'), /^\d{4}年\d{2}月\d{2}日 享年98岁$/, 'date of death');
        return 'a late module: loading said, buttons not offered, what was typed and picked kept, the tap taken';
    });
}

// The entry being typed in as the module arrives keeps its selection or caret.
const kArrivalCases = [
    {name: '«180» selected whole', typed: '180', anchor: 0, caret: 3, then: '175', after: '175'},
    {name: 'the caret after «17» in «1705»', typed: '1705', anchor: 2, caret: 2, then: 'x', after: '17x05'},
];
const entryState = (page) => page.evaluate(() => {
    const input = document.getElementById('txtHeight');
    return `«${input.value}» ${input.selectionStart}–${input.selectionEnd}${document.activeElement === input ? '' : ' unfocused'}`;
});

async function checkEntryAtArrival(engine, origin, c) {
    return withModuleHeld(engine, origin, async (page, release) => {
        await fill(page, 'txtHeight', c.typed);
        await page.evaluate((anchor, caret) => document.getElementById('txtHeight').setSelectionRange(anchor, caret),
                            c.anchor, c.caret);
        const before = await entryState(page);
        await release();
        expectEqual(await entryState(page), before, 'the entry as the module arrived');
        await page.type(c.then);
        expectEqual(await page.evaluate(() => document.getElementById('txtHeight').value), c.after, 'typed after');
        return `the module's arrival: ${c.name}: ${before} stays, then «${c.after}»`;
    });
}

// 10 MB committed as an on-screen keyboard's clipboard suggestion does it
// (input events, no paste), before the module and once it is there: the
// events as a browser gives them, the text inserted where the page leaves
// it to the input. The input never holds it whole; the entry does.
async function commit(page) {
    return page.evaluate(() => {
        const input = document.getElementById('txtHeight'), data = '7'.repeat(1e7);
        input.focus();
        const event = new InputEvent('beforeinput', {inputType: 'insertText', data, bubbles: true, cancelable: true});
        if (input.dispatchEvent(event)) {
            input.setRangeText(data, input.selectionStart, input.selectionEnd, 'end');
            input.dispatchEvent(new InputEvent('input', {inputType: 'insertText', data, bubbles: true}));
        }
        return input.value.length;
    });
}

async function checkCommitted(engine, origin) {
    const whole = (page) => page.evaluate(wholeText, 'txtHeight', true);
    const shown = [];
    await withModuleHeld(engine, origin, async (page, release) => {
        shown.push(await commit(page));
        await release();
        expectEqual(await whole(page), 1e7, 'committed before the module, once it came');
        await fill(page, 'txtHeight', '');
        shown.push(await commit(page));
        expectEqual(await whole(page), 1e7, 'committed once it was there');
    });
    expect(shown.every((length) => length <= 2 * 256 + 2), `the input held ${shown.join(' and ')} characters`);
    return `10 MB committed before the module and after: the input held ${shown.join(' and ')} characters`;
}

// --- Early picks, and the result on a phone ----------------------------------------------------

// Picks in every list before the module comes, taken as the user's own,
// in order: the same lists and results, for each request, as when picked
// after it came; the 31st picked before April ends as 01, as then.
const kEarlyPicks = [
    {picks: [['cmbYear', '1990'], ['cmbMonth', '02'], ['cmbDay', '28'], ['cmbMind', '悲观'], ['cmbSex', '女'],
             ['cmbSmoke', '吸烟']],
     lists: '1990 02 28 悲观 女 吸烟', dieDate: '2073年02月07日 享年83岁'},
    {picks: [['cmbYear', '1990'], ['cmbMonth', '03'], ['cmbDay', '31'], ['cmbMonth', '04'], ['cmbMind', '悲观'],
             ['cmbSex', '女'], ['cmbSmoke', '吸烟']],
     lists: '1990 04 01 悲观 女 吸烟', dieDate: '2073年03月11日 享年83岁'},
];

// What the lists show, then what the requests give: the calculation, every
// box in order, and a day its month lacks (2015-02-29).
async function outcomes(page) {
    const lists = await page.evaluate(() => ['cmbYear', 'cmbMonth', 'cmbDay', 'cmbMind', 'cmbSex', 'cmbSmoke']
        .map((id) => document.getElementById(id).value).join(' '));
    const results = async () => {
        await until(page, 'a BMI message', () => document.getElementById('lblBmiMsg').textContent !== '');
        return `${await text(page, 'lblBmiMsg')} ${await text(page, 'lblDieDate')}`;
    };
    const seen = [lists];
    await fill(page, 'txtHeight', '175');
    await fill(page, 'txtWeight', '70');
    await click(page, '#imgBtnCalc');
    seen.push(await results());
    for (const c of kBoxCases) {
        await fill(page, 'txtHeight', c.height);
        await fill(page, 'txtWeight', c.weight);
        await click(page, '#imgBtnCalc');
        await until(page, `a box for ${JSON.stringify(c)}`, () => document.getElementById('box').open);
        seen.push(`${await page.evaluate(() => document.getElementById('box').className)} ${await text(page, 'box-text')}`);
        await click(page, '#box-ok');
        await until(page, 'the box closed', () => !document.getElementById('box').open);
    }
    await reset(page);
    await choose(page, 'cmbYear', '2015');
    await choose(page, 'cmbMonth', '02');
    await choose(page, 'cmbDay', '29');
    await fill(page, 'txtHeight', '175');
    await fill(page, 'txtWeight', '70');
    await click(page, '#imgBtnCalc');
    seen.push(await page.evaluate(() => document.getElementById('cmbDay').value));
    seen.push(await results());
    return seen;
}

async function checkEarlyPicks(engine, origin, c) {
    const early = await withModuleHeld(engine, origin, async (page, release) => {
        for (const [id, item] of c.picks) await choose(page, id, item);
        await release();
        return outcomes(page);
    });
    const page = await engine.newPage({width: 800, height: 600}, {fresh: true});
    try {
        await page.goto(origin + '/');
        await ready(page);
        for (const [id, item] of c.picks) await choose(page, id, item);
        const after = await outcomes(page);
        expectEqual(JSON.stringify(early), JSON.stringify(after), 'picked before the program came, and after');
        expectEqual(early[0], c.lists, 'the lists after the early picks');
        expect(early[1].endsWith(c.dieDate), `the date of death: ${early[1]}`);
        return `early picks: ${early[0]}, «${c.dieDate}»; the calculation, ${kBoxCases.length} boxes and ` +
               '2015-02-29 as when picked after the program came';
    } finally {
        await page.close();
    }
}

// A tap on 计算 on a small phone: the focus leaves the entry for the button,
// and the date of death's box lands in view.
async function checkResultInView(engine, origin, outDir, c) {
    const page = await engine.newPage(c.viewport, {fresh: true});
    try {
        await page.goto(origin + '/');
        await ready(page);
        await fill(page, 'txtHeight', '175');
        await fill(page, 'txtWeight', '70');
        await page.tap('#imgBtnCalc');
        await expectResults(page);
        const seen = await page.evaluate(dateOfDeathBoxInView);
        expectEqual(seen.focus, 'imgBtnCalc', 'the focus after the tap');
        expect(seen.inside, `the date of death's box: ${JSON.stringify(seen)}`);
        await page.screenshot(path.join(outDir, `${engine.name}-${c.name}-result-in-view.png`));
        return `${c.name}: a tap on 计算 leaves the focus on it, the date of death's box in view ` +
               `(${seen.top}–${seen.bottom} of ${seen.viewHeight} px)`;
    } finally {
        await page.close();
    }
}

// --- Failures said plainly ---------------------------------------------------------------------

// The buttons as the user meets them: offered, or greyed and said unavailable.
const buttonsState = (page) => page.evaluate(() => [...document.querySelectorAll('.button')].map((button) => ({
    disabled: button.getAttribute('aria-disabled') === 'true',
    greyed: getComputedStyle(button).filter.includes('grayscale'),
})));

// Without the page's script the page says, after a while, what it says
// without its program; its buttons are not offered.
async function checkMissingScript(engine, siteDir, outDir) {
    const server = await serve(siteDir, {extra: 'location ~ /page\\.[0-9a-f]+\\.js$ { return 404; }'});
    const page = await engine.newPage({width: 800, height: 600}, {fresh: true});
    try {
        await page.goto(server.origin + '/');
        const said = await until(page, 'the failure said without the script', () => {
            const late = document.querySelector('.late');
            return getComputedStyle(late).visibility === 'visible' &&
                getComputedStyle(document.getElementById('status')).visibility === 'hidden' && late.textContent;
        });
        expectEqual(said, tableFacts().loading.failed, 'what the page said');
        const buttons = await buttonsState(page);
        expect(buttons.every((b) => b.disabled && b.greyed), `the buttons: ${JSON.stringify(buttons)}`);
        await page.screenshot(path.join(outDir, `${engine.name}-no-script.png`));
        return `no page script: «${said}» after a while, the buttons greyed and unavailable`;
    } finally {
        await page.close();
        await server.close();
    }
}

// A module that does not come: the page says so in Chinese, and nothing
// throws or rejects unhandled.
async function checkMissingModule(engine, siteDir, outDir) {
    const server = await serve(siteDir, {extra: 'location ~ \\.wasm$ { return 404; }'});
    const page = await engine.newPage({width: 800, height: 600}, {fresh: true});
    try {
        await page.goto(server.origin + '/');
        await until(page, 'the failure said', () => document.getElementById('Form1').classList.contains('failed'));
        const state = await loadingState(page);
        expect(state.status === state.failedText && state.status === tableFacts().loading.failed && !state.offered,
               `after the failure: ${JSON.stringify(state)}`);
        const buttons = await buttonsState(page);
        expect(buttons.every((b) => b.disabled && b.greyed), `the buttons: ${JSON.stringify(buttons)}`);
        const late = await page.evaluate(() => getComputedStyle(document.querySelector('.late')).display);
        expectEqual(late, 'none', 'the script\'s own failure said twice');
        await page.evaluate(settled); // what the failure might still throw
        const errors = page.errors.filter((e) => !/Failed to load resource|status of 404|404 \(Not Found\)/.test(e));
        expect(errors.length === 0, `errors besides the missing file: ${errors.join('; ')}`);
        await page.screenshot(path.join(outDir, `${engine.name}-no-module.png`));
        return `a missing module: «${state.status}», the buttons greyed and unavailable, no uncaught error or rejection`;
    } finally {
        await page.close();
        await server.close();
    }
}

// --- The life card -----------------------------------------------------------------------------

// kCardCase calculated, the page's clock fixed, the cards kept, the
// browser's services stubbed as given (card.mjs): once the card is
// painted, what it shows.
async function calculateCard(page, stubs) {
    await page.evaluate(keepCards, kCardCase.now);
    await page.evaluate(stubCardServices, stubs);
    for (const [id, item] of kCardCase.lists) await choose(page, id, item);
    await fill(page, 'txtHeight', kCardCase.height);
    await fill(page, 'txtWeight', kCardCase.weight);
    const painted = await page.evaluate(cardsPainted);
    await click(page, '#imgBtnCalc');
    await expectResults(page);
    await until(page, 'the card painted', (before) => performance.getEntriesByName('talvane-card').length > before, painted);
    return page.evaluate(shownCard);
}

const buttonsOf = (shown) => shown.buttons.map((b) => b.caption).join(' ');

// After 计算 the card shows, cell for cell as the grid's rule says; 重置 takes it away.
async function checkCard(page, siteDir, outDir, engine) {
    await reset(page);
    const shown = await calculateCard(page, {share: 'no'});
    const week = expectCardCells(shown, siteDir);
    expectEqual(buttonsOf(shown), '保存图片 复制 打印', 'the card\'s buttons');
    await page.evaluate(() => document.getElementById('card').scrollIntoView());
    await page.screenshot(path.join(outDir, `${engine}-card.png`));
    await reset(page);
    await until(page, 'the card gone with 重置', () => document.getElementById('card').hidden);
    return `the card: ${week.weeks} cells as the rule says (week ${week.index}), gone with 重置`;
}

// 保存图片 downloads the PNG under the day's name (the download itself
// held back: each engine keeps its downloads its own way), «已保存».
async function checkCardSave(page) {
    await reset(page);
    await calculateCard(page, {share: 'no'});
    await page.evaluate(() => {
        document.addEventListener('click', (event) => {
            const link = event.target.closest?.('a[download]');
            if (!link) return;
            event.preventDefault();
            globalThis.talvaneTestDownload = {name: link.download, own: link.href === globalThis.talvaneTestAddress};
        }, {capture: true});
    });
    await click(page, '#card-actions button:first-child');
    const download = await until(page, 'the download', () => globalThis.talvaneTestDownload);
    await until(page, '«已保存» said',
                () => document.getElementById('announcement').textContent.trimEnd() === '已保存');
    expectEqual(download.name, kCardCase.fileName, 'the download\'s name');
    expect(download.own, 'the download is not the picture shown');
    const header = await page.evaluate(async () => [...new Uint8Array(await globalThis.talvaneTestBlob.arrayBuffer())]
        .slice(0, 24));
    expectEqual(pngSize(header).join(' × '), '1080 × 1350', 'the PNG');
    return `保存图片: ${download.name}, a PNG of 1080 × 1350, «已保存» said`;
}

// 分享 hands the PNG to navigator.share where canShare takes it.
async function checkCardShare(page) {
    await reset(page);
    const shown = await calculateCard(page, {share: 'resolve'});
    expectEqual(buttonsOf(shown), '保存图片 复制 分享 打印', 'the card\'s buttons');
    await click(page, '#card-actions button:nth-child(3)');
    const [file] = await until(page, 'the share', () => globalThis.talvaneTestCalls.shared.length &&
                                                         globalThis.talvaneTestCalls.shared);
    expectEqual(`${file.name} ${file.type}`, `${kCardCase.fileName} image/png`, 'the file shared');
    expectEqual(pngSize(file.header).join(' × '), '1080 × 1350', 'the PNG shared');
    return '分享: the PNG handed to navigator.share';
}

// 复制 where the browser refuses the picture: the text alone, «已复制文字».
async function checkCardCopy(page) {
    await reset(page);
    await calculateCard(page, {share: 'no', write: 99, writeText: 0});
    await click(page, '#card-actions button:nth-child(2)');
    await until(page, '«已复制文字» said',
                () => document.getElementById('announcement').textContent.trimEnd() === '已复制文字');
    const calls = await page.evaluate(() => globalThis.talvaneTestCalls);
    expect(calls.written.startsWith(kBmi17570), `the text copied: ${calls.written}`);
    return `复制, the picture refused${calls.write ? ' twice' : ' (no ClipboardItem here)'}: the text alone, «已复制文字»`;
}

// --- Zoom, a poor network, missing files -------------------------------------------------------

// A page of its own on a server of its own (a file refused or held), closed whatever the check finds.
async function onServer(engine, siteDir, options, viewport, check) {
    const server = await serve(siteDir, options);
    const page = await engine.newPage(viewport, {fresh: true});
    try {
        await page.goto(server.origin + '/');
        return await check(page, server);
    } finally {
        await page.close();
        await server.close();
    }
}

const kPhone360 = {width: 360, height: 740, deviceScaleFactor: 2};

// 175 cm and 70 kg, calculated.
async function calculated(page) {
    await fill(page, 'txtHeight', '175');
    await fill(page, 'txtWeight', '70');
    await click(page, '#imgBtnCalc');
    await expectResults(page);
}

// A 360-pixel phone at 200 % page zoom, 180 CSS px wide: every control and
// result within reach by scrolling, none cut short.
async function checkZoomed(engine, origin, outDir) {
    const zoomed = {width: 180, height: 370, deviceScaleFactor: 2};
    const page = await engine.newPage(zoomed, {fresh: true});
    try {
        await page.goto(origin + '/');
        await ready(page);
        await calculated(page);
        await until(page, 'the card', () => performance.getEntriesByName('talvane-card').length > 0);
        const missed = await page.evaluate(unreachable);
        expect(missed.length === 0, `out of reach: ${missed.join('; ')}`);
        const cut = await page.evaluate(cutTexts);
        expect(cut.length === 0, `cut short: ${cut.join('; ')}`);
        await page.screenshot(path.join(outDir, `${engine.name}-zoom-200-of-360.png`));
        return "360 px at 200 % (180 CSS px): every control and result, the card's too, within reach, none cut short";
    } finally {
        await page.close();
    }
}

// A module whose request is never answered: past the page's limit, the
// failure said of a missing one.
async function checkStalledModule(engine, origin) {
    const held = await holding(origin, {module: kHeldPaths.module}); // never released
    const page = await engine.newPage(kPhone360, {fresh: true});
    try {
        await page.goto(held.origin + '/');
        await until(page, 'the stalled module given up', () => document.getElementById('Form1').classList.contains('failed'));
        const state = await loadingState(page);
        expect(state.status === state.failedText && !state.offered, `once given up: ${JSON.stringify(state)}`);
        return `a stalled module: «${state.status}», no button offered`;
    } finally {
        await page.close();
        await held.close();
    }
}

// The fonts answered 404: «2015» and the results whole in the faces the page falls back to.
async function checkFontsLost(engine, siteDir, outDir) {
    return onServer(engine, siteDir, {extra: 'location ~ \\.woff2$ { return 404; }'}, kPhone360, async (page) => {
        await ready(page);
        await calculated(page);
        const cut = await page.evaluate(cutTexts);
        await page.screenshot(path.join(outDir, `${engine.name}-fonts-lost.png`));
        expect(cut.length === 0, `cut short: ${cut.join('; ')}`);
        return 'the fonts lost: «2015» and the results whole at 360 px';
    });
}

// Every AVIF answered 404: each picture shows its JPEG. Every picture: the
// buttons show their names.
async function checkPicturesMissing(engine, siteDir) {
    const loaded = (page) => until(page, 'every picture loaded or failed',
                                   () => [...document.querySelectorAll('img[data-file]')].every((p) => p.complete));
    const jpegs = await onServer(engine, siteDir, {extra: 'location ~ \\.avif$ { return 404; }'}, kPhone360,
                                 async (page) => {
        await loaded(page);
        return page.evaluate(() => [...document.querySelectorAll('img[data-file]')]
            .filter((p) => !/\.jpg$/.test(p.currentSrc) || !p.naturalWidth)
            .map((p) => `${p.dataset.file}: ${p.currentSrc}`));
    });
    expect(jpegs.length === 0, `no JPEG shown: ${jpegs.join('; ')}`);
    const names = await onServer(engine, siteDir, {extra: 'location ~ \\.(avif|jpg)$ { return 404; }'}, kPhone360,
                                 async (page) => {
        await loaded(page);
        return page.evaluate(() => ['imgBtnCalc', 'imgBtnReset'].map((id) => {
            const area = document.getElementById(id).getBoundingClientRect();
            return document.elementFromPoint(area.left + area.width / 2, area.top + area.height / 2)?.closest('.name')
                ?.textContent ?? `${id}: none`;
        }).join(' '));
    });
    expectEqual(names, '计算 重置', 'the names shown without pictures');
    return 'pictures missing: the JPEGs shown for the AVIFs; without either, 计算 and 重置 named';
}

// A service worker answered 404: the status says the page cannot be kept offline.
async function checkFailingWorker(engine, siteDir) {
    return onServer(engine, siteDir, {extra: 'location = /sw.js { return 404; }'}, {width: 800, height: 600},
                    async (page) => {
        await ready(page);
        const said = await until(page, 'the status saying it', () => {
            const status = document.getElementById('status');
            return status.textContent !== '' && status.textContent === status.dataset.offlineFailed && status.textContent;
        });
        return `a failing service worker: «${said}»`;
    });
}

// --- The run ---------------------------------------------------------------------------------

async function main([engineName, siteDir, outDir, generator, moduleDir]) {
    if (!engineNames.includes(engineName) || !siteDir || !outDir || !generator || !moduleDir) {
        console.log(`FAIL: usage: node cross-engine.mjs ${engineNames.join('|')} SITE-DIR OUT-DIR GENERATOR MODULE-DIR`);
        return 1;
    }
    fs.mkdirSync(outDir, {recursive: true});
    const profileDir = path.join(path.resolve(outDir), `${engineName}-profile`);
    fs.rmSync(profileDir, {recursive: true, force: true});
    const server = await serve(siteDir);
    const engine = await launchEngine(engineName, {profileDir});
    let failures = 0;
    let page = null;
    try {
        const run = async (name, check) => {
            try {
                console.log(`ok ${engineName}: ${await check()}`);
            } catch (error) {
                ++failures;
                console.log(`FAIL: ${engineName}: ${name}: ${error.message}`);
                // The next check starts from a fresh window.
                if (page) {
                    await page.reload().catch(() => {});
                    await until(page, 'the page usable again', () => document.documentElement.hasAttribute('data-ready'));
                }
            }
        };
        await run('the page is usable', async () => {
            page = await engine.newPage({width: 800, height: 600});
            await page.goto(server.origin + '/');
            await until(page, 'the page usable', () => document.documentElement.hasAttribute('data-ready'));
            // The page's policy is to allow nothing but its own files: any breach is reported.
            await page.evaluate(() => {
                globalThis.policyViolations = [];
                document.addEventListener('securitypolicyviolation', (event) =>
                    globalThis.policyViolations.push(`policy: ${event.violatedDirective} ${event.blockedURI}`));
            });
            return 'the page is usable';
        });
        if (!page) return 1;
        await run('calculate', () => checkCalculate(page));
        for (const c of kBoxCases) await run(`${c.kind} box ${JSON.stringify(c)}`, () => checkBox(page, c));
        await run('reset', () => checkReset(page));
        for (const c of kDayCases) await run(`day list ${c.year}-${c.month}`, () => checkDays(page, c));
        for (const c of kLinks) await run(`link ${c.id}`, () => checkLink(page, c));
        await run('keyboard', () => checkKeyboard(page, outDir, engineName));
        await run('the card', () => checkCard(page, siteDir, outDir, engineName));
        await run('the card saved', () => checkCardSave(page));
        await run('the card shared', () => checkCardShare(page));
        await run('the card copied', () => checkCardCopy(page));
        await run('back and forth', () => checkBackAndForth(page, server.origin));
        await run('phone', () => checkPhone(engine, server.origin, outDir));
        await run('update', () => checkUpdate(engine, siteDir, outDir, generator, moduleDir));
        await run('late module', () => checkLateModule(engine, server.origin));
        for (const c of kArrivalCases)
            await run(`the module's arrival: ${c.name}`, () => checkEntryAtArrival(engine, server.origin, c));
        await run('10 MB committed', () => checkCommitted(engine, server.origin));
        await run('missing module', () => checkMissingModule(engine, siteDir, outDir));
        await run('missing script', () => checkMissingScript(engine, siteDir, outDir));
        for (const c of kEarlyPicks)
            await run(`early picks ${c.lists}`, () => checkEarlyPicks(engine, server.origin, c));
        // MiniBrowser's window is never narrower than 334 px, and it has no page zoom to drive.
        if (engineName !== 'webkit') await run('zoomed', () => checkZoomed(engine, server.origin, outDir));
        await run('stalled module', () => checkStalledModule(engine, server.origin));
        await run('fonts lost', () => checkFontsLost(engine, siteDir, outDir));
        await run('pictures missing', () => checkPicturesMissing(engine, siteDir));
        await run('failing service worker', () => checkFailingWorker(engine, siteDir));
        // Only chromium's driver has a finger: Firefox ESR's cannot make a
        // touch headless, WebKitGTK's touch pointer arrives as a mouse.
        if (engineName === 'chromium')
            for (const c of kSmallPhones)
                await run(`${c.name}: the result in view`, () => checkResultInView(engine, server.origin, outDir, c));
        await run('a clean console', async () => {
            await page.evaluate(() => globalThis.policyViolations?.forEach((v) => console.error(v)));
            const errors = [...page.errors];
            expect(errors.length === 0, `console errors and exceptions: ${errors.join('; ')}`);
            return 'no console error, no uncaught exception';
        });
    } finally {
        await page?.close().catch(() => {});
        await engine.close();
        await server.close();
    }
    if (failures) console.log(`FAIL: ${engineName}: ${failures} check(s) failed`);
    return failures ? 1 : 0;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    main(process.argv.slice(2)).then((code) => { process.exitCode = code; }, (error) => {
        console.log(`FAIL: ${error.stack ?? error}`);
        process.exitCode = 1;
    });
}
