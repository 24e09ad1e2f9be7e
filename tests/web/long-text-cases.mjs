// The long-text cases every front end passes, read from
// tests/support/long-text-cases.txt (which says how they are written) for
// the page's tests. A text is a list of [piece, times] pairs, null standing
// for the case's pasted text; a step is {key, shift, control}, {command}
// ('Copy' or 'Cut') or {typed}. A case the file writes wrongly throws,
// naming its line.
import fs from 'node:fs';

const kFile = new URL('../support/long-text-cases.txt', import.meta.url);
const kKeys = new Set(['Left', 'Right', 'Home', 'End', 'Backspace', 'Delete', 'SelectAll', 'Undo', 'Redo']);
const kEscapes = {n: '\n', r: '\r', t: '\t', '"': '"', '\\': '\\'};

// The line's fields, parted by | outside quotes.
function fields(line) {
    const parts = [];
    let quoted = false, start = 0;
    for (let i = 0; i < line.length; ++i) {
        if (line[i] === '\\' && quoted) ++i;
        else if (line[i] === '"') quoted = !quoted;
        else if (line[i] === '|' && !quoted) {
            parts.push(line.slice(start, i).trim());
            start = i + 1;
        }
    }
    parts.push(line.slice(start).trim());
    return parts;
}

// A field's tokens: [N*]"quoted" as {quoted, times}, anything else as {word}.
function tokens(field, fail) {
    const found = [];
    const pattern = /\s*(?:(?:(\d+)\*)?"((?:[^"\\]|\\.)*)"|([^\s"]+))\s*/y;
    while (pattern.lastIndex < field.length) {
        const match = pattern.exec(field);
        if (!match) fail(`cannot read «${field}»`);
        if (match[3] !== undefined) {
            found.push({word: match[3]});
            continue;
        }
        if (/[^\x00-\x7f]/.test(match[2])) fail('ASCII expected (\\u{HEX} for the rest)');
        const quoted = match[2].replace(/\\(?:u\{([0-9A-Fa-f]+)\}|(.))/g, (all, hex, escape) => {
            if (hex) return String.fromCodePoint(parseInt(hex, 16));
            if (!(escape in kEscapes)) fail(`an unknown escape ${all}`);
            return kEscapes[escape];
        });
        found.push({quoted, times: Number(match[1] ?? 1)});
    }
    return found;
}

function text(field, names, fail) {
    return tokens(field, fail).flatMap((token) => {
        if (token.quoted !== undefined) return [[token.quoted, token.times]];
        if (token.word === 'P') return [null];
        if (!names.has(token.word)) fail(`no text named ${token.word}`);
        return names.get(token.word);
    });
}

function step(token, fail) {
    if (token.quoted !== undefined) return {typed: token.quoted};
    const [, modifiers, name] = /^([+^]*)(.*)$/.exec(token.word);
    if (name === 'Copy' || name === 'Cut') return {command: name};
    if (!kKeys.has(name)) fail(`no step named ${name}`);
    return {key: name, shift: modifiers.includes('+'), control: modifiers.includes('^')};
}

export function readLongTextCases() {
    const cases = [];
    const names = new Map();
    fs.readFileSync(kFile, 'utf8').split('\n').forEach((raw, index) => {
        const line = raw.trim();
        const fail = (what) => { throw new Error(`long-text-cases.txt line ${index + 1}: ${what}`); };
        if (!line || line.startsWith('#')) return;
        const parts = fields(line);
        if (parts.length === 1) {
            const named = /^(\w+)\s*=(.*)$/.exec(line);
            if (!named) fail('NAME = TEXT or a case of six fields expected');
            names.set(named[1], text(named[2], names, fail));
            return;
        }
        if (parts.length !== 6) fail('six fields expected');
        const [name, pasted, steps, after, selection, clipboard] = parts;
        const [anchor, caret] = selection.split(/\s+/).map(Number);
        if (!(Number.isInteger(anchor) && Number.isInteger(caret))) fail('anchor and caret expected');
        cases.push({name, pasted: text(pasted, names, fail),
                    steps: tokens(steps, fail).map((token) => step(token, fail)),
                    after: text(after, names, fail), anchor, caret,
                    clipboard: clipboard === '-' ? null : text(clipboard, names, fail)});
    });
    return cases;
}
