// First paint of the site against a static page that shows only its
// background picture at the same place, what the site weighs as the server
// sends it (a first visit's every byte, its service worker's included),
// how long a phone on slow 3G waits for the program, Lighthouse's four
// scores (mobile), all from nginx as the site is published; and how long a
// calculation takes to show its life card.
//   node bench.mjs SITE-DIR [RUNS]
// Figures only: nothing here fails on slowness.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import lighthouse from 'lighthouse';
import {PredefinedNetworkConditions} from 'puppeteer-core';
import {launch} from './e2e.mjs';
import {serve} from './nginx.mjs';

// What a first visit loads before the window is whole, by the build's names;
// and what comes with the first card.
const kSized = ['index.html', 'Talvane.wasm', 'Talvane.js', 'page.js', 'talvane.css', 'song.woff2', 'sans.woff2',
                'background.avif', 'background@2x.avif'];
const kWithTheCard = ['card.js'];

// A file of the site by the build's name: under assets/ with its content's hash.
function published(siteDir, name) {
    if (!name.includes('.') || name === 'index.html') return name;
    const [base, ext] = [name.slice(0, name.lastIndexOf('.')), name.slice(name.lastIndexOf('.') + 1)];
    const found = fs.readdirSync(path.join(siteDir, 'assets'))
        .find((file) => file.startsWith(`${base}.`) && file.endsWith(`.${ext}`) && file.split('.').length === 3);
    if (!found) throw new Error(`no published ${name}`);
    return `assets/${found}`;
}

// The static page: the site's styles and its background, nothing else.
function staticPage(siteDir) {
    const index = fs.readFileSync(path.join(siteDir, 'index.html'), 'utf8');
    const background = index.match(/<div [^>]*id="imgMain"[^>]*>.*?<\/div>/)?.[0];
    const styles = index.match(/<link rel="stylesheet" href="([^"]*)">/)?.[1];
    if (!background || !styles) throw new Error('index.html has no #imgMain or no styles');
    return '<!DOCTYPE html>\n<html lang="zh-CN">\n<head>\n<meta charset="utf-8">\n' +
           '<meta name="viewport" content="width=device-width, initial-scale=1">\n<title>static</title>\n' +
           `<link rel="stylesheet" href="${styles}">\n</head>\n<body>\n<main id="Form1" class="form">\n` +
           `${background}\n</main>\n</body>\n</html>\n`;
}

// Lighthouse's mobile audit (its default: a mid-range phone on slow 4G).
async function audit(browser, address) {
    const port = new URL(browser.wsEndpoint()).port;
    const {lhr} = await lighthouse(address, {port, output: 'json', logLevel: 'error'});
    const score = (id) => Math.round(lhr.categories[id].score * 100);
    const metric = (id) => (lhr.audits[id].displayValue ?? 'no figure').replace(/\s/g, ' ');
    return `${String(score('performance')).padStart(3)} ${String(score('accessibility')).padStart(3)} ` +
           `${String(score('best-practices')).padStart(3)} ${String(score('seo')).padStart(3)}    ` +
           ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'cumulative-layout-shift']
               .map(metric).join(' / ');
}

// One load in a fresh page, from the network every time.
async function load(browser, address, ready) {
    const page = await browser.newPage();
    page.setDefaultTimeout(0);
    try {
        await page.setViewport({width: 800, height: 600});
        await page.setCacheEnabled(false);
        await page.setBypassServiceWorker(true);
        await page.goto(address);
        const mark = ready ? "performance.getEntriesByName('talvane-ready').length > 0 && " : '';
        await page.waitForFunction(`${mark}performance.getEntriesByName('first-contentful-paint').length > 0`);
        return page.evaluate(() => ({
            fcp: performance.getEntriesByName('first-contentful-paint')[0].startTime,
            ready: performance.getEntriesByName('talvane-ready')[0]?.startTime,
        }));
    } finally {
        await page.close();
    }
}

