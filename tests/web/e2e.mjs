// The site as a Chinese user meets it in Debian's headless chromium: served
// from SITE-DIR by nginx as it is published (nginx.mjs), driven through
// puppeteer-core; and the server's headers, and Lighthouse's audits.
//   node e2e.mjs SITE-DIR OUT-DIR
// Prints "ok …" per check, "FAIL: …" for each that fails (exit 1). The
// screenshots and the browser's profile go to OUT-DIR.
import fs from 'node:fs';
import path from 'node:path';
import {performance} from 'node:perf_hooks';
import {pathToFileURL} from 'node:url';
import lighthouse from 'lighthouse';
import {boxTitle, cutTexts, dateOfDeathBoxInView, description, expect, expectEqual, expectEntrySelected,
        expectMatch, focusedSelection, kBmi17570, kBoxCases, kSmallPhones, kDayCases, kBmiInfoPage, kLinks,
        homePage, quiet, readerName, settled, tableFacts, unreachable, until, wholeText} from './common.mjs';
import {checkBackWithoutCache, checkEntryAtArrival, checkHeldUse, checkLongText, kArrivalCases, kHeldUseCases,
        kLongTextCases} from './arrival.mjs';
import {cardsPainted, expectCardCells, kCardCase, keepCards, pdfPages, pngSize, shownCard,
        stubCardServices} from './card.mjs';
import {launchChromium} from './engines.mjs';
import {holding, kHeldPaths} from './held.mjs';
import {readLongTextCases} from './long-text-cases.mjs';
import {serve} from './nginx.mjs';

export function launch(userDataDir) {
    return launchChromium(userDataDir, 'zh-CN');
}

// --- Pages and what a user does on them ------------------------------------------------------

const kDesktop = {width: 800, height: 600};
const kPhone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// All that every page did, for the privacy check at the end; but for the
// errors of a page whose server fails it on purpose (broken: a file refused).
const seen = {requests: [], consoleErrors: [], pageErrors: [], violations: []};

async function openPage(context, viewport, address, {waitForReady = true, waitUntil = 'load', broken = false} = {}) {
    const page = await context.newPage();
    // What the page comes to is waited for however long a busy machine takes.
    page.setDefaultTimeout(0);
    await page.setViewport(viewport);
    page.on('request', (request) => seen.requests.push(request.url()));
    page.on('console', (message) => {
        if (message.type() === 'error' && !broken) seen.consoleErrors.push(message.text());
    });
    page.on('pageerror', (error) => seen.pageErrors.push(String(error)));
    await page.exposeFunction('talvaneTestViolation', (text) => seen.violations.push(text));
    await page.evaluateOnNewDocument(() => {
        document.addEventListener('securitypolicyviolation', (event) =>
            globalThis.talvaneTestViolation(`${event.violatedDirective} ${event.blockedURI}`));
        // Links are recorded, not opened.
        globalThis.opened = [];
        window.open = (...call) => { globalThis.opened.push(call); return null; };
    });
    await page.goto(address, {waitUntil});
    if (waitForReady) await ready(page);
    return page;
}

// A page in a browser context of its own (its own storage and cache), closed
// whatever the check finds.
async function inFreshPage(browser, viewport, address, check, options = {}) {
    const context = await browser.createBrowserContext();
    try {
        return await check(await openPage(context, viewport, address, options));
    } finally {
        await context.close();
    }
}


const ready = (page) => until(page, 'the page usable (html[data-ready])',
                              () => document.documentElement.hasAttribute('data-ready'));
const boxShown = (page) => until(page, 'a box', () => document.getElementById('box').open);

const value = (page, selector) => page.$eval(selector, (element) => element.value);
const text = (page, selector) => page.$eval(selector, (element) => element.textContent);
const picture = (page, selector) => page.$eval(`${selector} img:not([hidden])`, (img) => img.dataset.file);
const boxOpen = (page) => page.$eval('#box', (box) => box.hasAttribute('open'));

// Types into an entry as a user would, over what it held (short texts only:
// a long one is the program's to select whole).
async function fill(page, selector, typed) {
    await page.$eval(selector, (input) => { input.focus(); input.select(); });
    await page.keyboard.press('Backspace');
    if (typed) await page.keyboard.type(typed);
}

// Two presses on one picture or label within the double-click time, at one
// place, make a double click, whose second press clicks nothing: a user's
// separate clicks come further apart, and so do the test's.
const kDoubleClickTime = 500; // ms, the page's
const lastPress = new WeakMap(); // page → {selector, time}

async function press(page, selector, action = () => page.click(selector)) {
    const last = lastPress.get(page);
    if (last?.selector === selector) await quiet(last.time + kDoubleClickTime + 100 - Date.now());
    await action();
    lastPress.set(page, {selector, time: Date.now()});
}

// Picks an item as a user does (a change event follows).
async function choose(page, selector, item) {
    expectEqual((await page.select(selector, item)).join(), item, `${selector} item`);
}

async function reset(page) {
    await press(page, '#imgBtnReset');
    await until(page, 'a reset', () =>
        document.getElementById('txtHeight').value === '' && document.getElementById('lblBmiMsg').textContent === '');
}

async function calculate(page, height, weight, pressed = () => press(page, '#imgBtnCalc')) {
    await reset(page);
    await fill(page, '#txtHeight', height);
    await fill(page, '#txtWeight', weight);
    await pressed();
}

async function expectResults(page) {
    await until(page, 'a BMI message', () => document.getElementById('lblBmiMsg').textContent !== '');
    expectEqual(await text(page, '#lblBmiMsg'), kBmi17570, 'BMI message');
    expectMatch(await text(page, '#lblDieDate'), /^\d{4}年\d{2}月\d{2}日 享年98岁$/, 'date of death');
    expectMatch(await text(page, '#lblTimeLeft'), /^\d+月,或者\d+天$/, 'time left');
}

// Closed, and the request that waited in it gone on to its end: the
// button it came from shows its released picture again.
async function closeBox(page, pressed = () => page.click('#box-ok')) {
    await pressed();
    await until(page, 'the box closed and its request ended', () =>
        !document.getElementById('box').open &&
        document.querySelector('#imgBtnCalc img:not([hidden])').dataset.file === 'calc-red.jpg');
}

// --- The checks ------------------------------------------------------------------------------

async function checkCalculate(page) {
    await calculate(page, '175', '70');
    await expectResults(page);
    expectEqual(await picture(page, '#imgBtnCalc'), 'calc-red.jpg', 'button after release');
    return 'calculate: 175 cm, 70 kg';
}

async function checkBox(page, c) {
    // The focus starts elsewhere, so that only the program can move it to the entry.
    await calculate(page, c.height, c.weight, async () => {
        await page.focus('#cmbYear');
        await press(page, '#imgBtnCalc');
    });
    await boxShown(page);
    const shown = await page.evaluate(() => {
        const byId = (id) => document.getElementById(id);
        const corner = byId('Label1').getBoundingClientRect();
        return {kind: byId('box').className,
                modal: document.elementFromPoint(corner.left + 2, corner.top + 2)?.id === 'box-backdrop',
                title: byId('box-title').textContent, text: byId('box-text').textContent,
                button: byId('box-ok').textContent, active: document.activeElement.id};
    });
    expectEqual(shown.kind, c.kind, 'box class');
    expect(shown.modal, 'the page takes the pointer while the box is open');
    expectEqual(shown.title, boxTitle(c.kind), 'box title');
    expectEqual(shown.text, c.text, 'box text');
    expectEqual(shown.button, tableFacts().boxes.buttonText, 'box button');
    expectEqual(await picture(page, '#imgBtnCalc'), 'calc-gold.jpg', 'button while the box is open');
    expectEqual(shown.active, 'box-ok', 'focus while the box is open');
    // Modal to the keys too: Tab and Shift+Tab stay on its one button.
    await page.keyboard.press('Tab');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    expectEqual(await page.evaluate(() => document.activeElement.id), 'box-ok', 'focus after Tab in the box');
    if (c.entry) {
        const selected = await page.$eval(`#${c.entry}`, (input) =>
            input.value !== '' && input.selectionStart === 0 && input.selectionEnd === input.value.length);
        expect(!selected, `${c.entry} selected before the box was closed`);
    }

    await closeBox(page);
    expectEqual(await picture(page, '#imgBtnCalc'), 'calc-red.jpg', 'button after the box');
    if (c.entry) expectEntrySelected(await page.evaluate(focusedSelection), c.entry);
    expectEqual(await text(page, '#lblBmiMsg'), '', 'BMI message after a refused request');
    // The window answers again.
    await reset(page);
    return `${c.kind} box: ${JSON.stringify(c.height)} cm, ${JSON.stringify(c.weight)} kg → «${c.text}»`;
}

// Modal to every route, not only the pointer and Tab: readers are told the
// rest is behind it, a focus moved behind it (as a reader's navigation
// key moves it) or to nowhere comes back to it, and a key that reaches the
// window is the box's: Tab stays, Enter closes it as its button does.
async function checkBoxHoldsEveryRoute(page) {
    await reset(page);
    await page.focus('#txtHeight');
    await page.keyboard.press('Enter');
    await boxShown(page);
    expectEqual(await page.$eval('#box', (box) => box.getAttribute('aria-modal')), 'true', 'aria-modal');
    const back = await page.evaluate(async () => {
        const seen = [];
        for (const id of ['imgBtnCalc', 'lblAd1', 'cmbYear']) {
            document.getElementById(id).focus();
            seen.push(`${id}→${document.activeElement.id}`);
        }
        document.activeElement.blur();
        await null; // the box takes the focus back once the blur is over
        seen.push(`nowhere→${document.activeElement.id}`);
        return seen.join(' ');
    });
    expectEqual(back, 'imgBtnCalc→box-ok lblAd1→box-ok cmbYear→box-ok nowhere→box-ok',
                'where a focus moved behind the box goes');
    // A key the window gets while the box is open: the focus sent behind
    // it by force (the box's own listener bypassed), then Tab and Enter.
    await page.evaluate(() => {
        const year = document.getElementById('cmbYear');
        for (const key of ['Tab', 'Enter'])
            year.dispatchEvent(new KeyboardEvent('keydown', {key, bubbles: true, cancelable: true}));
    });
    await until(page, 'the box closed by an Enter the window got', () => !document.getElementById('box').open);
    expectEntrySelected(await page.evaluate(focusedSelection), 'txtHeight');
    expect(!(await page.$eval('#box', (box) => box.hasAttribute('aria-modal'))), 'aria-modal once closed');
    return 'a box modal to every route: aria-modal, a focus behind it or nowhere comes back, ' +
           'the window\'s Enter closes it';
}

