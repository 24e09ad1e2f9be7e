// The boundary's checks catch a name changed on one side only: in a copy of
// web/'s boundary (WebFront.cpp, WebEntry.cpp, WebCard.cpp, WebFront.d.ts,
// tsconfig.json, the page's script), each case renames one name in one file, and the check of that
// side (contract.mjs for the program, tsc for the page) must fail, naming
// it; the copy unchanged must pass both.
//   node boundary-renames.mjs
// Prints "ok …" per case, "FAIL: …" for each that fails (exit 1).
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const web = path.join(here, '..', '..', 'web');
const kCopied = ['WebFront.cpp', 'WebEntry.cpp', 'WebCard.cpp', 'WebFront.d.ts', 'tsconfig.json', 'page.js', 'page'];

const checks = {
    program: (dir) => spawnSync(process.execPath, [path.join(here, 'contract.mjs'), '--source', dir], {encoding: 'utf8'}),
    page: (dir) => spawnSync(process.execPath, [path.join(here, 'node_modules', 'typescript', 'bin', 'tsc'),
                                               '-p', path.join(dir, 'web'), '--checkJs', '--noEmit'], {encoding: 'utf8'}),
};

// Each: the file, what is renamed in it, to what, and the name the check must say.
const kCases = [
    {what: 'an export renamed in the program', file: 'WebFront.cpp', side: 'program',
     from: 'EMSCRIPTEN_KEEPALIVE void TalvanePress(', to: 'EMSCRIPTEN_KEEPALIVE void TalvanePush(', says: '_TalvanePush'},
    {what: 'an export\'s type changed in the program', file: 'WebFront.cpp', side: 'program',
     from: 'EMSCRIPTEN_KEEPALIVE int TalvaneKeyUp(', to: 'EMSCRIPTEN_KEEPALIVE void TalvaneKeyUp(', says: '_TalvaneKeyUp'},
    {what: 'a page function renamed where the program calls it', file: 'WebFront.cpp', side: 'program',
     from: 'talvanePage.announce(', to: 'talvanePage.announced(', says: 'announced'},
    {what: 'an argument of the wrong type from the program', file: 'WebFront.cpp', side: 'program',
     from: 'setOffered(UTF8ToString(id), !!offered)', to: 'setOffered(UTF8ToString(id), offered)', says: 'boolean'},
    {what: 'a page function renamed where the entries call it', file: 'WebEntry.cpp', side: 'program',
     from: 'talvanePage.selectInInput(', to: 'talvanePage.selectInEntry(', says: 'selectInEntry'},
    {what: 'an entry\'s export renamed in the program', file: 'WebFront.cpp', side: 'program',
     from: 'EMSCRIPTEN_KEEPALIVE int TalvaneEntryKey(', to: 'EMSCRIPTEN_KEEPALIVE int TalvaneEntryKeys(',
     says: '_TalvaneEntryKeys'},
    {what: 'an entry\'s export renamed where the page calls it', file: 'page/entry.js', side: 'page',
     from: 'to._TalvaneEntryInsert(', to: 'to._TalvaneEntryInserted(', says: '_TalvaneEntryInserted'},
    {what: 'an export renamed where the page calls it', file: 'page/input.js', side: 'page',
     from: 'program._TalvanePress(', to: 'program._TalvanePush(', says: '_TalvanePush'},
    {what: 'a page function renamed where the page offers it', file: 'page/bridge.js', side: 'page',
     from: '    announce(text) {', to: '    announced(text) {', says: 'announced'},
];

function copyOfWeb() {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'talvane-boundary-'));
    fs.mkdirSync(path.join(dir, 'web'));
    for (const name of kCopied) fs.cpSync(path.join(web, name), path.join(dir, 'web', name), {recursive: true});
    return dir;
}

function run(c) {
    const dir = copyOfWeb();
    try {
        if (c) {
            const file = path.join(dir, 'web', c.file);
            const text = fs.readFileSync(file, 'utf8');
            if (text.split(c.from).length !== 2) throw new Error(`${c.file} holds «${c.from}» not once: the case is stale`);
            fs.writeFileSync(file, text.replace(c.from, c.to));
        }
        return Object.fromEntries(Object.entries(checks).filter(([side]) => !c || side === c.side)
            .map(([side, check]) => [side, check(dir)]));
    } finally {
        fs.rmSync(dir, {recursive: true, force: true});
    }
}

let failures = 0;
const report = (name, test) => {
    try {
        console.log(`ok ${test()}`);
    } catch (error) {
        ++failures;
        console.log(`FAIL: ${name}: ${error.message}`);
    }
};
report('the copy unchanged', () => {
    for (const [side, result] of Object.entries(run(null)))
        if (result.status !== 0) throw new Error(`the ${side}'s check fails: ${result.stdout}${result.stderr}`);
    return 'the copy unchanged passes both checks';
});
for (const c of kCases) {
    report(c.what, () => {
        const result = run(c)[c.side];
        const output = result.stdout + result.stderr;
        if (result.status === 0) throw new Error('the check passed');
        if (!output.includes(c.says)) throw new Error(`the check failed without naming ${c.says}: ${output}`);
        return `${c.what}: the ${c.side}'s check fails, naming ${c.says}`;
    });
}
if (failures) console.log(`FAIL: ${failures} case(s) failed`);
process.exitCode = failures ? 1 : 0;