// In the page: a press of 计算 (as assistive technology makes one: the
// whole request) until its card is painted and shown, in ms.
function cardAfterPress() {
    return new Promise((resolve) => {
        const start = performance.now();
        const observer = new PerformanceObserver((list) => {
            const [shown] = list.getEntriesByName('talvane-card');
            if (!shown) return;
            observer.disconnect();
            resolve(shown.startTime - start);
        });
        observer.observe({type: 'mark'});
        document.getElementById('imgBtnCalc').click();
    });
}

// The first card (its script fetched with it), then runs more, in one page,
// once the page has had the browser's idle time after its load, as it has
// by the time a user has typed: pressed before, headless chromium (which
// draws no frame meanwhile) holds the first card's PNG back by about half
// a second, until its own time for idle work.
async function cards(browser, address, runs) {
    const page = await browser.newPage();
    page.setDefaultTimeout(0);
    try {
        await page.setViewport({width: 800, height: 600});
        await page.goto(address);
        await page.waitForFunction(() => document.documentElement.hasAttribute('data-ready'));
        await page.evaluate(() => new Promise((resolve) => requestIdleCallback(resolve)));
        await page.type('#txtHeight', '175');
        await page.type('#txtWeight', '70');
        const first = await page.evaluate(cardAfterPress);
        const next = [];
        for (let i = 0; i < runs; ++i) next.push(await page.evaluate(cardAfterPress));
        return {first, next};
    } finally {
        await page.close();
    }
}

// A first visit: a fresh profile, the HTTP cache on, the service worker let
// in; every answer the server sends until the page is usable and kept for
// use offline, the worker's own requests included.
const kVisitors = [
    {name: 'a desktop, 800 × 600', viewport: {width: 800, height: 600}},
    {name: 'a phone, 390 × 844 at 3×', viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true}},
];

async function firstVisit(browser, server, viewport) {
    const context = await browser.createBrowserContext();
    try {
        const before = server.sent.length;
        const page = await context.newPage();
        page.setDefaultTimeout(0);
        await page.setViewport(viewport);
        await page.goto(`${server.origin}/`);
        await page.waitForFunction(() => document.documentElement.hasAttribute('data-offline'));
        return server.sent.slice(before);
    } finally {
        await context.close();
    }
}

// A phone on slow 3G, its processor six times slower: when the program is there.
async function slowPhone(browser, server) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        page.setDefaultTimeout(0);
        await page.setViewport(kVisitors[1].viewport);
        await page.emulateNetworkConditions(PredefinedNetworkConditions['Slow 3G']);
        await page.emulateCPUThrottling(6);
        await page.goto(`${server.origin}/`);
        await page.waitForFunction(() => document.documentElement.hasAttribute('data-ready') ||
                                         document.querySelector('.failed'), {polling: 100});
        return page.evaluate(() => ({ready: performance.getEntriesByName('talvane-ready')[0]?.startTime,
                                     limit: Number(document.getElementById('Form1').dataset.loadLimit)}));
    } finally {
        await context.close();
    }
}

function summary(values, digits, unit = '') {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    const median = sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    const f = (x) => x.toFixed(digits) + unit;
    return `${f(median).padStart(10)}   (${f(sorted[0])} – ${f(sorted[sorted.length - 1])})`;
}

