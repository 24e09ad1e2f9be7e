// The page used before its script and its module arrive, in chromium with
// a phone's touch: the test holds their answers (held.mjs) while the user
// picks, types, taps, pastes or commits text as an input method does, and
// releases them on its word. What the page shows then, once loaded, equals
// a fully loaded page's after the same actions; the entry being typed in
// keeps its selection, caret and composition; a long text never reaches an
// input whole. And back from another page with no back/forward cache, the
// form is as it was. Each check returns what it saw; e2e.mjs runs them.
import {performance} from 'node:perf_hooks';
import {expect, expectEqual, expectMatch, until, wholeText} from './common.mjs';
import {launchChromium} from './engines.mjs';
import {holding} from './held.mjs';

const kPhone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

const scripted = (page) => until(page, 'the page\'s script', () => document.querySelector('main.scripted') !== null);
const ready = (page) => until(page, 'the program', () => document.documentElement.hasAttribute('data-ready'));
const results = (page) => until(page, 'the results', () => document.getElementById('lblDieDate').textContent !== '');

// A page of its own whose script and module the test holds; the user's
// steps run in the phases they name, each released in turn.
async function heldPage(browser, origin, run) {
    const held = await holding(origin);
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.setViewport(kPhone);
        const errors = [];
        page.on('pageerror', (error) => errors.push(String(error)));
        const loaded = page.goto(held.origin + '/', {waitUntil: 'load', timeout: 0});
        await held.asked('script');
        await page.waitForSelector('#imgBtnCalc');
        const phases = {
            async script() {
                held.release('script');
                await scripted(page);
                await held.asked('module');
            },
            async module() {
                held.release('module');
                await ready(page);
            },
        };
        const seen = await run(page, phases, context);
        await loaded;
        expect(errors.length === 0, `errors: ${errors.join('; ')}`);
        return seen;
    } finally {
        await context.close();
        await held.close();
    }
}

// --- What the user does, in a phase ------------------------------------------------------

const kFormIds = ['cmbYear', 'cmbMonth', 'cmbDay', 'cmbSex', 'cmbMind', 'cmbSmoke', 'txtHeight', 'txtWeight'];
const kResultIds = ['lblBmiMsg', 'lblDieDate'];
const kAllIds = [...kFormIds, ...kResultIds, 'lblTimeLeft'];

/** @param {import('puppeteer-core').Page} page */
async function act(page, step) {
    if (step.pick) {
        expectEqual((await page.select(`#${step.pick}`, step.item)).join(), step.item, `${step.pick}'s item`);
    } else if (step.type) {
        await page.tap(`#${step.type}`);
        await page.keyboard.type(step.text);
    } else if (step.tap) {
        await page.tap(`#${step.tap}`);
    }
}

const shown = (page) => page.evaluate((ids, resultIds) => ({
    form: ids.map((id) => document.getElementById(id).value).join(' '),
    results: resultIds.map((id) => document.getElementById(id).textContent).join(' '),
    focus: document.activeElement?.id ?? '',
}), kFormIds, kResultIds);

const kIssueSteps = [{pick: 'cmbYear', item: '1990'}, {pick: 'cmbMonth', item: '02'}, {pick: 'cmbDay', item: '28'},
                     {pick: 'cmbSex', item: '女'}, {pick: 'cmbMind', item: '悲观'}, {pick: 'cmbSmoke', item: '吸烟'},
                     {type: 'txtHeight', text: '175'}, {type: 'txtWeight', text: '70'}];
const kTap = {tap: 'imgBtnCalc'};

