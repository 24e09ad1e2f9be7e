// The life card as the browser tests check it, in any engine: the case
// they calculate (a birth date, the entries, the page's clock fixed), the
// cards the program hands the page (kept as they come), the colour at each
// cell's centre of the picture shown, against the grid's rule worked out
// here from the dates; and the headers of the PNG and PDF files the card's
// actions make. The functions named "in the page" run there.
import fs from 'node:fs';
import path from 'node:path';
import {expect, expectEqual} from './common.mjs';

export const kCardCase = {
    lists: [['cmbYear', '1990'], ['cmbMonth', '05'], ['cmbDay', '20']],
    height: '175', weight: '70', years: 98, // 男, 乐观, 不吸烟: the lists' defaults
    now: [2025, 1, 15, 12 * 3600 * 1000], // noon, the page's clock
    fileName: 'talvane-20250115.png',
};

// In the page: the clock fixed, and what each card the program shows
// carries, kept in order (null for none), and the last picture the page
// made (its policy lets no script read a blob back from its address).
export function keepCards(now) {
    const page = globalThis.talvanePage;
    const show = page.showCard, address = URL.createObjectURL;
    page.now = () => now;
    URL.createObjectURL = (blob) => {
        globalThis.talvaneTestBlob = blob;
        globalThis.talvaneTestAddress = address(blob);
        return globalThis.talvaneTestAddress;
    };
    globalThis.talvaneTestCards = [];
    page.showCard = (card) => {
        globalThis.talvaneTestCards.push(card && {width: card.width, height: card.height, cells: [...card.cells],
                                                 textAlternative: card.textAlternative});
        show(card);
    };
}

// In the page: how many cards have been painted and shown so far.
export const cardsPainted = () => performance.getEntriesByName('talvane-card').length;

// In the page: the card as it shows, its picture's colour (0xRRGGBB) at the
// centre of each of the last card's cells, and a digest of its PNG.
export async function shownCard() {
    const section = document.getElementById('card');
    const picture = /** @type {HTMLImageElement} */ (document.getElementById('card-picture'));
    const buttons = [...section.querySelectorAll('button')].map((button) => {
        const box = button.getBoundingClientRect();
        return {caption: button.textContent, name: button.getAttribute('aria-label') ?? button.textContent,
                width: box.width, height: box.height};
    });
    const shown = !section.hidden && picture.complete && picture.naturalWidth > 0;
    const card = globalThis.talvaneTestCards.at(-1);
    if (!shown || !card) return {shown, alt: picture.alt, buttons, cards: globalThis.talvaneTestCards.length};
    const canvas = document.createElement('canvas');
    canvas.width = picture.naturalWidth;
    canvas.height = picture.naturalHeight;
    const context = canvas.getContext('2d', {willReadFrequently: true});
    context.drawImage(picture, 0, 0);
    const {data} = context.getImageData(0, 0, canvas.width, canvas.height);
    const scale = canvas.width / card.width;
    const colours = [];
    for (let i = 0; i < card.cells.length; i += 7) {
        const x = Math.floor((card.cells[i + 3] + Math.floor(card.cells[i + 5] / 2)) * scale);
        const y = Math.floor((card.cells[i + 4] + Math.floor(card.cells[i + 6] / 2)) * scale);
        const at = (y * canvas.width + x) * 4;
        colours.push((data[at] << 16) | (data[at + 1] << 8) | data[at + 2]);
    }
    const png = await globalThis.talvaneTestBlob.arrayBuffer();
    const digest = [...new Uint8Array(await crypto.subtle.digest('SHA-256', png))]
        .map((b) => b.toString(16).padStart(2, '0')).join('');
    return {shown, alt: picture.alt, buttons, cards: globalThis.talvaneTestCards.length,
            size: [canvas.width, canvas.height], card: [card.width, card.height], cells: card.cells, colours, digest,
            left: section.getBoundingClientRect().left, width: section.getBoundingClientRect().width};
}

// The grid's rule, from the dates: the day d after birth is in row
// ⌊d / 365⌋ and column min(51, ⌊(d mod 365) / 7⌋); the weeks before it are
// lived, the weeks after it left.
export function expectedWeek(c = kCardCase) {
    const [year, month, day] = c.lists.map(([, item]) => Number(item));
    const [nowYear, nowMonth, nowDay] = c.now;
    const days = (Date.UTC(nowYear, nowMonth - 1, nowDay) - Date.UTC(year, month - 1, day)) / 86400000;
    const row = Math.floor(days / 365), column = Math.min(51, Math.floor((days % 365) / 7));
    return {row, column, index: row * 52 + column, weeks: c.years * 52};
}