// A held key is one press: Enter held in a rejected entry opens one box,
// and its repeats do not press the box's button.
async function checkHeldEnter(page) {
    await reset(page);
    await page.focus('#txtHeight');
    await page.keyboard.down('Enter');
    await boxShown(page);
    for (let i = 0; i < 5; ++i) await page.keyboard.down('Enter'); // the key's repeats
    const held = await page.evaluate(() => ({open: document.getElementById('box').open,
                                             active: document.activeElement.id}));
    await page.keyboard.up('Enter');
    expect(held.open && held.active === 'box-ok', `after the repeats: ${JSON.stringify(held)}`);
    await closeBox(page);
    expectEntrySelected(await page.evaluate(focusedSelection), 'txtHeight');
    expect(!(await boxOpen(page)), 'a second box');
    return 'a held Enter: one box, which its repeats do not close';
}

async function checkReset(page) {
    await calculate(page, '175', '70');
    await expectResults(page);
    await choose(page, '#cmbYear', '2010');
    await press(page, '#imgBtnReset');
    const state = await page.evaluate(() => {
        const byId = (id) => document.getElementById(id);
        return {height: byId('txtHeight').value, weight: byId('txtWeight').value,
                labels: ['lblBmiMsg', 'lblDieDate', 'lblTimeLeft'].map((id) => byId(id).textContent).join(''),
                hint: byId('lblDieDate-hint')?.textContent ?? '', active: document.activeElement.id,
                year: byId('cmbYear').value, announced: byId('announcement').textContent};
    });
    expectEqual(state.height, '', 'height');
    expectEqual(state.weight, '', 'weight');
    expectEqual(state.labels, '', 'result labels');
    expectEqual(state.hint, '', 'hint of the date of death');
    expectEqual(state.announced, '', 'what is left of the announcement');
    expectEqual(state.active, 'cmbYear', 'focus');
    expectEqual(state.year, '2015', 'year');
    expectEqual(await picture(page, '#imgBtnReset'), 'reset-red.jpg', 'reset button after release');
    return 'reset: entries and results empty, 2015 chosen, focus on the year';
}

async function checkDays(page, c) {
    await choose(page, '#cmbYear', c.year);
    await choose(page, '#cmbMonth', c.month);
    const days = await page.$eval('#cmbDay', (list) => list.options.length);
    expectEqual(days, c.days, `days of ${c.year}-${c.month}`);
    return `day list: ${c.year}-${c.month} has ${c.days} days`;
}

const kLinksAndBlank = [
    ...kLinks,
    {id: 'lblBmiMsg', address: kBmiInfoPage}, // still empty after the reset
];

async function checkLink(page, c) {
    await reset(page);
    await page.evaluate(() => { globalThis.opened = []; });
    await press(page, `#${c.id}`);
    const opened = await page.evaluate(() => globalThis.opened);
    expectEqual(opened.length, 1, 'windows opened');
    const [address, target, features] = opened[0];
    expectEqual(address, c.address, 'address');
    expectEqual(target, '_blank', 'target');
    expect(/\bnoopener\b/.test(features) && /\bnoreferrer\b/.test(features), `features ${features}`);
    return `link: ${c.id} opens ${c.address}`;
}

// A link is a link to the browser too: a middle click opens it in a new tab
// of the browser's own, not through the program, and the program's own
// opening stays one.
async function checkMiddleClick(browser, page) {
    await reset(page);
    await page.evaluate(() => { globalThis.opened = []; });
    const tab = browser.waitForTarget((target) => target.url() === homePage('/15/280.html'), {timeout: 0});
    await press(page, '#lblAd1', () => page.click('#lblAd1', {button: 'middle'}));
    await tab;
    expectEqual((await page.evaluate(() => globalThis.opened)).length, 0, 'opened by the program');
    return 'a middle click on a link opens it in a new tab';
}

async function checkAssistivePress(page) {
    await calculate(page, '175', '70', () => page.$eval('#imgBtnCalc', (button) => button.click()));
    await expectResults(page);
    expectEqual(await picture(page, '#imgBtnCalc'), 'calc-red.jpg', 'button after the press');
    return 'a press with no pointer behind it (click with detail 0) calculates';
}

// The second press of a double click starts no request: one box, one result.
const kDoubleClickCases = [
    {height: '', weight: '70', boxes: 1, results: 0},
    {height: '175', weight: '70', boxes: 0, results: 1},
];

async function checkDoubleClick(page, c) {
    await calculate(page, c.height, c.weight, async () => {
        await page.evaluate(() => {
            const counted = globalThis.counted = {boxes: 0, results: 0};
            const box = document.getElementById('box');
            new MutationObserver(() => { if (box.open) ++counted.boxes; })
                .observe(box, {attributes: true, attributeFilter: ['open']});
            new MutationObserver((records) => { counted.results += records.length; })
                .observe(document.getElementById('lblBmiMsg'), {childList: true});
        });
        await press(page, '#imgBtnCalc', async () => {
            const area = await (await page.$('#imgBtnCalc')).boundingBox();
            await page.mouse.click(area.x + area.width / 2, area.y + area.height / 2, {count: 2});
        });
    });
    if (c.boxes) {
        await boxShown(page);
        await closeBox(page);
    }
    await page.evaluate(settled); // a second box or result would have come by now
    const counted = await page.evaluate(() => globalThis.counted);
    expectEqual(counted.boxes, c.boxes, 'boxes shown');
    expectEqual(counted.results, c.results, 'BMI messages written');
    expect(!(await boxOpen(page)), 'a box is open');
    expectEqual(await picture(page, '#imgBtnCalc'), 'calc-red.jpg', 'button after the double click');
    return `double click on 计算 runs the request once (${c.boxes} box, ${c.results} result)`;
}

// A right press shows the pressed picture but is no click.
async function checkRightButton(page) {
    await calculate(page, '175', '70');
    await expectResults(page);
    await press(page, '#imgBtnReset', async () => {
        const area = await (await page.$('#imgBtnReset')).boundingBox();
        await page.mouse.move(area.x + area.width / 2, area.y + area.height / 2);
        await page.mouse.down({button: 'right'});
        expectEqual(await picture(page, '#imgBtnReset'), 'reset-gold.jpg', 'reset button while held');
        await page.mouse.up({button: 'right'});
    });
    expectEqual(await picture(page, '#imgBtnReset'), 'reset-red.jpg', 'reset button after release');
    expectEqual(await value(page, '#txtHeight'), '175', 'height');
    expectEqual(await value(page, '#txtWeight'), '70', 'weight');
    expectEqual(await text(page, '#lblBmiMsg'), kBmi17570, 'BMI message');
    return 'right button on 重置: gold while held, red after, nothing reset';
}

// Nor is it the first press of a double click, which takes one button
// twice: a left click straight after it resets.
async function checkLeftAfterRight(page) {
    await calculate(page, '175', '70');
    await expectResults(page);
    const area = await (await page.$('#imgBtnReset')).boundingBox();
    await page.mouse.move(area.x + area.width / 2, area.y + area.height / 2);
    await page.mouse.down({button: 'right'});
    await page.mouse.up({button: 'right'});
    await page.mouse.down();
    await page.mouse.up();
    lastPress.set(page, {selector: '#imgBtnReset', time: Date.now()});
    expectEqual(await value(page, '#txtHeight'), '', 'height after the left click');
    expectEqual(await text(page, '#lblBmiMsg'), '', 'BMI message after the left click');
    return 'a left click on 重置 straight after a right press resets';
}

// A paste the way the clipboard hands it over. The text is built in the
// page from [piece, times] pairs: ten million characters need not cross.
function paste(page, selector, pieces) {
    return page.$eval(selector, (input, pieces) => {
        const data = new DataTransfer();
        data.setData('text/plain', pieces.map(([piece, times]) => piece.repeat(times)).join(''));
        input.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
    }, pieces);
}

async function checkHostileInput(page) {
    const figures = [];
    const timed = async (what, action) => {
        const start = performance.now();
        await action();
        figures.push(`${what} ${Math.round(performance.now() - start)} ms`);
    };

    await reset(page);
    await timed('paste', () => paste(page, '#txtHeight', [[' ', 5e6], ['175', 1], [' ', 5e6]]));
    await fill(page, '#txtWeight', '70');
    await timed('calculation', async () => {
        await press(page, '#imgBtnCalc');
        await expectResults(page);
    });

    // Ten million digits: no number, and after the box the whole is selected,
    // so that typing replaces it in one step.
    await reset(page);
    await paste(page, '#txtHeight', [['7', 1e7]]);
    await fill(page, '#txtWeight', '70');
    await press(page, '#imgBtnCalc');
    await boxShown(page);
    expectEqual(await text(page, '#box-text'), '无效的数值', 'box text');
    await closeBox(page);
    await page.keyboard.type('175');
    expectEqual(await value(page, '#txtHeight'), '175', 'height typed over the whole');
    await press(page, '#imgBtnCalc');
    await expectResults(page);

    // A pasted line break ends what an entry takes.
    await reset(page);
    await paste(page, '#txtHeight', [['175\n80', 1]]);
    expectEqual(await value(page, '#txtHeight'), '175', 'height after pasting two lines');
    return `hostile input: 10 000 000 characters pasted and calculated (${figures.join(', ')})`;
}

// Selecting all by keyboard selects the whole of a long text, not the part
// shown: typing then replaces it in one step, as on the desktop.
async function checkLongSelectAll(page) {
    await reset(page);
    await paste(page, '#txtHeight', [['7', 1e7]]);
    await page.focus('#txtHeight');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.type('175');
    expectEqual((await page.evaluate(wholeText, 'txtHeight')).length, 3, 'length of the height typed over the whole');
    await fill(page, '#txtWeight', '70');
    await press(page, '#imgBtnCalc');
    await expectResults(page);
    return 'a long entry selected whole with Ctrl+A is typed over in one step';
}

// The long-text table every front end passes (tests/support/
// long-text-cases.txt): a long paste, then the keys and the clipboard's
// commands on it, "copy" and "cut" as the browser's own commands deliver them.
const kLongTextTable = readLongTextCases();
const kLongTextKeys = {Left: 'ArrowLeft', Right: 'ArrowRight', Home: 'Home', End: 'End', Backspace: 'Backspace',
                       Delete: 'Delete', SelectAll: '^KeyA', Undo: '^KeyZ', Redo: '^KeyY'};