// Each: the steps before the script, those before the module (after the
// script), and what the page shows once both are there.
export const kHeldUseCases = [
    {name: 'all before the script, the tap before the module', beforeScript: kIssueSteps, beforeModule: [kTap],
     results: '您的BMI值:22.86,体质:正常范围 2073年02月07日 享年83岁'},
    {name: 'all before the module', beforeScript: [], beforeModule: [...kIssueSteps, kTap],
     results: '您的BMI值:22.86,体质:正常范围 2073年02月07日 享年83岁'},
    {name: 'picks before the script, typing and the tap before the module', beforeScript: kIssueSteps.slice(0, 6),
     beforeModule: [...kIssueSteps.slice(6), kTap], results: '您的BMI值:22.86,体质:正常范围 2073年02月07日 享年83岁'},
    // The 31st, then April: the 1st, as when the month is picked after it once the page is there.
    {name: 'a day the month then lacks (31, then April)',
     beforeScript: [{pick: 'cmbYear', item: '1990'}, {pick: 'cmbMonth', item: '03'}, {pick: 'cmbDay', item: '31'},
                    {pick: 'cmbMonth', item: '04'}],
     beforeModule: [{type: 'txtHeight', text: '175'}, {type: 'txtWeight', text: '70'}, kTap],
     form: '1990 04 01 男 乐观 不吸烟 175 70'},
    // Typed after a tap on 重置: the press is not taken, the user went on; a
    // loaded page would have reset first.
    {name: 'typed after a tap on 重置', beforeScript: [], loaded: false,
     beforeModule: [kIssueSteps[0], {tap: 'imgBtnReset'}, {type: 'txtHeight', text: '175'}],
     form: /^1990 \d\d \d\d 男 乐观 不吸烟 175 $/, results: ' '},
];

export async function checkHeldUse(browser, origin, c) {
    const held = await heldPage(browser, origin, async (page, phases) => {
        for (const step of c.beforeScript) await act(page, step);
        await phases.script();
        for (const step of c.beforeModule) await act(page, step);
        await phases.module();
        if (c.results?.trim()) await results(page);
        return shown(page);
    });
    if (c.loaded !== false) {
        const context = await browser.createBrowserContext();
        try {
            const page = await context.newPage();
            await page.setViewport(kPhone);
            await page.goto(origin + '/');
            await ready(page);
            for (const step of [...c.beforeScript, ...c.beforeModule]) await act(page, step);
            if (c.results?.trim()) await results(page);
            expectEqual(JSON.stringify(held), JSON.stringify(await shown(page)), 'held, then loaded; and loaded first');
        } finally {
            await context.close();
        }
    }
    if (c.results) expectEqual(held.results, c.results, 'the results');
    if (c.form instanceof RegExp) expectMatch(held.form, c.form, 'the lists and entries');
    else if (c.form) expectEqual(held.form, c.form, 'the lists and entries');
    return `used before it loaded: ${c.name}: «${held.form}» «${held.results}»` +
           (c.loaded === false ? '' : ', as a loaded page\'s');
}

// --- The entry being typed in as the module arrives ---------------------------------------

const entryState = (page) => page.$eval('#txtHeight', (input) =>
    `«${input.value}» ${input.selectionStart}–${input.selectionEnd}${document.activeElement === input ? '' : ' unfocused'}`);

// Each: what the user does before the module, and after it; the input then.
export const kArrivalCases = [
    {name: '«180» selected whole, then 175 typed',
     before: async (page) => {
         await page.keyboard.type('180');
         await page.$eval('#txtHeight', (input) => input.select());
     },
     after: (page) => page.keyboard.type('175'), then: '«175» 3–3'},
    {name: 'the caret after «17» in «1705», then x typed',
     before: async (page) => {
         await page.keyboard.type('1705');
         await page.$eval('#txtHeight', (input) => input.setSelectionRange(2, 2));
     },
     after: (page) => page.keyboard.type('x'), then: '«17x05» 3–3'},
    {name: 'a composition «17», then committed as «175»',
     before: (page, cdp) => cdp.send('Input.imeSetComposition', {text: '17', selectionStart: 2, selectionEnd: 2}),
     after: async (page, cdp) => {
         await cdp.send('Input.imeSetComposition', {text: '175', selectionStart: 3, selectionEnd: 3});
         await cdp.send('Input.insertText', {text: '175'});
     },
     then: '«175» 3–3'},
];

export async function checkEntryAtArrival(browser, origin, c) {
    return heldPage(browser, origin, async (page, phases) => {
        await phases.script();
        const cdp = await page.createCDPSession();
        await page.tap('#txtHeight');
        await c.before(page, cdp);
        const before = await entryState(page);
        await phases.module();
        const arrived = await entryState(page);
        expectEqual(arrived, before, 'the entry as the module arrived');
        await c.after(page, cdp);
        expectEqual(await entryState(page), c.then, 'the entry after');
        return `the module's arrival: ${c.name}: ${before} stays, then ${c.then}`;
    });
}

// --- Long text, pasted or committed, in each phase ----------------------------------------

