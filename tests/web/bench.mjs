// First paint of the site against a static page that shows only its
// background picture at the same place, and what the site weighs gzipped.
//   node bench.mjs SITE-DIR [RUNS]
// Figures only: nothing here fails on slowness.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {launch, serve} from './e2e.mjs';

const kSized = ['Talvane.wasm', 'Talvane.js', 'page.js', 'index.html', 'talvane.css', 'fonts/song.woff2',
                'fonts/sans.woff2'];

// The static page: the site's styles and its background, nothing else.
function staticPage(siteDir) {
    const index = fs.readFileSync(path.join(siteDir, 'index.html'), 'utf8');
    const background = index.match(/<div [^>]*id="imgMain"[^>]*>.*?<\/div>/)?.[0];
    if (!background) throw new Error('index.html has no #imgMain');
    return '<!DOCTYPE html>\n<html lang="zh-CN">\n<head>\n<meta charset="utf-8">\n' +
           '<meta name="viewport" content="width=device-width, initial-scale=1">\n<title>static</title>\n' +
           '<link rel="stylesheet" href="talvane.css">\n</head>\n<body>\n<main id="Form1" class="form">\n' +
           `${background}\n</main>\n</body>\n</html>\n`;
}

// One load in a fresh page, from the network every time.
async function load(browser, address, ready) {
    const page = await browser.newPage();
    try {
        await page.setViewport({width: 800, height: 600});
        await page.setCacheEnabled(false);
        await page.setBypassServiceWorker(true);
        await page.goto(address);
        const mark = ready ? "performance.getEntriesByName('talvane-ready').length > 0 && " : '';
        await page.waitForFunction(`${mark}performance.getEntriesByName('first-contentful-paint').length > 0`,
                                   {timeout: 30000});
        return page.evaluate(() => ({
            fcp: performance.getEntriesByName('first-contentful-paint')[0].startTime,
            ready: performance.getEntriesByName('talvane-ready')[0]?.startTime,
        }));
    } finally {
        await page.close();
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
    const server = await serve(siteDir, new Map([['/static.html', ['text/html; charset=utf-8', staticPage(siteDir)]]]));
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'talvane-bench-'));
    const browser = await launch(profile);
    const site = [], bare = [];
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

    console.log('sizes, gzip -9 (raw):');
    let total = 0, totalRaw = 0;
    for (const name of kSized) {
        const raw = fs.readFileSync(path.join(siteDir, name));
        const size = zlib.gzipSync(raw, {level: 9}).length;
        total += size;
        totalRaw += raw.length;
        console.log(`  ${name.padEnd(18)} ${String(size).padStart(9)} B  (${raw.length} B)`);
    }
    console.log(`  ${'total'.padEnd(18)} ${String(total).padStart(9)} B  (${totalRaw} B)`);
    return 0;
}

main(process.argv.slice(2)).then((code) => { process.exitCode = code; }, (error) => {
    console.error(error.stack ?? String(error));
    process.exitCode = 1;
});