async function main([siteDir, runsText = '15']) {
    const runs = Number(runsText);
    if (!siteDir || !(Number.isInteger(runs) && runs > 0)) {
        console.error('usage: node bench.mjs SITE-DIR [RUNS]');
        return 2;
    }
    // The site with the static page beside it, as the server gives both.
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'talvane-bench-'));
    fs.chmodSync(profile, 0o755);
    const served = path.join(profile, 'site');
    fs.cpSync(siteDir, served, {recursive: true});
    fs.writeFileSync(path.join(served, 'static.html'), staticPage(siteDir));
    const server = await serve(served);
    const browser = await launch(path.join(profile, 'browser'));
    const site = [], bare = [], audits = [], visits = [], slow = [];
    let card = null;
    try {
        const loadSite = () => load(browser, `${server.origin}/`, true);
        const loadStatic = () => load(browser, `${server.origin}/static.html`, false);
        await loadSite(); // the browser's first page pays for its own start: not counted
        await loadStatic();
        // Alternately, each first in turn, so that neither profits from the order.
        for (let i = 0; i < runs; ++i) {
            if (i % 2) {
                bare.push(await loadStatic());
                site.push(await loadSite());
            } else {
                site.push(await loadSite());
                bare.push(await loadStatic());
            }
        }
        for (let i = 0; i < 3; ++i) audits.push(await audit(browser, `${server.origin}/`));
        card = await cards(browser, `${server.origin}/`, runs);
        for (const visitor of kVisitors) visits.push(await firstVisit(browser, server, visitor.viewport));
        for (let i = 0; i < 2; ++i) slow.push(await slowPhone(browser, server));
    } finally {
        await browser.close();
        await server.close();
        fs.rmSync(profile, {recursive: true, force: true});
    }

    console.log(`first contentful paint, ${runs} loads each, fresh pages, cache disabled, ` +
                'service worker bypassed: median (fastest – slowest)');
    console.log(`  FCP site                    ${summary(site.map((r) => r.fcp), 1, ' ms')}`);
    console.log(`  FCP static                  ${summary(bare.map((r) => r.fcp), 1, ' ms')}`);
    console.log(`  FCP site / static, per pair ${summary(site.map((r, i) => r.fcp / bare[i].fcp), 2)}`);
    console.log(`  ready − FCP, site           ${summary(site.map((r) => r.ready - r.fcp), 1, ' ms')}`);

    console.log('Lighthouse, mobile, 3 audits: performance, accessibility, best practices, SEO; ' +
                'FCP / LCP / TBT / CLS');
    for (const line of audits) console.log(`  ${line}`);

    console.log(`the life card, from a press of 计算 to the card painted and shown (${runs} more in the same page):`);
    console.log(`  the first card, its script fetched ${card.first.toFixed(1).padStart(7)} ms`);
    console.log(`  each card after it           ${summary(card.next, 1, ' ms')}`);

    console.log('sizes as sent: brotli where the server has a .br copy (raw):');
    const sizes = (names) => {
        let total = 0, totalRaw = 0;
        for (const name of names) {
            const file = path.join(siteDir, published(siteDir, name));
            const raw = fs.readFileSync(file);
            const size = fs.existsSync(`${file}.br`) ? fs.statSync(`${file}.br`).size : raw.length;
            total += size;
            totalRaw += raw.length;
            console.log(`  ${name.padEnd(18)} ${String(size).padStart(9)} B  (${raw.length} B)`);
        }
        return [total, totalRaw];
    };
    const [total, totalRaw] = sizes(kSized);
    console.log(`  ${'total'.padEnd(18)} ${String(total).padStart(9)} B  (${totalRaw} B)`);
    console.log('  with the first card:');
    sizes(kWithTheCard);

    console.log('a first visit, the service worker\'s requests included: the bodies as sent, by file');
    kVisitors.forEach((visitor, i) => {
        const byFile = new Map();
        for (const answer of visits[i]) {
            const name = answer.path.replace(/^\/assets\//, '').replace(/\.[0-9a-f]{8}(\.[^./]+)$/, '$1');
            byFile.set(name, (byFile.get(name) ?? 0) + answer.bytes);
        }
        const sum = [...byFile.values()].reduce((a, b) => a + b, 0);
        console.log(`  ${visitor.name}: ${sum} B in ${visits[i].length} answers`);
        console.log(`    ${[...byFile].map(([name, bytes]) => `${name} ${bytes}`).join(', ')}`);
    });
    console.log('a phone on slow 3G (50 KB/s, 2 s round trips), its processor 6× slower: the program there after');
    console.log(`  ${slow.map((r) => (r.ready === undefined ? 'never' : `${(r.ready / 1000).toFixed(1)} s`)).join(', ')} ` +
                `(the page gives up at ${(slow[0].limit / 1000).toFixed(0)} s)`);
    return 0;
}

main(process.argv.slice(2)).then((code) => { process.exitCode = code; }, (error) => {
    console.error(error.stack ?? String(error));
    process.exitCode = 1;
});