const kTenMillion = 1e7;
const shownLength = (page) => page.$eval('#txtHeight', (input) => input.value.length);

// An input method's commit of 10 MB (an on-screen keyboard's clipboard
// suggestion: input events, no paste), or a real paste of it from the
// clipboard (Ctrl+V), made in a phase: what the input holds then, and once
// the program is there what the entry holds whole: before the script, as
// much as the program's long-entry rule lets an input hold (the page's
// data-long-entry). How long the commit and the key after it took is
// reported, not checked.
export const kLongTextCases = [
    {name: 'committed before the script', phase: 'beforeScript', how: 'commit'},
    {name: 'pasted before the script', phase: 'beforeScript', how: 'paste'},
    {name: 'committed before the module', phase: 'beforeModule', how: 'commit'},
    {name: 'committed once loaded', phase: 'loaded', how: 'commit'},
];

export async function checkLongText(browser, origin, c) {
    return heldPage(browser, origin, async (page, phases, context) => {
        const cdp = await page.createCDPSession();
        if (c.how === 'paste') {
            await context.overridePermissions(new URL(page.url()).origin, ['clipboard-read', 'clipboard-sanitized-write']);
            await page.evaluate((length) => navigator.clipboard.writeText('7'.repeat(length)), kTenMillion);
        }
        if (c.phase !== 'beforeScript') await phases.script();
        if (c.phase === 'loaded') await phases.module();
        await page.tap('#txtHeight');
        const start = performance.now();
        if (c.how === 'paste') await page.keyboard.press('KeyV', {commands: ['paste']});
        else await cdp.send('Input.insertText', {text: '7'.repeat(kTenMillion)});
        const took = Math.round(performance.now() - start);
        const keyStart = performance.now();
        await page.keyboard.press('ArrowLeft');
        const keyTook = Math.round(performance.now() - keyStart);
        const inInput = await shownLength(page);
        const [long, around] = await page.$eval('main', (form) => [form.dataset.longEntry, form.dataset.shownAround]);
        const early = c.phase === 'beforeScript', kept = early ? Number(long) : kTenMillion;
        expect(inInput <= (early ? kept : 2 * Number(around) + 2), `the input holds ${inInput} characters`);
        if (c.phase === 'beforeScript') await phases.script();
        if (c.phase !== 'loaded') await phases.module();
        const whole = await page.evaluate(wholeText, 'txtHeight', true);
        expectEqual(whole, kept, 'the entry\'s whole text once loaded');
        return `10 MB ${c.name}: the input held ${inInput} characters (${took} ms, the key after ${keyTook} ms), ` +
               `the entry ${whole} once loaded`;
    });
}

// --- Back without the back/forward cache --------------------------------------------------

// Away to another page of the site and back, in a chromium that keeps no
// page in its back/forward cache: the picks, the entries (a change after
// the calculation too) and the results as they were, and nothing kept
// after the page is back.
export async function checkBackWithoutCache(profileDir, origin) {
    const browser = await launchChromium(profileDir, 'zh-CN', ['--disable-back-forward-cache']);
    try {
        const page = await browser.newPage();
        await page.setViewport(kPhone);
        await page.goto(origin + '/');
        await ready(page);
        for (const step of [...kIssueSteps, kTap]) await act(page, step);
        await results(page);
        await act(page, {type: 'txtWeight', text: '5'});
        const form = (ids) => ids.map((id) => document.getElementById(id).value ?? document.getElementById(id).textContent)
            .join(' ');
        const before = await page.evaluate(form, kAllIds);
        await page.goto(origin + '/licenses/Talvane.txt');
        await page.goBack();
        await ready(page);
        const back = await page.evaluate((ids) => ({
            persisted: performance.getEntriesByType('navigation')[0].type,
            shown: ids.map((id) => document.getElementById(id).value ?? document.getElementById(id).textContent).join(' '),
            dieDate: document.getElementById('lblDieDate').textContent, kept: history.state}), kAllIds);
        expectEqual(back.persisted, 'back_forward', 'how the page came back');
        expectEqual(back.shown, before, 'the form after coming back');
        expectEqual(back.dieDate, '2073年02月07日 享年83岁', 'the date of death after coming back');
        expectEqual(back.kept, null, 'what the page keeps once back');
        return `back without the back/forward cache: «${back.dieDate}», the picks and entries as they were`;
    } finally {
        await browser.close();
    }
}