async function checkLongTextTable(page, c) {
    await reset(page);
    await page.focus('#txtHeight');
    await paste(page, '#txtHeight', c.pasted);
    await page.evaluate(() => { globalThis.talvaneTestCopied = null; });
    for (const step of c.steps) {
        if (step.command) {
            await page.$eval('#txtHeight', (input, type) => {
                const data = new DataTransfer();
                input.dispatchEvent(new ClipboardEvent(type, {clipboardData: data, bubbles: true, cancelable: true}));
                globalThis.talvaneTestCopied = data.getData('text/plain');
            }, step.command.toLowerCase());
            continue;
        }
        if (step.typed !== undefined) {
            await page.keyboard.type(step.typed);
            continue;
        }
        const named = kLongTextKeys[step.key];
        const shift = step.shift, control = step.control || named.startsWith('^');
        if (shift) await page.keyboard.down('Shift');
        if (control) await page.keyboard.down('Control');
        await page.keyboard.press(named.replace(/^\^/, ''));
        if (control) await page.keyboard.up('Control');
        if (shift) await page.keyboard.up('Shift');
    }
    const shown = await value(page, '#txtHeight');
    await page.evaluate(`globalThis.talvaneTestWholeText = ${wholeText}`); // ten million characters need not cross
    const result = await page.evaluate((pasted, after, clipboard) => {
        const build = (pieces, paste) => pieces.map((piece) => (piece === null ? paste : piece[0].repeat(piece[1])))
            .join('');
        const paste = build(pasted, '');
        const expected = build(after, paste);
        const text = globalThis.talvaneTestWholeText('txtHeight');
        return {length: text.length, same: text === expected,
                long: expected.length > Number(document.getElementById('Form1').dataset.longEntry),
                copied: clipboard === null || globalThis.talvaneTestCopied === build(clipboard, paste)};
    }, c.pasted, c.after, c.clipboard);
    expect(result.same, `${c.name}: the text (${result.length} characters)`);
    if (result.long) expect(shown.length <= 2 * 256 + 2, `${c.name}: the input holds ${shown.length} characters`);
    expect(result.copied, `${c.name}: what the clipboard got`);
    return `long text: ${c.name}`;
}

// What assistive technology reads: the lists and entries named by their
// captions (an entry described by its unit), the picture buttons as push
// buttons named by their text, the links as links (the BMI message only
// while it shows text), the results described by their headings (the date
// of death also by its explanation) and announced together, once, by one
// polite live region.
async function checkAccessibility(page, outDir) {
    await reset(page);
    const tree = async () => {
        const nodes = [];
        const walk = (node) => {
            nodes.push(node);
            for (const child of node.children ?? []) walk(child);
        };
        walk(await page.accessibility.snapshot({interestingOnly: false}));
        return nodes;
    };
    let nodes = await tree();
    const find = (role, name) => nodes.find((n) => n.role === role && n.name === name);
    for (const id of ['cmbYear', 'cmbMonth', 'cmbDay', 'cmbSex', 'cmbMind', 'cmbSmoke'])
        if (!find('combobox', readerName(id))) throw new Error(`no combo box named ${readerName(id)}`);
    for (const id of ['txtHeight', 'txtWeight']) {
        const entry = find('textbox', readerName(id));
        if (!entry) throw new Error(`no entry named ${readerName(id)}`);
        expectEqual(entry.description, description(id), `${readerName(id)}'s description`);
    }
    for (const id of ['imgBtnCalc', 'imgBtnReset'])
        if (!find('button', readerName(id))) throw new Error(`no button named ${readerName(id)}`);
    for (const id of ['lblHomePage', 'lblAd1', 'lblAd2'])
        if (!find('link', readerName(id))) throw new Error(`no link named ${readerName(id)}`);
    const links = () => nodes.filter((n) => n.role === 'link').map((n) => n.name.trim());
    expect(!links().includes(''), `an unnamed link before the first calculation: ${links().join(' | ')}`);
    // The notice's five lines read once, as one paragraph.
    const notice = await page.evaluate(() =>
        ['Label10', 'Label11', 'Label12', 'Label13', 'Label14']
            .map((id) => document.getElementById(id).querySelector('[aria-hidden]')?.textContent ??
                         document.getElementById(id).textContent).join(''));
    const later = tableFacts().components.Label11.caption;
    const read = nodes.filter((n) => n.name?.includes(later)).map((n) => n.name);
    expect(notice === readerName('Label10') && read.includes(notice) && !nodes.some((n) => n.name === later),
           `the notice read as ${JSON.stringify(read)}`);
    fs.writeFileSync(path.join(outDir, 'accessibility-tree.txt'), nodes
        .filter((n) => n.name?.trim() && !['InlineTextBox', 'option', 'MenuListOption'].includes(n.role))
        .map((n) => `${n.role} «${n.name}»${n.description ? ` (${n.description})` : ''}`).join('\n') + '\n');
    const results = await page.evaluate(() => ['lblDieDate', 'lblTimeLeft', 'lblBmiMsg'].map((id) => {
        const element = document.getElementById(id);
        const description = document.getElementById(element.getAttribute('aria-describedby').split(' ')[0]);
        return [element.closest('[aria-live], [role="status"], [role="alert"]')?.id ?? null,
                description?.textContent];
    }));
    expectEqual(JSON.stringify(results),
                JSON.stringify(['lblDieDate', 'lblTimeLeft', 'lblBmiMsg'].map((id) => [null, description(id)])),
                'the results under their headings, in no live region of their own');

    await fill(page, '#txtHeight', '175');
    await fill(page, '#txtWeight', '70');
    await press(page, '#imgBtnCalc');
    await expectResults(page);
    await until(page, 'the announcement', () => document.getElementById('announcement').textContent !== '');
    const announced = await page.evaluate((timeLeft) => {
        const text = (id) => document.getElementById(id).textContent;
        const region = document.getElementById('announcement');
        return [text('announcement').trimEnd(), // every other one ends in a no-break space
                `${text('lblBmiMsg')} ${text('lblDieDate')} ${timeLeft} ${text('lblTimeLeft')}`,
                `${region.getAttribute('aria-live')} ${region.getAttribute('role')}`];
    }, description('lblTimeLeft'));
    expectEqual(announced[0], announced[1], 'the announcement: the results in reading order');
    // Polite, and no status bar: Orca calls a status role one wherever a reader meets it.
    expectEqual(announced[2], 'polite null', 'the announcement\'s region');
    nodes = await tree();
    if (!find('link', kBmi17570)) throw new Error('the BMI message is no link once it shows text');
    const date = await page.accessibility.snapshot({root: await page.$('#lblDieDate'), interestingOnly: false});
    expect(date?.description?.startsWith(description('lblDieDate')) && date.description.includes('合计:98岁'),
           `the date of death described as ${JSON.stringify(date?.description)}`);
    // Read by its text: the explanation is no title, which would name it in its place.
    const said = [date?.name ?? '', ...(date?.children ?? []).map((child) => child.name ?? '')].join('');
    expectEqual(said, await text(page, '#lblDieDate'), 'what is read of the date of death');
    expect(!(await page.$('#Form1 [title]')), 'a title in the window');
    return 'accessibility: lists, entries, buttons and links named from the table; no empty link; ' +
           'the results announced once, in reading order; the date of death named by its text, ' +
           'described by its heading and explanation';
}

// What readers must not be told while scripts run: the noscript text (a
// browser lays out its unparsed markup if it is displayed), and labels that
// do not act as clickable (a browser says so of an element that hears
// clicks or mouse buttons: only the buttons and the links do).
async function checkNothingStrayForReaders(page) {
    const nodes = [];
    const walk = (node) => {
        nodes.push(node);
        for (const child of node.children ?? []) walk(child);
    };
    walk(await page.accessibility.snapshot({interestingOnly: false}));
    const stray = nodes.filter((n) => /JavaScript|noscript/.test(n.name ?? ''));
    expect(stray.length === 0, `the tree holds ${JSON.stringify(stray.map((n) => n.name))}`);
    expectEqual(await page.$eval('noscript', (element) => element.getClientRects().length), 0, 'noscript boxes');
    const cdp = await page.createCDPSession();
    const hearing = [];
    try {
        for (const id of await page.$$eval('.label:not(a)', (labels) => labels.map((label) => label.id))) {
            const {result} = await cdp.send('Runtime.evaluate', {expression: `document.getElementById('${id}')`});
            const {listeners} = await cdp.send('DOMDebugger.getEventListeners', {objectId: result.objectId});
            const clicks = listeners.filter((l) => ['click', 'mousedown', 'mouseup', 'dblclick'].includes(l.type));
            if (clicks.length) hearing.push(`${id}: ${clicks.map((l) => l.type).join(' ')}`);
        }
    } finally {
        await cdp.detach();
    }
    expect(hearing.length === 0, `labels that hear clicks: ${hearing.join('; ')}`);
    return 'nothing stray for readers: no noscript text in the tree, no label but a link hears clicks';
}

// Forced colours (Windows' high contrast) and paper keep what tells the
// controls apart: the focus ring, the links' underline, the lists' arrows.
async function checkForcedColoursAndPrint(browser, origin) {
    return inFreshPage(browser, kDesktop, origin + '/', async (page) => {
        const look = () => page.evaluate(() => {
            const arrow = getComputedStyle(document.getElementById('cmbYear-field'), '::after');
            const link = getComputedStyle(document.getElementById('lblAd1'));
            const focused = getComputedStyle(document.activeElement);
            return {arrow: arrow.backgroundColor, link: link.textDecorationLine,
                    focus: `${focused.outlineStyle} ${focused.outlineWidth}`};
        });
        const cdp = await page.createCDPSession(); // puppeteer's own call does not know this feature
        await cdp.send('Emulation.setEmulatedMedia', {features: [{name: 'forced-colors', value: 'active'}]});
        await page.keyboard.press('Tab'); // from the year on, by keyboard: the ring shows
        const forced = await look();
        expect(forced.link === 'underline', `forced colours: the link is ${forced.link}`);
        expect(!/rgba\(0, 0, 0, 0\)|transparent/.test(forced.arrow), `forced colours: the arrow is ${forced.arrow}`);
        expect(!forced.focus.startsWith('none'), `forced colours: the focus is ${forced.focus}`);
        await cdp.send('Emulation.setEmulatedMedia', {media: 'print', features: []});
        const printed = await look();
        expect(printed.link === 'underline', `print: the link is ${printed.link}`);
        return `forced colours and print: links underlined, the lists' arrows and the focus ring kept`;
    });
}

