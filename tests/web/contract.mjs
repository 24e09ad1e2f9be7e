// The program's side of the boundary between the page and the module, held
// to its one declaration, web/WebFront.d.ts (the page's side is tsc's, by
// web/tsconfig.json):
//   node contract.mjs [--source SOURCE-DIR] [SITE-DIR]
// From the sources (SOURCE-DIR, the repository by default): every EM_JS of
// web/WebFront.cpp, web/WebEntry.cpp and web/WebCard.cpp type-checked against the
// declaration, so that it calls only the page functions declared, with
// their types; their EMSCRIPTEN_KEEPALIVE functions exactly the exports declared, with their
// types; and nothing declared that nobody calls: each page function called
// by an EM_JS, each export named by the page's script (which names no other).
// With SITE-DIR, the built module and page too: what the module exports and
// calls of the page, and what the page names of it, against the same list.
// Prints "ok …" or "FAIL: …" (exit 1).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import ts from 'typescript';

// The C++ side of the boundary: the view and desktop, the entries, the card.
const kBridgeFiles = ['WebFront.cpp', 'WebEntry.cpp', 'WebCard.cpp'];

const failures = [];
const fail = (text) => failures.push(text);

// The declaration's two interfaces: each member's name and its signature as written.
function declaredIn(file) {
    const source = ts.createSourceFile(file, fs.readFileSync(file, 'utf8'), ts.ScriptTarget.Latest, true);
    const members = (name) => {
        const found = source.statements.find((s) => ts.isInterfaceDeclaration(s) && s.name.text === name);
        if (!found) throw new Error(`${file} declares no interface ${name}`);
        return new Map(found.members.filter(ts.isMethodSignature).map((m) => [
            m.name.getText(source),
            `(${m.parameters.map((p) => `${p.name.getText(source)}: ${p.type?.getText(source)}`).join(', ')}): ` +
                m.type?.getText(source)]));
    };
    return {page: members('TalvanePage'), program: members('TalvaneProgram')};
}

// What a C type is on the JavaScript side: a pointer or an int is a number.
function scriptType(type) {
    if (type === 'void') return 'void';
    if (type === 'int' || type.endsWith('*')) return 'number';
    throw new Error(`WebFront.cpp: no JavaScript type for the C type ${type}`);
}
const parameters = (list) => list.split(',').map((p) => p.trim()).filter(Boolean).map((p) => {
    const at = p.search(/\w+$/);
    return {name: p.slice(at), type: scriptType(p.slice(0, at).replace(/\bconst\b/g, '').replace(/\s+/g, ''))};
});

function bridgeIn(file) {
    const text = fs.readFileSync(file, 'utf8');
    const lineAt = (index) => text.slice(0, index).split('\n').length;
    const calls = [...text.matchAll(/^EM_JS\(([^,]+),\s*(\w+),\s*\(([^)]*)\),\s*\{\n([\s\S]*?)^\}\);/gm)].map((m) => ({
        name: m[2], returns: scriptType(m[1].replace(/\s+/g, '')), parameters: parameters(m[3]), body: m[4],
        file, bodyLine: lineAt(m.index) + 1}));
    const exports = [...text.matchAll(/^EMSCRIPTEN_KEEPALIVE\s+(\w+)\s+(\w+)\(([^)]*)\)/gm)].map((m) => ({
        name: `_${m[2]}`,
        signature: `(${parameters(m[3]).map((p) => `${p.name}: ${p.type}`).join(', ')}): ${scriptType(m[1])}`}));
    if (!calls.length) fail(`${file}: no EM_JS found: the pattern no longer matches`);
    return {calls, exports};
}

// The EM_JS bodies as functions of a script, with the runtime's few helpers
// they use declared, type-checked with the declaration; each error said at
// its line of its C++ file.
function checkCalls(calls, declaration) {
    const lines = ['declare function UTF8ToString(pointer: number): string;',
                   'declare function lengthBytesUTF8(text: string): number;',
                   'declare function stringToUTF8(text: string, pointer: number, size: number): void;',
                   'declare function stringToUTF16(text: string, pointer: number, size: number): number;',
                   'declare function _malloc(size: number): number;',
                   'declare const HEAPF64: Float64Array;',
                   'declare const HEAP32: Int32Array;',
                   'declare const HEAPU16: Uint16Array;'];
    const origins = []; // a generated line's file and line
    for (const call of calls) {
        lines.push(`function ${call.name}(${call.parameters.map((p) => `${p.name}: ${p.type}`).join(', ')}): ${call.returns} {`);
        call.body.split('\n').forEach((line, i) => {
            origins[lines.length] = `${call.file}:${call.bodyLine + i}`;
            lines.push(line);
        });
        lines.push('}');
    }
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'talvane-contract-'));
    try {
        const generated = path.join(dir, 'WebFront-calls.ts');
        fs.writeFileSync(generated, lines.join('\n'));
        const program = ts.createProgram([generated, declaration], {
            strict: true, noEmit: true, target: ts.ScriptTarget.ES2022, lib: ['lib.es2022.d.ts'], types: []});
        for (const d of ts.getPreEmitDiagnostics(program)) {
            const message = ts.flattenDiagnosticMessageText(d.messageText, ' ');
            if (d.file?.fileName !== generated) {
                fail(`${d.file?.fileName ?? 'tsc'}: ${message}`);
                continue;
            }
            const line = d.file.getLineAndCharacterOfPosition(d.start ?? 0).line;
            fail(`${origins[line] ?? '?'}: ${message}`);
        }
    } finally {
        fs.rmSync(dir, {recursive: true, force: true});
    }
}

