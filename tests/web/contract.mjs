// The page and the module agree on what each calls of the other: every
// method of the page object (globalThis.talvanePage in page.js) the module's
// EM_JS calls name, and every function of the module (its _Talvane…
// exports, WebFront.cpp's EMSCRIPTEN_KEEPALIVE) the page calls, exist on
// the other side; and neither side offers what nobody calls.
//   node contract.mjs SITE-DIR
// Prints "ok …" or "FAIL: …" (exit 1).
import fs from 'node:fs';
import path from 'node:path';

const [siteDir] = process.argv.slice(2);
const assets = path.join(siteDir, 'assets');
const read = (prefix) => {
    const file = fs.readdirSync(assets).find((f) => f.startsWith(prefix) && f.endsWith('.js'));
    if (!file) throw new Error(`no ${prefix}*.js in ${assets}`);
    return fs.readFileSync(path.join(assets, file), 'utf8');
};
const page = read('page.'), module = read('Talvane.');

const names = (text, pattern) => new Set([...text.matchAll(pattern)].map((m) => m[1]));
const pageObject = page.slice(page.indexOf('globalThis.talvanePage = {'), page.indexOf('\n    };', page.indexOf('globalThis.talvanePage = {')));
const offeredByPage = names(pageObject, /^ {8}(\w+)\(/gm);
const calledByModule = names(module, /talvanePage\.(\w+)\(/g);
const offeredByModule = names(module, /Module\["(_Talvane\w+)"\]/g);
const calledByPage = names(page, /program(?:\?\.|\.|\[)(_Talvane\w+)/g);
// The page calls some through a table of names: each of those counts too.
for (const m of page.matchAll(/'(_Talvane\w+)'/g)) calledByPage.add(m[1]);

const failures = [];
const compare = (what, offered, called) => {
    const missing = [...called].filter((n) => !offered.has(n));
    const unused = [...offered].filter((n) => !called.has(n));
    if (missing.length) failures.push(`${what}: called but not offered: ${missing.join(', ')}`);
    if (unused.length) failures.push(`${what}: offered but never called: ${unused.join(', ')}`);
    return `${what}: ${offered.size} offered, each called`;
};
const lines = [compare('the page object', offeredByPage, calledByModule),
               compare('the module\'s functions', offeredByModule, calledByPage)];
if (offeredByPage.size === 0 || offeredByModule.size === 0) failures.push('nothing found: the patterns no longer match');
if (failures.length) {
    for (const failure of failures) console.log(`FAIL: ${failure}`);
    process.exitCode = 1;
} else {
    for (const line of lines) console.log(`ok ${line}`);
}