// axe-core's rules for WCAG 2.0 to 2.2 A and AA and its best practices, on
// the page before a calculation, after one, and with a box open.
const kAxeTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];
const kAxeSource = fs.readFileSync(new URL('./node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');

async function axeViolations(page) {
    // Evaluated from outside: the page's own policy allows no script but its files.
    if (!(await page.evaluate(() => 'axe' in globalThis))) await page.evaluate(kAxeSource);
    return page.evaluate(async (tags) => {
        const result = await globalThis.axe.run(document, {runOnly: {type: 'tag', values: tags}});
        return result.violations.map((v) => `${v.id} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
    }, kAxeTags);
}

async function checkAxe(browser, origin, viewport, what) {
    return inFreshPage(browser, viewport, origin + '/', async (page) => {
        const found = [];
        const audit = async (state) => {
            for (const violation of await axeViolations(page)) found.push(`${state}: ${violation}`);
        };
        await audit('before a calculation');
        await fill(page, '#txtHeight', '175');
        await fill(page, '#txtWeight', '70');
        await press(page, '#imgBtnCalc');
        await expectResults(page);
        await until(page, 'the card', () => performance.getEntriesByName('talvane-card').length > 0);
        await audit('after a calculation, with its card');
        await fill(page, '#txtHeight', '');
        await press(page, '#imgBtnCalc');
        await boxShown(page);
        await audit('with a box open');
        await page.click('#box-ok');
        expect(found.length === 0, `axe-core: ${found.join('; ')}`);
        return `axe-core at ${what}: no violation of ${kAxeTags.join(', ')} before, after a calculation (with its card) ` +
               'and with a box open';
    });
}

// Every text in the window and its box, in CSS pixels; every target's box,
// and whether a 24-pixel circle round its centre meets another's (WCAG 2.5.8).
function measure() {
    const form = document.getElementById('Form1');
    const texts = [];
    for (const element of [...form.querySelectorAll('*'), document.getElementById('box')]) {
        if (![...element.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim())) continue;
        if (element.closest('[hidden]') || element.closest('.unseen') || element.closest('noscript')) continue;
        if (getComputedStyle(element).visibility !== 'visible' || !element.getClientRects().length) continue;
        texts.push([element.id || element.className, parseFloat(getComputedStyle(element).fontSize)]);
    }
    const targets = [...form.querySelectorAll('button, a[href], select, input, [tabindex="0"]')].map((element) => {
        const box = element.getBoundingClientRect();
        return {id: element.id, width: box.width, height: box.height,
                x: box.left + box.width / 2, y: box.top + box.height / 2};
    });
    const small = targets.filter((t) => t.width < 24 || t.height < 24).filter((t) =>
        targets.some((o) => o !== t && Math.hypot(o.x - t.x, o.y - t.y) < 24));
    const entryFonts = [...form.querySelectorAll('input, select')].map((e) => parseFloat(getComputedStyle(e).fontSize));
    window.scrollTo(100, 0);
    const scrolled = window.scrollX;
    window.scrollTo(0, 0);
    return {texts, small: small.map((t) => `${t.id} ${t.width.toFixed(1)}×${t.height.toFixed(1)}`),
            entryFont: Math.min(...entryFonts), scrolled,
            scrollWidth: document.scrollingElement.scrollWidth, width: document.documentElement.clientWidth,
            rem: parseFloat(getComputedStyle(document.documentElement).fontSize),
            folded: getComputedStyle(document.getElementById('imgMain-right')).display !== 'none'};
}

const kPhones = [
    {name: 'phone-320', viewport: {width: 320, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true}},
    {name: 'phone-390', viewport: kPhone},
    {name: 'phone-430', viewport: {width: 430, height: 932, deviceScaleFactor: 3, isMobile: true, hasTouch: true}},
];

// A phone gets the window folded at the seam of its halves, its text
// legible, its targets large or far enough apart, nothing to scroll sideways,
// no zoom when an entry takes the focus; the box's text legible too.
async function checkPhone(browser, origin, outDir, c) {
    return inFreshPage(browser, c.viewport, origin + '/', async (page) => {
        await page.screenshot({path: path.join(outDir, `${c.name}.png`), fullPage: true});
        const layout = await page.evaluate(measure);
        expect(layout.folded, 'not folded');
        expect(layout.scrollWidth <= c.viewport.width && layout.scrolled === 0,
               `scrolls sideways: ${layout.scrollWidth} px wide, scrolled by ${layout.scrolled}`);
        const small = layout.texts.filter(([, size]) => size < 11.995);
        expect(small.length === 0, `text under 12 px: ${small.map(([id, size]) => `${id} ${size}`).join(', ')}`);
        expect(layout.small.length === 0, `targets under 24 px and too close: ${layout.small.join(', ')}`);
        expect(layout.entryFont >= 16, `an entry's or list's text is ${layout.entryFont} px: WebKit zooms in`);
        for (const [selector, typed] of [['#txtHeight', '175'], ['#txtWeight', '70']]) {
            await page.tap(selector);
            await page.keyboard.type(typed);
            expectEqual(await value(page, selector), typed, selector);
        }
        await press(page, '#imgBtnCalc', () => page.tap('#imgBtnCalc'));
        await expectResults(page);
        await page.evaluate(dateOfDeathBoxInView); // the result brought into view
        // A tap on the date of death explains it.
        await page.tap('#lblDieDate');
        await until(page, 'the explanation after a tap', () => document.getElementById('lblDieDate-hint')?.hidden === false);
        await page.screenshot({path: path.join(outDir, `${c.name}-calculated.png`), fullPage: true});
        await fill(page, '#txtHeight', '');
        await press(page, '#imgBtnCalc', () => page.tap('#imgBtnCalc'));
        await boxShown(page);
        const box = await page.evaluate(measure);
        const boxText = box.texts.filter(([id]) => id === 'box-text' || id === 'box-title');
        expect(boxText.every(([, size]) => size >= 12), `the box's text: ${JSON.stringify(boxText)}`);
        await page.click('#box-ok');
        return `${c.name}: folded at ${(layout.rem).toFixed(3)}× with no sideways scrolling, text ≥ 12 px, ` +
               'targets ≥ 24 px or apart, entries ≥ 16 px, taps type, calculate and explain';
    });
}

// On a small phone the result lands in view: a tap on 计算 takes the focus
// (and with it the on-screen keyboard) from the entry and brings the date
// of death into view, smoothly unless less motion is asked for. Enter in an
// entry keeps the focus there. A desktop's page never scrolls.
async function checkResultInView(browser, origin, outDir, c, reducedMotion) {
    return inFreshPage(browser, c.viewport, origin + '/', async (page) => {
        if (reducedMotion) await page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'reduce'}]);
        for (const [selector, typed] of [['#txtHeight', '175'], ['#txtWeight', '70']]) {
            await page.tap(selector);
            await page.keyboard.type(typed);
        }
        await press(page, '#imgBtnCalc', () => page.tap('#imgBtnCalc'));
        await expectResults(page);
        const atOnce = await page.evaluate(() => Math.round(scrollY)); // less motion: no scrolling over time
        const tapped = await page.evaluate(dateOfDeathBoxInView);
        if (reducedMotion) expectEqual(atOnce, tapped.scrollY, 'scrolled at once, with less motion');
        expectEqual(tapped.focus, 'imgBtnCalc', 'the focus after the tap');
        expect(tapped.inside, `the date of death's box after the tap: ${JSON.stringify(tapped)}`);
        await page.screenshot({path: path.join(outDir, `${c.name}-result-in-view.png`)});
        await page.evaluate(() => window.scrollTo(0, 0));
        await page.tap('#txtWeight');
        await page.keyboard.press('Enter');
        await until(page, 'the announcement', () => document.getElementById('announcement').textContent !== '');
        const entered = await page.evaluate(dateOfDeathBoxInView);
        expectEqual(entered.focus, 'txtWeight', 'the focus after Enter in the weight');
        expect(entered.inside, `the date of death's box after Enter: ${JSON.stringify(entered)}`);
        return `${c.name}${reducedMotion ? ', less motion' : ''}: a tap on 计算 leaves the focus on it, ` +
               `Enter in the weight on the weight, the date of death's box in view (${tapped.top}–${tapped.bottom} ` +
               `of ${tapped.viewHeight} px, scrolled ${tapped.scrollY})`;
    });
}

async function checkDesktopDoesNotScroll(browser, origin) {
    return inFreshPage(browser, {width: 1280, height: 800}, origin + '/', async (page) => {
        await fill(page, '#txtHeight', '175');
        await fill(page, '#txtWeight', '70');
        await press(page, '#imgBtnCalc');
        await expectResults(page);
        const after = await page.evaluate(dateOfDeathBoxInView);
        expect(after.inside && after.scrollY === 0, `after a click: ${JSON.stringify(after)}`);
        return 'the desktop layout: a click on 计算 scrolls nothing';
    });
}