// What one side names of the other against what is declared.
function compare(what, declared, used, {unused}) {
    const undeclared = [...used].filter((name) => !declared.has(name));
    const idle = [...declared.keys()].filter((name) => !used.has(name));
    if (undeclared.length) fail(`${what}: not declared: ${undeclared.join(', ')}`);
    if (idle.length) fail(`${what}: ${unused}: ${idle.join(', ')}`);
}
const names = (text, pattern) => new Set([...text.matchAll(pattern)].map((m) => m[1]));
const pageFunctionsIn = (text) => names(text, /talvanePage\.(\w+)\(/g);
const exportsNamedIn = (text) => names(text, /\b(_Talvane\w+)/g);

function checkSources(sourceDir) {
    const web = path.join(sourceDir, 'web');
    const declarationFile = path.join(web, 'WebFront.d.ts');
    const declared = declaredIn(declarationFile);
    const sides = kBridgeFiles.map((name) => bridgeIn(path.join(web, name)));
    const calls = sides.flatMap((side) => side.calls), exports = sides.flatMap((side) => side.exports);
    if (!exports.length) fail('no EMSCRIPTEN_KEEPALIVE found: the pattern no longer matches');
    checkCalls(calls, declarationFile);
    compare('the page functions the C++ calls', declared.page,
            pageFunctionsIn(calls.map((c) => c.body).join('\n')), {unused: 'declared but never called'});
    const exported = new Map(exports.map((e) => [e.name, e.signature]));
    compare('the exports of the C++', declared.program, new Set(exported.keys()),
            {unused: 'declared but not exported'});
    for (const [name, signature] of exported) {
        const wanted = declared.program.get(name);
        if (wanted && wanted !== signature) fail(`${name}: the C++ has ${signature}, the declaration ${wanted}`);
    }
    const script = ['page.js', ...fs.readdirSync(path.join(web, 'page')).map((f) => path.join('page', f))]
        .filter((f) => f.endsWith('.js')).map((f) => fs.readFileSync(path.join(web, f), 'utf8')).join('\n');
    compare('the exports the page\'s script calls', declared.program, exportsNamedIn(script),
            {unused: 'declared but never called'});
    return `the sources: ${calls.length} page functions called and ${exports.length} exports, as declared`;
}

function checkSite(siteDir, sourceDir) {
    const declared = declaredIn(path.join(sourceDir, 'web', 'WebFront.d.ts'));
    const assets = path.join(siteDir, 'assets');
    const read = (prefix) => {
        const file = fs.readdirSync(assets).find((f) => f.startsWith(prefix) && f.endsWith('.js'));
        if (!file) throw new Error(`no ${prefix}*.js in ${assets}`);
        return fs.readFileSync(path.join(assets, file), 'utf8');
    };
    const module = read('Talvane.'), page = read('page.');
    compare('the built module\'s exports', declared.program, names(module, /Module\["(_Talvane\w+)"\]/g),
            {unused: 'declared but not exported'});
    compare('the page functions the built module calls', declared.page, pageFunctionsIn(module),
            {unused: 'declared but never called'});
    compare('the exports the built page calls', declared.program, exportsNamedIn(page),
            {unused: 'declared but never called'});
    return `the site: the module and the page as declared`;
}

function main(args) {
    let sourceDir = fileURLToPath(new URL('../..', import.meta.url));
    const sourceAt = args.indexOf('--source');
    if (sourceAt >= 0) [sourceDir] = args.splice(sourceAt, 2).slice(1);
    const [siteDir] = args;
    const lines = [checkSources(sourceDir)];
    if (siteDir) lines.push(checkSite(siteDir, sourceDir));
    if (failures.length) {
        for (const failure of failures) console.log(`FAIL: ${failure}`);
        return 1;
    }
    for (const line of lines) console.log(`ok ${line}`);
    return 0;
}

try {
    process.exitCode = main(process.argv.slice(2));
} catch (error) {
    console.log(`FAIL: ${error.message}`);
    process.exitCode = 1;
}