// The panel red as the site names it (its theme colour): a lived week's.
export function panelRed(siteDir) {
    const manifest = JSON.parse(fs.readFileSync(path.join(siteDir, 'manifest.webmanifest'), 'utf8'));
    return parseInt(manifest.theme_color.slice(1), 16);
}

const channels = (rgb) => [rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff];
const near = (rgb, wanted) => channels(rgb).every((value, i) => Math.abs(value - channels(wanted)[i]) <= 8);
const kWeekNames = ['lived', 'this week', 'left'];
// What the eye must see at a cell's centre: the red of a lived week, the
// dark ink of this one, the paper inside a week left's outline.
const kLooks = [(rgb, red) => near(rgb, red), (rgb) => channels(rgb).every((v) => v < 0x40),
                (rgb) => channels(rgb).every((v) => v > 0xf0)];

// The card shown for kCardCase, cell for cell: the grid the program made
// follows the rule (its rows, its columns, the weeks lived, this one, the
// weeks left), and the picture shows each cell's week at its centre.
export function expectCardCells(shown, siteDir) {
    const week = expectedWeek();
    expectEqual(shown.cells.length / 7, week.weeks, 'cells');
    expectEqual(JSON.stringify(shown.size), JSON.stringify(shown.card), 'the picture\'s pixels, at the card\'s size');
    const red = panelRed(siteDir);
    const wrong = [];
    for (let i = 0; i < week.weeks; ++i) {
        const [row, column, state] = shown.cells.slice(7 * i, 7 * i + 3);
        const wanted = i < week.index ? 0 : i === week.index ? 1 : 2;
        if (row !== Math.floor(i / 52) || column !== i % 52 || state !== wanted)
            wrong.push(`cell ${i} is (${row}, ${column}) ${kWeekNames[state]}, not ${kWeekNames[wanted]}`);
        else if (!kLooks[wanted](shown.colours[i], red))
            wrong.push(`(${row}, ${column}), ${kWeekNames[wanted]}, shows ` +
                       `#${shown.colours[i].toString(16).padStart(6, '0')}`);
    }
    expect(wrong.length === 0, `${wrong.length} cells: ${wrong.slice(0, 5).join('; ')}`);
    expect(shown.alt.includes(`已活 ${week.index}周,共 ${week.weeks}周`), `the picture's text: ${shown.alt}`);
    return week;
}

// A PNG's width and height, from its header.
export function pngSize(bytes) {
    const data = Buffer.from(bytes);
    const signature = '89504e470d0a1a0a';
    expectEqual(data.subarray(0, 8).toString('hex'), signature, 'the PNG signature');
    expectEqual(data.subarray(12, 16).toString('latin1'), 'IHDR', 'the PNG\'s first chunk');
    return [data.readUInt32BE(16), data.readUInt32BE(20)];
}

// The pages of a PDF, as its page objects.
export function pdfPages(bytes) {
    return (Buffer.from(bytes).toString('latin1').match(/\/Type\s*\/Page(?![a-zA-Z])/g) ?? []).length;
}

// In the page: what the card's actions ask of the browser, stubbed and
// recorded. print: counted, and nothing printed. share: what
// navigator.share does ('resolve', or the name of the DOMException it
// rejects with), or 'no' for a browser whose canShare refuses files;
// write, writeText: how many times each refuses before it takes what it
// is given (Infinity: always). Left out, the browser's own.
export function stubCardServices({share, write, writeText}) {
    const calls = globalThis.talvaneTestCalls = {shared: [], write: 0, writeText: 0, printed: 0, written: null};
    window.print = () => { ++calls.printed; };
    if (share === 'no') {
        navigator.canShare = () => false;
    } else if (share !== undefined) {
        navigator.canShare = (data) => Boolean(data?.files?.length && data.files.every((f) => f.type === 'image/png'));
        navigator.share = async (data) => {
            const file = data.files[0];
            calls.shared.push({name: file.name, type: file.type, header: [...new Uint8Array(await file.arrayBuffer())]
                .slice(0, 24)});
            if (share !== 'resolve') throw new DOMException('', share);
        };
    }
    const refusing = (count, name, take) => {
        let refused = 0;
        return async (...data) => {
            ++calls[name];
            if (refused++ < count) throw new DOMException('', 'NotAllowedError');
            calls.written = await take(...data);
        };
    };
    if (write !== undefined)
        navigator.clipboard.write = refusing(write, 'write', async ([item]) => item.types.join(' '));
    if (writeText !== undefined)
        navigator.clipboard.writeText = refusing(writeText, 'writeText', async (text) => text);
}