// Wider screens show the whole window at its design size, never smaller;
// a browser's zoom (here 200 % and 400 % of a 1280-pixel window) enlarges it.
const kWide = [
    {name: 'desktop-1280', viewport: {width: 1280, height: 800}, folded: false, rem: 1},
    {name: 'landscape-phone', viewport: {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
     folded: false, rem: 1},
    {name: 'tablet', viewport: {width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true},
     folded: false, rem: 1},
    {name: 'zoom-200', viewport: {width: 640, height: 400, deviceScaleFactor: 2}, folded: true, rem: 1.79},
    {name: 'zoom-400', viewport: {width: 320, height: 200, deviceScaleFactor: 4}, folded: true, rem: 0.92},
];

async function checkWide(browser, origin, outDir, c) {
    return inFreshPage(browser, c.viewport, origin + '/', async (page) => {
        await page.screenshot({path: path.join(outDir, `${c.name}.png`), fullPage: true});
        const layout = await page.evaluate(measure);
        expectEqual(layout.folded, c.folded, 'folded');
        expect(Math.abs(layout.rem - c.rem) < 0.01, `one design pixel is ${layout.rem} CSS px, not ${c.rem}`);
        expect(layout.scrolled === 0, `scrolls sideways by ${layout.scrolled}`);
        const scale = (layout.rem * (c.viewport.deviceScaleFactor ?? 1)).toFixed(2);
        return `${c.name}: ${c.folded ? 'folded' : 'whole'}, the design's text at ${scale}× its size, no sideways scrolling`;
    });
}

// --- The life card ---------------------------------------------------------------------------

// kCardCase calculated in the page, its clock fixed and the cards the
// program hands over kept, with the browser's services stubbed as given
// (card.mjs): once the card is painted, what it shows.
async function calculateCard(page, stubs = {share: 'no'}) {
    await page.evaluate(keepCards, kCardCase.now);
    await page.evaluate(stubCardServices, stubs);
    for (const [id, item] of kCardCase.lists) await choose(page, `#${id}`, item);
    await fill(page, '#txtHeight', kCardCase.height);
    await fill(page, '#txtWeight', kCardCase.weight);
    const painted = await page.evaluate(cardsPainted);
    await press(page, '#imgBtnCalc');
    await expectResults(page);
    await until(page, 'the card painted', (before) => performance.getEntriesByName('talvane-card').length > before, painted);
    return page.evaluate(shownCard);
}

const cardHidden = (page, what) => until(page, what, () => document.getElementById('card').hidden &&
                                                       !document.getElementById('card-picture').hasAttribute('src'));
// (Every other announcement ends in a no-break space.)
const said = (page, text) => until(page, `«${text}» said`, (text) =>
    document.getElementById('announcement').textContent.trimEnd() === text, text);
const testCalls = (page) => page.evaluate(() => globalThis.talvaneTestCalls);

function expectButtons(shown, captions) {
    expectEqual(shown.buttons.map((b) => b.caption).join(' '), captions.join(' '), 'the card\'s buttons');
    expectEqual(shown.buttons.map((b) => b.name).join(' '), captions.join(' '), 'their accessible names');
    const small = shown.buttons.filter((b) => b.width < 24 || b.height < 24);
    expect(small.length === 0, `buttons under 24 × 24 px: ${JSON.stringify(small)}`);
}

// After 计算 the card shows under the window, cell for cell as the grid's
// rule says for the dates, with no word of it to a reader (the results
// were announced) and the focus where it was; the same calculation again
// gives the same PNG; 重置 and a calculation that ends in a box take it away.
async function checkCard(browser, origin, outDir, siteDir) {
    return inFreshPage(browser, kDesktop, origin + '/', async (page) => {
        const first = await calculateCard(page);
        const week = expectCardCells(first, siteDir);
        expectButtons(first, ['保存图片', '复制', '打印']);
        const quiet = await page.evaluate(() => ({
            live: document.getElementById('card').closest('[aria-live], [role="status"], [role="alert"]') !== null,
            announced: document.getElementById('announcement').textContent, focus: document.activeElement.id}));
        expect(!quiet.live, 'the card is in a live region');
        expect(!quiet.announced.includes('周'), `the announcement tells of the card: ${quiet.announced}`);
        expectEqual(quiet.focus, 'txtWeight', 'the focus once the card is there (where the click left it)');
        await page.screenshot({path: path.join(outDir, 'desktop-card.png'), fullPage: true});
        await reset(page);
        await cardHidden(page, 'the card gone with 重置');
        const again = await calculateCard(page);
        expectEqual(again.digest, first.digest, 'the PNG of the same calculation again');
        await fill(page, '#txtHeight', '');
        await press(page, '#imgBtnCalc');
        await boxShown(page);
        await closeBox(page);
        await cardHidden(page, 'the card gone after a calculation that ended in a box');
        return `the card: ${week.weeks} cells as the rule says for 1990-05-20 at 2025-01-15 (week ${week.index}, ` +
               `row ${week.row}), shown ${first.size.join(' × ')} at ${Math.round(first.width)} px wide, ` +
               'not announced, the same PNG twice, gone with 重置 and after a box';
    });
}

// At 360 px the card fills the screen's width under the folded window, its
// buttons in one row; nothing scrolls sideways.
async function checkCardOnPhone(browser, origin, outDir, siteDir) {
    const viewport = {width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
    return inFreshPage(browser, viewport, origin + '/', async (page) => {
        const shown = await calculateCard(page);
        expectCardCells(shown, siteDir);
        expectButtons(shown, ['保存图片', '复制', '打印']);
        const layout = await page.evaluate(() => ({
            tops: [...document.querySelectorAll('#card-actions button')].map((b) => b.getBoundingClientRect().top),
            scrollWidth: document.scrollingElement.scrollWidth,
            picture: document.getElementById('card-picture').getBoundingClientRect().width}));
        expect(new Set(layout.tops).size === 1, `the buttons in rows at ${layout.tops.join(', ')}`);
        expect(layout.scrollWidth <= viewport.width, `${layout.scrollWidth} px wide`);
        await page.evaluate(() => document.getElementById('card').scrollIntoView());
        await page.screenshot({path: path.join(outDir, 'phone-360-card.png'), fullPage: true});
        return `the card at 360 px: ${Math.round(layout.picture)} px wide, its buttons in one row, ` +
               'no sideways scrolling';
    });
}

// By keyboard: Tab from the window's last stop reaches the picture, then
// 保存图片, which Enter presses: a PNG of the card's size is downloaded under
// the day's name, and «已保存» said.
async function checkCardSave(browser, origin, outDir) {
    return inFreshPage(browser, kDesktop, origin + '/', async (page) => {
        await calculateCard(page);
        const downloads = path.join(path.resolve(outDir), 'downloads');
        fs.rmSync(downloads, {recursive: true, force: true});
        fs.mkdirSync(downloads, {recursive: true});
        // The browser's downloads, into a folder of the test's, for the page's own context.
        const cdp = await browser.target().createCDPSession();
        await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads, eventsEnabled: true,
                                                      browserContextId: page.browserContext().id});
        let named = null;
        cdp.on('Browser.downloadWillBegin', (event) => { named = event.suggestedFilename; });
        const done = new Promise((resolve, reject) => cdp.on('Browser.downloadProgress', (event) => {
            if (event.state === 'completed') resolve();
            if (event.state === 'canceled') reject(new Error('the download was cancelled'));
        }));
        await page.focus('#lblAd2');
        await page.keyboard.press('Tab');
        expectEqual(await page.evaluate(() => document.activeElement.id), 'card-picture', 'Tab from the last stop');
        await page.keyboard.press('Tab');
        expectEqual(await page.evaluate(() => document.activeElement.textContent), '保存图片',
                    'Tab from the picture');
        await page.keyboard.press('Enter');
        await done;
        expectEqual(named, kCardCase.fileName, 'the download\'s name');
        const size = pngSize(fs.readFileSync(path.join(downloads, named)));
        expectEqual(size.join(' × '), '1080 × 1350', 'the PNG\'s size');
        await said(page, '已保存');
        return `保存图片 by keyboard: ${named}, a PNG of ${size.join(' × ')}, «已保存» said`;
    });
}

// 打印 prints the card alone: chromium's PDF of the page is one A4 page,
// with nothing of the window; once the print is over the window prints again.
async function checkCardPrint(browser, origin) {
    return inFreshPage(browser, kDesktop, origin + '/', async (page) => {
        await calculateCard(page);
        await press(page, '#card-actions button:last-child');
        await until(page, 'the print asked for', () => globalThis.talvaneTestCalls.printed === 1);
        await page.emulateMediaType('print');
        const printed = () => page.evaluate(() => ['Form1', 'card-picture', 'card-actions'].map((id) =>
            getComputedStyle(document.getElementById(id)).display !== 'none'));
        const whilePrinting = await printed();
        await page.emulateMediaType(null);
        const pages = pdfPages(await page.pdf({format: 'A4'}));
        // The PDF's print is over (afterprint): the window prints again.
        await page.emulateMediaType('print');
        const after = await printed();
        await page.emulateMediaType(null);
        expectEqual(JSON.stringify(whilePrinting), '[false,true,false]', 'the window, the card, its buttons printed');
        expectEqual(pages, 1, 'pages of the card\'s print');
        expectEqual(JSON.stringify(after), '[true,true,false]', 'what prints once the card\'s print is over');
        return '打印: the card alone on one A4 page of chromium\'s PDF, the window again once it is over';
    });
}

// 分享 hands the PNG under the day's name to navigator.share where
// canShare takes a PNG, and is not offered where it does not; a share the
// user closes says nothing, one that fails says so.
const kShareCases = [
    {share: 'resolve', box: null},
    {share: 'AbortError', box: null},
    {share: 'NotAllowedError', box: '未能分享图片。'},
    {share: 'no'},
];

async function checkCardShare(browser, origin, c) {
    return inFreshPage(browser, kDesktop, origin + '/', async (page) => {
        const shown = await calculateCard(page, {share: c.share});
        if (c.share === 'no') {
            expectButtons(shown, ['保存图片', '复制', '打印']);
            return '分享 not offered where the browser cannot share a file';
        }
        expectButtons(shown, ['保存图片', '复制', '分享', '打印']);
        await press(page, '#card-actions button:nth-child(3)');
        await until(page, 'the share', () => globalThis.talvaneTestCalls.shared.length === 1);
        const [file] = (await testCalls(page)).shared;
        expectEqual(`${file.name} ${file.type}`, `${kCardCase.fileName} image/png`, 'the file shared');
        expectEqual(pngSize(file.header).join(' × '), '1080 × 1350', 'the PNG shared');
        if (c.box) {
            await boxShown(page);
            expectEqual(await text(page, '#box-text'), c.box, 'the box');
            await page.click('#box-ok');
        } else {
            // The window takes the next action only once the share has ended: by then a box would be open.
            await press(page, '#card-actions button:last-child');
            await until(page, 'the next action', () => globalThis.talvaneTestCalls.printed === 1);
            expect(!(await boxOpen(page)), 'a box after the share');
            expect(!(await text(page, '#announcement')).startsWith('已'), 'something said after the share');
        }
        return `分享, the share ${c.share === 'resolve' ? 'done' : `rejected (${c.share})`}: the PNG handed over, ` +
               (c.box ? `«${c.box}»` : 'nothing said');
    });
}

// 复制 (by Space): the results' text and the PNG on the clipboard (read
// back), «已复制»; where the browser refuses the picture, tried once more,
// then the text alone, «已复制文字»; where it refuses that too, the box.
const kCopyCases = [
    {name: 'the clipboard', stubs: {}, said: '已复制'},
    {name: 'the picture refused once', stubs: {write: 1}, said: '已复制', write: 2, writeText: 0},
    {name: 'the picture refused', stubs: {write: 99, writeText: 0}, said: '已复制文字', write: 2, writeText: 1},
    {name: 'the clipboard refused', stubs: {write: 99, writeText: 99},
     box: '未能复制结果：剪贴板不可用。请重新复制。', write: 2, writeText: 2},
];

