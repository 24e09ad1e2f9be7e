// The cases every browser engine must pass, run in one of them: Debian's
// chromium, Firefox ESR or WebKitGTK (engines.mjs), against the site served
// by e2e.mjs's server. Calculate, every box in order, reset, the day list,
// the links, the whole flow by keyboard, and the folded page at 390 px.
//   node cross-engine.mjs ENGINE SITE-DIR OUT-DIR
// Prints "ok …" per check and "FAIL: …" for each that fails (exit 1); a
// console error or uncaught exception in the page fails the run.
import fs from 'node:fs';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import {serve} from './e2e.mjs';
import {engineNames, launchEngine} from './engines.mjs';

const kBmi17570 = '您的BMI值:22.86,体质:正常范围';
const kDoubleClickTime = 600; // ms between two presses of one button: more than any engine's

// --- What a user does ------------------------------------------------------------------------

async function until(page, what, condition, timeout = 5000, ...args) {
    try {
        return await page.waitFor(condition, timeout, ...args);
    } catch (error) {
        if (error.name !== 'TimeoutError') throw error;
        throw new Error(`${what}: not within ${timeout / 1000} s`);
    }
}

const quiet = (ms) => new Promise((resolve) => setTimeout(resolve, Math.max(0, ms)));

// Two clicks on one thing closer than the double-click time are a double click.
const lastClick = new WeakMap();
async function click(page, selector) {
    const last = lastClick.get(page);
    if (last?.selector === selector) await quiet(last.time + kDoubleClickTime - Date.now());
    await page.click(selector);
    lastClick.set(page, {selector, time: Date.now()});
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

function expectEqual(actual, expected, what) {
    if (actual !== expected)
        throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

function expectMatch(actual, pattern, what) {
    if (!pattern.test(actual)) throw new Error(`${what}: ${JSON.stringify(actual)} does not match ${pattern}`);
}

function expect(condition, what) {
    if (!condition) throw new Error(what);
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

// Each request waits in its box; the entry is focused and selected once it is closed.
const kBoxCases = [
    {height: '', weight: '70', kind: 'warning', text: '无效的数值', entry: 'txtHeight'},
    {height: 'abc', weight: '70', kind: 'warning', text: '无效的数值', entry: 'txtHeight'},
    {height: '0', weight: '70', kind: 'warning', text: '身高不在正常范围内', entry: 'txtHeight'},
    {height: '175', weight: '', kind: 'warning', text: '无效的体重数值', entry: 'txtWeight'},
    {height: '1e-160', weight: '250', kind: 'error', text: 'Floating point overflow.', entry: null},
];

async function checkBox(page, c) {
    await reset(page);
    await fill(page, 'txtHeight', c.height);
    await fill(page, 'txtWeight', c.weight);
    await page.evaluate(() => document.getElementById('cmbYear').focus());
    await click(page, '#imgBtnCalc');
    await until(page, 'a box', () => document.getElementById('box').open);
    const shown = await page.evaluate(() => {
        const byId = (id) => document.getElementById(id);
        return {kind: byId('box').className, title: byId('box-title').textContent,
                text: byId('box-text').textContent, button: byId('box-ok').textContent,
                modal: byId('box').matches(':modal')};
    });
    expectEqual(shown.kind, c.kind, 'box class');
    expect(shown.modal, 'the box is not modal');
    expectEqual(shown.title, 'Talvane', 'box title');
    expectEqual(shown.text, c.text, 'box text');
    expectEqual(shown.button, '确定', 'box button');
    expectEqual(await picture(page, 'imgBtnCalc'), 'calc-gold.jpg', 'button while the box is open');
    await click(page, '#box-ok');
    await until(page, 'the box closed and its request ended', () =>
        !document.getElementById('box').open &&
        document.querySelector('#imgBtnCalc img:not([hidden])').dataset.file === 'calc-red.jpg');
    if (c.entry) {
        const after = await page.evaluate(() => {
            const input = document.activeElement;
            return {id: input.id, start: input.selectionStart, end: input.selectionEnd, length: input.value.length};
        });
        expectEqual(after.id, c.entry, 'focus after the box');
        expect(after.start === 0 && after.end === after.length,
               `selection ${after.start}–${after.end} of ${after.length} characters after the box`);
    }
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

const kDayCases = [
    {year: '2016', month: '02', days: 29},
    {year: '2015', month: '02', days: 28},
    {year: '2000', month: '12', days: 31},
];

async function checkDays(page, c) {
    await choose(page, 'cmbYear', c.year);
    await choose(page, 'cmbMonth', c.month);
    expectEqual(await page.evaluate(() => document.getElementById('cmbDay').options.length), c.days,
                `days of ${c.year}-${c.month}`);
    return `day list: ${c.year}-${c.month} has ${c.days} days`;
}

const kLinks = [
    {id: 'lblHomePage', address: 'http://talvane.example.org/'},
    {id: 'lblAd1', address: 'http://talvane.example.org/15/280.html'},
    {id: 'lblAd2', address: 'http://talvane.example.org/15/281.html'},
];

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
    expectEqual(JSON.stringify(opened), JSON.stringify(['http://talvane.example.org/15/280.html']), 'opened');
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
        await until(page, 'the page usable', () => document.documentElement.hasAttribute('data-ready'), 20000);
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

// --- The run ---------------------------------------------------------------------------------

async function main([engineName, siteDir, outDir]) {
    if (!engineNames.includes(engineName) || !siteDir || !outDir) {
        console.log(`FAIL: usage: node cross-engine.mjs ${engineNames.join('|')} SITE-DIR OUT-DIR`);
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
                    await until(page, 'the page usable again', () => document.documentElement.hasAttribute('data-ready'),
                                20000).catch(() => {});
                }
            }
        };
        await run('the page is usable', async () => {
            page = await engine.newPage({width: 800, height: 600});
            await page.goto(server.origin + '/');
            await until(page, 'the page usable', () => document.documentElement.hasAttribute('data-ready'), 20000);
            return 'the page is usable';
        });
        if (!page) return 1;
        await run('calculate', () => checkCalculate(page));
        for (const c of kBoxCases) await run(`${c.kind} box ${JSON.stringify(c)}`, () => checkBox(page, c));
        await run('reset', () => checkReset(page));
        for (const c of kDayCases) await run(`day list ${c.year}-${c.month}`, () => checkDays(page, c));
        for (const c of kLinks) await run(`link ${c.id}`, () => checkLink(page, c));
        await run('keyboard', () => checkKeyboard(page, outDir, engineName));
        await run('phone', () => checkPhone(engine, server.origin, outDir));
        await run('a clean console', async () => {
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