async function checkCardCopy(browser, origin, c) {
    const context = await browser.createBrowserContext();
    try {
        await context.overridePermissions(origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
        const page = await openPage(context, kDesktop, origin + '/');
        await calculateCard(page, {share: 'no', ...c.stubs});
        const results = await page.evaluate(() => ['lblBmiMsg', 'lblDieDate', 'lblTimeLeft']
            .map((id) => document.getElementById(id).textContent));
        const copied = `${results[0]}\n${results[1]}\n您的生命仅剩 ${results[2]}`;
        await page.focus('#card-actions button:nth-child(2)');
        await page.keyboard.press('Space');
        if (c.box) {
            await boxShown(page);
            expectEqual(await text(page, '#box-text'), c.box, 'the box');
        } else {
            await said(page, c.said);
        }
        const calls = await testCalls(page);
        if (c.write !== undefined) {
            expectEqual(`${calls.write} ${calls.writeText}`, `${c.write} ${c.writeText}`, 'writes, writeTexts');
            if (c.said === '已复制文字') expectEqual(calls.written, copied, 'the text copied');
            if (c.said === '已复制') expectEqual(calls.written, 'text/plain image/png', 'what was copied');
        } else {
            const back = await page.evaluate(async () => {
                const [item] = await navigator.clipboard.read();
                const png = new Uint8Array(await (await item.getType('image/png')).arrayBuffer());
                return {types: item.types, text: await (await item.getType('text/plain')).text(),
                        header: [...png.slice(0, 24)]};
            });
            expectEqual(back.text, copied, 'the text on the clipboard');
            expectEqual(pngSize(back.header).join(' × '), '1080 × 1350', 'the picture on the clipboard');
        }
        return `复制 by Space, ${c.name}: ${c.box ? `«${c.box}»` : `«${c.said}»`}`;
    } finally {
        await context.close();
    }
}

// What the server sends, as web/nginx configures it and as the site's
// _headers file tells other hosts: the types, the caching of the files named
// by their content and of those that keep their names, the policies, the
// precompressed copies.
const kTypes = {
    '.html': 'text/html; charset=utf-8', '.js': 'application/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.woff2': 'font/woff2',
    '.jpg': 'image/jpeg', '.avif': 'image/avif', '.png': 'image/png',
    '.webmanifest': 'application/manifest+json; charset=utf-8', '.ico': 'image/x-icon',
};

// The headers the _headers file gives every path.
function promisedHeaders(siteDir) {
    const lines = fs.readFileSync(path.join(siteDir, '_headers'), 'utf8').split('\n');
    const all = new Map();
    let forAll = false;
    for (const line of lines) {
        if (/^\S/.test(line)) forAll = line.trim() === '/*';
        else if (forAll && line.includes(':')) {
            const at = line.indexOf(':');
            all.set(line.slice(0, at).trim().toLowerCase(), line.slice(at + 1).trim());
        }
    }
    return all;
}

async function checkHeaders(siteDir, origin) {
    const index = fs.readFileSync(path.join(siteDir, 'index.html'), 'utf8');
    const assets = fs.readdirSync(path.join(siteDir, 'assets')).filter((f) => !/\.(br|gz)$/.test(f));
    const files = ['', 'sw.js', 'manifest.webmanifest', 'favicon.ico', ...assets.map((f) => `assets/${f}`)];
    const promised = promisedHeaders(siteDir);
    const meta = /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(index)[1];
    expectEqual(promised.get('content-security-policy'), `${meta}; frame-ancestors 'none'`,
                'the CSP of _headers against the page\'s own');
    for (const file of files) {
        const response = await fetch(`${origin}/${file}`, {headers: {'accept-encoding': 'br, gzip'}});
        const headers = response.headers;
        expectEqual(response.status, 200, `/${file}`);
        const type = kTypes[path.extname(file || 'index.html')];
        expectEqual(headers.get('content-type'), type, `/${file}'s type`);
        for (const [name, value] of promised) expectEqual(headers.get(name), value, `/${file}'s ${name}`);
        const cache = file.startsWith('assets/') ? 'public, max-age=31536000, immutable' : 'no-cache';
        expectEqual(headers.get('cache-control'), cache, `/${file}'s cache-control`);
        if (/\.(html|js|css|wasm|webmanifest)$/.test(file || 'index.html'))
            expectEqual(headers.get('content-encoding'), 'br', `/${file}'s encoding`);
    }
    const gzip = await fetch(`${origin}/`, {headers: {'accept-encoding': 'gzip'}});
    expectEqual(gzip.headers.get('content-encoding'), 'gzip', 'the page for a client without brotli');
    expectEqual((await fetch(`${origin}/_headers`)).status, 404, '/_headers');
    return `headers: ${files.length} files with their types, caching, policies and precompressed copies`;
}

// Lighthouse's mobile audit of the page from the server. Accessibility,
// best practices and SEO do not depend on the machine's speed; performance
// does, and is the benchmark's (./dev bench-web).
async function checkLighthouse(browser, origin) {
    const port = new URL(browser.wsEndpoint()).port;
    const {lhr} = await lighthouse(`${origin}/`, {
        port, output: 'json', logLevel: 'error',
        onlyCategories: ['accessibility', 'best-practices', 'seo'],
    });
    const scores = Object.values(lhr.categories).map((c) => `${c.title} ${Math.round(c.score * 100)}`);
    const failing = Object.values(lhr.audits)
        .filter((a) => a.score !== null && a.score < 1 && ['binary', 'numeric'].includes(a.scoreDisplayMode))
        .map((a) => a.id);
    expect(Object.values(lhr.categories).every((c) => c.score === 1),
           `Lighthouse: ${scores.join(', ')}; failing: ${failing.join(', ')}`);
    return `Lighthouse: ${scores.join(', ')}`;
}

async function checkPrivacy(page, origin) {
    const painted = await page.evaluate(cardsPainted);
    await calculate(page, '175', '70');
    await expectResults(page);
    await until(page, 'the card', (before) => performance.getEntriesByName('talvane-card').length > before,
                painted);
    // A data address (the digits in the styles) never leaves the page, nor
    // does a blob (the card's); the test's servers are all on 127.0.0.1.
    const host = (address) => new URL(new URL(address).origin).hostname;
    const elsewhere = seen.requests.filter((address) => !address.startsWith('data:') &&
                                                        !address.startsWith('blob:') && host(address) !== host(origin));
    expect(seen.requests.length > 0, 'no request recorded');
    expect(elsewhere.length === 0, `requests elsewhere: ${elsewhere.join(' ')}`);
    expect(seen.violations.length === 0, `content security policy violations: ${seen.violations.join('; ')}`);
    expect(seen.consoleErrors.length === 0, `console errors: ${seen.consoleErrors.join('; ')}`);
    expect(seen.pageErrors.length === 0, `page errors: ${seen.pageErrors.join('; ')}`);
    const stored = await page.evaluate(() => ({cookie: document.cookie, local: localStorage.length,
                                               session: sessionStorage.length}));
    expectEqual(stored.cookie, '', 'cookie');
    expectEqual(stored.local, 0, 'local storage items');
    expectEqual(stored.session, 0, 'session storage items');
    return `privacy: ${seen.requests.length} requests, all to the test's servers (the cards' among them); no ` +
           'violation, error or storage';
}

// While the program loads (its module held): the date lists already show
// today's month and day, as the program's reset will; a 10 MB paste of two
// lines keeps its first line and is held apart as it is after the program
// came (the input shows only the part around the cursor, so the browser lays
// out no 10 MB), and the program then takes the whole. How long the paste's
// own script ran is reported.
async function checkWhileLoading(browser, origin) {
    const held = await holding(origin, {module: kHeldPaths.module});
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        const loaded = page.goto(held.origin + '/');
        await held.asked('module');
        await until(page, 'the page\'s script', () => document.querySelector('main.scripted') !== null);
        const before = await page.evaluate(() => {
            const now = new Date();
            const two = (n) => String(n).padStart(2, '0');
            return {today: `${two(now.getMonth() + 1)} ${two(now.getDate())}`,
                    lists: `${document.getElementById('cmbMonth').value} ${document.getElementById('cmbDay').value}`};
        });
        expectEqual(before.lists, before.today, 'the month and day before the program came');
        const pasted = await page.$eval('#txtHeight', (input) => {
            const data = new DataTransfer();
            data.setData('text/plain', ' '.repeat(5e6) + '175' + ' '.repeat(5e6) + '\n80');
            input.focus();
            const start = performance.now();
            input.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
            return {ms: Math.round(performance.now() - start), shown: input.value.length,
                    around: 2 * Number(document.getElementById('Form1').dataset.shownAround) + 2,
                    held: globalThis.talvanePage.heldText('txtHeight').length};
        });
        expect(pasted.shown <= pasted.around, `the input holds ${pasted.shown} characters of the paste`);
        expectEqual(pasted.held, 10000003, 'the paste\'s first line, held');
        held.release('module');
        await ready(page);
        expectEqual(await page.evaluate(wholeText, 'txtHeight', true), 10000003, 'the paste the program took');
        await fill(page, '#txtWeight', '70');
        await press(page, '#imgBtnCalc');
        await expectResults(page);
        await loaded;
        return `while loading: today's ${before.today} shown, a 10 MB paste's first line held apart (its script ` +
               `${pasted.ms} ms, ${pasted.shown} characters in the input) and calculated once the program came`;
    } finally {
        await context.close();
        await held.close();
    }
}

// Without JavaScript the page says, in the window's language, that it
// needs it; the loading status and the buttons' offer do not show.
async function checkNoScript(browser, origin, outDir) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.setJavaScriptEnabled(false);
        await page.goto(origin + '/');
        const seen = await page.evaluate(() => [...document.querySelectorAll('.status')]
            .filter((p) => p.getClientRects().length && getComputedStyle(p).visibility === 'visible')
            .map((p) => p.textContent));
        await page.screenshot({path: path.join(outDir, 'no-javascript.png')});
        expectEqual(JSON.stringify(seen), JSON.stringify([tableFacts().loading.noScript]),
                    'what the page says without JavaScript');
        return `without JavaScript: «${seen[0]}»`;
    } finally {
        await context.close();
    }
}

// What the service worker keeps, by its files' build names (the content's
// hash left out), sorted.
const keptFiles = (page) => page.evaluate(async () => {
    const kept = [];
    for (const name of await caches.keys())
        for (const request of await (await caches.open(name)).keys())
            kept.push(new URL(request.url).pathname.replace(/\.[0-9a-f]{8}(\.[^./]+)$/, '$1'));
    return kept.sort();
});

// Offline for the page and for its service worker alike: every request of
// the reload answered by the worker, which kept only what this screen
// shows (the desktop's 1× AVIF pictures, no JPEG, no big icon, no favicon.ico).
async function checkOffline(page, server) {
    await until(page, 'the page kept for use offline (html[data-offline])',
                () => document.documentElement.hasAttribute('data-offline') && navigator.serviceWorker.controller);
    const kept = await keptFiles(page);
    const needless = kept.filter((file) => /\.jpg$|@2x|talvane-512|favicon\.ico|licenses/.test(file));
    expect(needless.length === 0, `kept, though this screen never shows it: ${needless.join(' ')}`);
    for (const file of ['/', '/assets/background.avif', '/assets/calc-gold.avif', '/assets/Talvane.wasm'])
        expect(kept.includes(file), `not kept: ${file} (kept: ${kept.join(' ')})`);
    const failed = [];
    const onFailed = (request) => failed.push(request.url());
    page.on('requestfailed', onFailed);
    await page.setOfflineMode(true);
    await server.setDown(true);
    try {
        await page.reload();
        await ready(page);
        await calculate(page, '175', '70');
        await expectResults(page);
        await until(page, 'the card, offline', () => performance.getEntriesByName('talvane-card').length > 0);
    } finally {
        page.off('requestfailed', onFailed);
        await server.setDown(false);
        await page.setOfflineMode(false);
    }
    const missed = failed.filter((address) => !address.endsWith('/sw.js'));
    expect(missed.length === 0, `not in the cache: ${missed.join(' ')}`);
    return `offline: reloaded from the service worker's cache, calculates and shows the card; it keeps ` +
           `${kept.length} files`;
}

// --- Zoom, a poor network, missing files -------------------------------------------------------

// Phones at 150 and 200 % page zoom: the CSS viewport that much smaller,
// its pixels that much larger (down to 160 CSS px wide).
const kZoomedPhones = [[320, 568, 2, 1.5], [320, 568, 2, 2], [360, 740, 3, 2], [414, 896, 3, 1.5], [414, 896, 3, 2]]
    .map(([width, height, scale, zoom]) => ({
        name: `phone-${width}-zoom-${zoom * 100}`,
        viewport: {width: Math.round(width / zoom), height: Math.round(height / zoom), deviceScaleFactor: scale * zoom,
                   isMobile: true, hasTouch: true},
    }));

// A tap where a finger finds the element: scrolled into the visual
// viewport first (puppeteer's own tap cannot tell it from the wider layout
// viewport of a zoomed phone). Two taps at one spot of the screen come
// further apart than a double tap, as a user's on two fields do.
const lastTap = new WeakMap(); // page → {x, y, time}
async function tapOn(page, selector) {
    const [x, y] = await page.$eval(selector, (element) => {
        element.scrollIntoView({block: 'center', inline: 'center'});
        const area = element.getBoundingClientRect();
        return [area.left + area.width / 2 - visualViewport.offsetLeft, area.top + area.height / 2 - visualViewport.offsetTop];
    });
    const last = lastTap.get(page);
    if (last && Math.hypot(last.x - x, last.y - y) < 40) await quiet(last.time + kDoubleClickTime + 100 - Date.now());
    await page.touchscreen.tap(x, y);
    lastTap.set(page, {x, y, time: Date.now()});
}

// Every control and result reachable by scrolling, none cut off, and the
// box within the view.
async function checkZoomed(browser, origin, outDir, c) {
    return inFreshPage(browser, c.viewport, origin + '/', async (page) => {
        for (const [selector, typed] of [['#txtHeight', '175'], ['#txtWeight', '70']]) {
            await tapOn(page, selector);
            await page.keyboard.type(typed);
        }
        await tapOn(page, '#imgBtnCalc');
        await expectResults(page);
        await until(page, 'the card', () => performance.getEntriesByName('talvane-card').length > 0);
        await page.screenshot({path: path.join(outDir, `${c.name}.png`), fullPage: true});
        const missed = await page.evaluate(unreachable);
        expect(missed.length === 0, `out of reach: ${missed.join('; ')}`);
        const cut = await page.evaluate(cutTexts);
        expect(cut.length === 0, `cut short: ${cut.join('; ')}`);
        await fill(page, '#txtHeight', '');
        await tapOn(page, '#imgBtnCalc');
        await boxShown(page);
        const box = await page.evaluate(() => {
            const area = document.getElementById('box').getBoundingClientRect(), view = visualViewport;
            const ok = document.getElementById('box-ok').getBoundingClientRect();
            const found = document.elementFromPoint(ok.left + ok.width / 2, ok.top + ok.height / 2);
            return {inside: area.left >= view.offsetLeft - 0.5 && area.right <= view.offsetLeft + view.width + 0.5 &&
                            area.top >= view.offsetTop - 0.5 && area.bottom <= view.offsetTop + view.height + 0.5,
                    button: found?.id, area: [area.left, area.top, area.width, area.height].map(Math.round).join(' ')};
        });
        expect(box.inside && box.button === 'box-ok', `the box: ${JSON.stringify(box)}`);
        await closeBox(page, () => tapOn(page, '#box-ok'));
        const width = c.viewport.width;
        return `${c.name} (${width} CSS px): every control and result, the card's too, within reach, none cut ` +
               'off, the box in view';
    });
}

// A module whose request is never answered: past the page's limit it says
// what it says of a missing one, and offers no button.
async function checkStalledModule(browser, origin) {
    const held = await holding(origin, {module: kHeldPaths.module}); // never released
    try {
        return await inFreshPage(browser, kPhone, held.origin + '/', async (page) => {
            const before = await page.evaluate(() => document.getElementById('status').textContent);
            await until(page, 'the stalled module given up', () => document.getElementById('Form1').classList.contains('failed'));
            const after = await page.evaluate(() => {
                const status = document.getElementById('status');
                return {text: status.textContent, failed: status.dataset.failed, at: performance.now(),
                        limit: Number(document.getElementById('Form1').dataset.loadLimit),
                        busy: document.getElementById('Form1').getAttribute('aria-busy'),
                        offered: [...document.querySelectorAll('.button')].some((b) => b.getAttribute('aria-disabled') !== 'true')};
            });
            expectEqual(before, tableFacts().loading.loading, 'the status while it loads');
            expectEqual(after.text, after.failed, 'the status once given up');
            expect(after.at >= after.limit, `given up after ${after.at} ms, before the limit of ${after.limit}`);
            expect(after.busy === null && !after.offered, `once given up: ${JSON.stringify(after)}`);
            return `a stalled module: «${after.text}» after ${(after.limit / 1000).toFixed(0)} s, no button offered`;
        }, {waitForReady: false, waitUntil: 'domcontentloaded', broken: true});
    } finally {
        await held.close();
    }
}

// The keyboard up in landscape (740 × 360, the view 55 % shorter): a tap on
// 计算 brings the date of death into view, and it stays there as the
// keyboard goes.
async function checkLandscapeKeyboard(browser, origin, outDir) {
    const landscape = {width: 740, height: 360, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
    return inFreshPage(browser, landscape, origin + '/', async (page) => {
        for (const [selector, typed] of [['#txtHeight', '175'], ['#txtWeight', '70']]) {
            await page.tap(selector);
            await page.keyboard.type(typed);
        }
        await page.setViewport({...landscape, height: Math.round(landscape.height * 0.45)}); // the keyboard
        // Scrolled just far enough to reach 计算, as a user does: its bottom at the view's.
        const [x, y] = await page.evaluate(() => {
            const button = document.getElementById('imgBtnCalc');
            window.scrollBy(0, button.getBoundingClientRect().bottom - visualViewport.offsetTop - visualViewport.height + 2);
            const area = button.getBoundingClientRect();
            return [area.left + area.width / 2 - visualViewport.offsetLeft, area.top + area.height / 2 - visualViewport.offsetTop];
        });
        await page.touchscreen.tap(x, y);
        await expectResults(page);
        const up = await page.evaluate(dateOfDeathBoxInView);
        await page.screenshot({path: path.join(outDir, 'landscape-keyboard-up.png')});
        await page.setViewport(landscape);
        const down = await page.evaluate(dateOfDeathBoxInView);
        await page.screenshot({path: path.join(outDir, 'landscape-keyboard-down.png')});
        expect(up.inside, `the date of death's box with the keyboard up: ${JSON.stringify(up)}`);
        expect(down.inside, `the date of death's box once the keyboard went: ${JSON.stringify(down)}`);
        return `landscape, the keyboard up: the date of death's box in view (${up.top}–${up.bottom} of ` +
               `${up.viewHeight} px), and once it went (${down.top}–${down.bottom} of ${down.viewHeight} px)`;
    });
}

// A double tap on 计算 with nothing entered at 360 × 740: the box opens
// off the button, so the second tap lands beside it, and the focus stays on
// its button with nothing selected.
async function checkDoubleTapBox(browser, origin) {
    const phone = {width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
    return inFreshPage(browser, phone, origin + '/', async (page) => {
        const button = await (await page.$('#imgBtnCalc')).boundingBox();
        const [x, y] = [button.x + button.width / 2, button.y + button.height / 2];
        await page.touchscreen.tap(x, y);
        await page.touchscreen.tap(x, y);
        await boxShown(page);
        await page.evaluate(settled);
        const seen = await page.evaluate(() => {
            const box = document.getElementById('box').getBoundingClientRect();
            const calc = document.getElementById('imgBtnCalc').getBoundingClientRect();
            return {covers: box.left < calc.right && box.right > calc.left && box.top < calc.bottom && box.bottom > calc.top,
                    focus: document.activeElement.id, selected: String(getSelection())};
        });
        expect(!seen.covers, 'the box covers 计算');
        expectEqual(seen.focus, 'box-ok', 'the focus after the second tap');
        expectEqual(seen.selected, '', 'the text selected by the second tap');
        await closeBox(page);
        expectEntrySelected(await page.evaluate(focusedSelection), 'txtHeight');
        return 'a double tap on 计算 at 360 × 740: the box beside the button, the focus on its 确定, nothing selected';
    });
}

// A colour the page shows, at a point of the screen, as [r, g, b]; read
// from a screenshot in a blank page of its own (the site's policy allows
// no such script).
async function colourAt(page, x, y) {
    const shot = await page.screenshot({clip: {x, y, width: 1, height: 1}, encoding: 'base64'});
    const blank = await page.browserContext().newPage();
    try {
        return await blank.evaluate(async (png) => {
            const picture = new Image();
            picture.src = `data:image/png;base64,${png}`;
            await picture.decode();
            const canvas = new OffscreenCanvas(1, 1), context = canvas.getContext('2d');
            context.drawImage(picture, 0, 0, 1, 1);
            return [...context.getImageData(0, 0, 1, 1).data.slice(0, 3)];
        }, shot);
    } finally {
        await blank.close();
    }
}

// WCAG's contrast of two colours.
function contrast(a, b) {
    const luminance = (rgb) => rgb.map((v) => v / 255).map((v) => (v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4))
        .reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
    const [light, dark] = [luminance(a), luminance(b)].sort((p, q) => q - p);
    return (light + 0.05) / (dark + 0.05);
}

// Each drawing's AVIF answered 404, at 2×: every copy of that picture falls
// back to its JPEG. Neither format there: each button shows its name on
// the panel's red, and the notice's white stands on that red too.
const kPictureNames = ['background', 'calc-red', 'calc-gold', 'reset-red', 'reset-gold'];
const kMissingPictures = [
    ...kPictureNames.map((name) => ({name: `${name}@2x.avif`, refused: `/${name}@2x\\.[0-9a-f]+\\.avif$`, jpeg: name})),
    {name: 'every picture', refused: '\\.(avif|jpg)$', jpeg: null},
];

async function checkMissingPicture(browser, siteDir, outDir, c) {
    const server = await serve(siteDir, {extra: `location ~ ${c.refused} { return 404; }`});
    const viewport = {width: 800, height: 600, deviceScaleFactor: 2};
    try {
        return await inFreshPage(browser, viewport, server.origin + '/', async (page) => {
            await until(page, 'every picture loaded or failed',
                        () => [...document.querySelectorAll('img[data-file]')].every((p) => p.complete));
            if (c.jpeg) {
                const copies = await page.evaluate((name) => [...document.querySelectorAll(`img[data-file="${name}.jpg"]`)]
                    .map((picture) => ({from: picture.currentSrc.replace(/.*\//, ''), width: picture.naturalWidth})), c.jpeg);
                expect(copies.length > 0 && copies.every((copy) => /@2x\.[0-9a-f]+\.jpg$/.test(copy.from) && copy.width > 0),
                       `${c.jpeg}: ${JSON.stringify(copies)}`);
                return `${c.name} answered 404: its ${copies.length} copies show its JPEG`;
            }
            await page.screenshot({path: path.join(outDir, 'every-picture-missing.png')});
            const buttons = await page.evaluate(() => ['imgBtnCalc', 'imgBtnReset'].map((id) => {
                const area = document.getElementById(id).getBoundingClientRect();
                const found = document.elementFromPoint(area.left + area.width / 2, area.top + area.height / 2);
                return {id, name: found?.closest('.name')?.textContent ?? null, x: area.left + 3, y: area.top + area.height / 2};
            }));
            const white = [255, 255, 255];
            for (const button of buttons) {
                expect(button.name !== null, `${button.id} shows no name`);
                const behind = await colourAt(page, button.x, button.y);
                expect(contrast(white, behind) >= 4.5, `${button.id}'s name on ${behind}`);
            }
            // Between the notice's second and third lines.
            const notice = await page.evaluate(() => {
                const line = document.getElementById('Label11').getBoundingClientRect();
                return {x: line.left + line.width / 2, y: line.bottom + 2};
            });
            const behind = await colourAt(page, notice.x, notice.y);
            expect(contrast(white, behind) >= 4.5, `the notice's white on ${behind}`);
            await fill(page, '#txtHeight', '175');
            await fill(page, '#txtWeight', '70');
            await press(page, '#imgBtnCalc');
            await expectResults(page);
            return `no picture at all: 计算 and 重置 show their names, white on red, the notice white on ${behind}; ` +
                   'it calculates';
        }, {broken: true});
    } finally {
        await server.close();
    }
}

// The fonts held (on their way) or answered 404 (lost), on small phones:
// «2015» and the results whole in the faces the page falls back to.
const kFontFailures = [
    {name: 'held', held: true},
    {name: 'answered 404', options: {extra: 'location ~ \\.woff2$ { return 404; }'}},
];

async function checkFonts(browser, siteDir, outDir, c) {
    const server = await serve(siteDir, c.options);
    const held = c.held ? await holding(server.origin, {fonts: /\.woff2$/}) : null; // never released
    try {
        const seen = [];
        for (const phone of kPhones.slice(0, 2)) {
            await inFreshPage(browser, phone.viewport, (held ?? server).origin + '/', async (page) => {
                const loaded = await page.evaluate(() => [...document.fonts].filter((f) => f.status === 'loaded')
                    .map((f) => f.family).join(' '));
                expect(!/TalvaneSong|TalvaneSans/.test(loaded), `the fonts came: ${loaded}`);
                await fill(page, '#txtHeight', '175');
                await fill(page, '#txtWeight', '70');
                await press(page, '#imgBtnCalc');
                await expectResults(page);
                const cut = await page.evaluate(cutTexts);
                expect(cut.length === 0, `${phone.name}: cut short: ${cut.join('; ')}`);
                // Lost, they leave the card to the faces the page falls back to; on their way, it waits for them.
                if (!c.held) await until(page, 'the card without the fonts', () => performance.getEntriesByName('talvane-card').length > 0);
                await page.screenshot({path: path.join(outDir, `${phone.name}-fonts-${c.name.replace(/ /g, '-')}.png`)});
                seen.push(phone.name);
            }, {waitUntil: 'domcontentloaded', broken: true});
        }
        return `the fonts ${c.name}: «2015» and the results whole at ${seen.join(' and ')}` +
               (c.held ? '' : ', the card painted');
    } finally {
        await held?.close();
        await server.close();
    }
}

// A service worker that cannot be had says so in the status; one whose
// files include one that cannot be had (a picture answered 404) still
// keeps the page, which then opens and calculates offline.
async function checkFailingWorker(browser, siteDir) {
    const refused = await serve(siteDir, {extra: 'location = /sw.js { return 404; }'});
    let said;
    try {
        said = await inFreshPage(browser, kPhone, refused.origin + '/', async (page) => {
            await until(page, 'the status saying it', () => document.getElementById('status').textContent !== '');
            const status = await page.evaluate(() => [document.getElementById('status').textContent,
                                                      document.getElementById('status').dataset.offlineFailed]);
            expectEqual(status[0], status[1], 'the status');
            return status[0];
        }, {broken: true});
    } finally {
        await refused.close();
    }
    const missing = await serve(siteDir, {extra: 'location ~ /calc-gold@2x\\.[0-9a-f]+\\.avif$ { return 404; }'});
    try {
        await inFreshPage(browser, kPhone, missing.origin + '/', async (page) => {
            await until(page, 'the page kept for use offline', () => document.documentElement.hasAttribute('data-offline'));
            await page.setOfflineMode(true);
            await missing.setDown(true);
            await page.reload();
            await ready(page);
            await calculate(page, '175', '70');
            await expectResults(page);
        }, {broken: true});
    } finally {
        await missing.close();
    }
    return `a failing service worker: «${said}»; one file of it missing: the page still opens and calculates offline`;
}

// --- The run ---------------------------------------------------------------------------------

async function main([siteDir, outDir]) {
    if (!siteDir || !outDir) {
        console.log('FAIL: usage: node e2e.mjs SITE-DIR OUT-DIR');
        return 1;
    }
    // A fresh profile each run: no cache, no service worker from before.
    const profile = path.join(path.resolve(outDir), 'profile');
    fs.rmSync(profile, {recursive: true, force: true});
    fs.mkdirSync(profile, {recursive: true});
    const server = await serve(siteDir);
    const browser = await launch(profile);
    let failures = 0;
    try {
        let page = null;
        // Past the page's limit for a module: waited for beside the others.
        const stalled = checkStalledModule(browser, server.origin).then((said) => () => said, (error) => () => {
            throw error;
        });
        const run = async (name, check) => {
            try {
                console.log(`ok ${await check()}`);
            } catch (error) {
                ++failures;
                console.log(`FAIL: ${name}: ${error.message}`);
                // The next check starts from a fresh window.
                if (page) await page.reload().then(() => ready(page)).catch(() => {});
            }
        };

        await run('the page is usable', async () => {
            page = await openPage(browser, kDesktop, server.origin + '/');
            await page.screenshot({path: path.join(outDir, 'desktop.png')});
            return 'the page is usable (html[data-ready])';
        });
        if (!page) return 1;
        await run('calculate', async () => {
            const result = await checkCalculate(page);
            await page.screenshot({path: path.join(outDir, 'desktop-calculated.png')});
            return result;
        });
        for (const c of kBoxCases) await run(`${c.kind} box ${JSON.stringify(c)}`, () => checkBox(page, c));
        await run('reset', () => checkReset(page));
        await run('held Enter', () => checkHeldEnter(page));
        await run('accessibility', () => checkAccessibility(page, outDir));
        await run('nothing stray for readers', () => checkNothingStrayForReaders(page));
        await run('a box modal to every route', () => checkBoxHoldsEveryRoute(page));
        for (const c of kDayCases) await run(`day list ${c.year}-${c.month}`, () => checkDays(page, c));
        for (const c of kLinksAndBlank) await run(`link ${c.id}`, () => checkLink(page, c));
        await run('middle click on a link', () => checkMiddleClick(browser, page));
        await run('assistive press', () => checkAssistivePress(page));
        for (const c of kDoubleClickCases)
            await run(`double click ${JSON.stringify(c)}`, () => checkDoubleClick(page, c));
        await run('right button', () => checkRightButton(page));
        await run('left click after a right press', () => checkLeftAfterRight(page));
        await run('hostile input', () => checkHostileInput(page));
        await run('Ctrl+A on a long entry', () => checkLongSelectAll(page));
        for (const c of kLongTextTable) await run(`long text: ${c.name}`, () => checkLongTextTable(page, c));
        await run('offline', () => checkOffline(page, server));
        await run('while loading', () => checkWhileLoading(browser, server.origin));
        for (const c of kHeldUseCases) await run(`used before it loaded: ${c.name}`, () => checkHeldUse(browser, server.origin, c));
        for (const c of kArrivalCases)
            await run(`the module's arrival: ${c.name}`, () => checkEntryAtArrival(browser, server.origin, c));
        for (const c of kLongTextCases) await run(`10 MB ${c.name}`, () => checkLongText(browser, server.origin, c));
        await run('back without the back/forward cache',
                  () => checkBackWithoutCache(path.join(path.resolve(outDir), 'profile-no-cache'), server.origin));
        await run('without JavaScript', () => checkNoScript(browser, server.origin, outDir));
        for (const c of kPhones) await run(c.name, () => checkPhone(browser, server.origin, outDir, c));
        for (const c of kWide) await run(c.name, () => checkWide(browser, server.origin, outDir, c));
        for (const c of kSmallPhones) {
            await run(`${c.name}: the result in view`, () => checkResultInView(browser, server.origin, outDir, c, false));
            await run(`${c.name}: the result in view, less motion`,
                      () => checkResultInView(browser, server.origin, outDir, c, true));
        }
        await run('the desktop does not scroll', () => checkDesktopDoesNotScroll(browser, server.origin));
        await run('the card', () => checkCard(browser, server.origin, outDir, siteDir));
        await run('the card at 360 px', () => checkCardOnPhone(browser, server.origin, outDir, siteDir));
        await run('the card saved', () => checkCardSave(browser, server.origin, outDir));
        await run('the card printed', () => checkCardPrint(browser, server.origin));
        for (const c of kShareCases) await run(`the card shared: ${c.share}`, () => checkCardShare(browser, server.origin, c));
        for (const c of kCopyCases) await run(`the card copied: ${c.name}`, () => checkCardCopy(browser, server.origin, c));
        for (const c of kZoomedPhones) await run(c.name, () => checkZoomed(browser, server.origin, outDir, c));
        await run('landscape, the keyboard up', () => checkLandscapeKeyboard(browser, server.origin, outDir));
        await run('a double tap on 计算 at 360 px', () => checkDoubleTapBox(browser, server.origin));
        for (const c of kMissingPictures)
            await run(`${c.name} answered 404`, () => checkMissingPicture(browser, siteDir, outDir, c));
        for (const c of kFontFailures) await run(`the fonts ${c.name}`, () => checkFonts(browser, siteDir, outDir, c));
        await run('a failing service worker', () => checkFailingWorker(browser, siteDir));
        await run('a stalled module', async () => (await stalled)());
        await run('forced colours and print', () => checkForcedColoursAndPrint(browser, server.origin));
        for (const [what, viewport] of [['1280 px', {width: 1280, height: 800}], ['390 px', kPhone]])
            await run(`axe-core at ${what}`, () => checkAxe(browser, server.origin, viewport, what));
        await run('privacy', () => checkPrivacy(page, server.origin));
        await run('headers', () => checkHeaders(siteDir, server.origin));
        await run('Lighthouse', () => checkLighthouse(browser, server.origin));
    } finally {
        await browser.close();
        await server.close();
    }
    if (failures) console.log(`FAIL: ${failures} check(s) failed`);
    return failures ? 1 : 0;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    main(process.argv.slice(2)).then((code) => { process.exitCode = code; }, (error) => {
        console.log(`FAIL: ${error.stack ?? error}`);
        process.exitCode = 1;
    });
}
