// What the browser tests share: their expectations, the boxes each request
// may end in, and a free port on 127.0.0.1.
import net from 'node:net';

export const kBmi17570 = '您的BMI值:22.86,体质:正常范围';

// Each request waits in its box: the entry focused and selected once it is closed.
export const kBoxCases = [
    {height: '', weight: '70', kind: 'warning', text: '无效的数值', entry: 'txtHeight'},
    {height: 'abc', weight: '70', kind: 'warning', text: '无效的数值', entry: 'txtHeight'},
    {height: '0', weight: '70', kind: 'warning', text: '身高不在正常范围内', entry: 'txtHeight'},
    {height: '175', weight: '', kind: 'warning', text: '无效的体重数值', entry: 'txtWeight'},
    {height: '1e-160', weight: '250', kind: 'error', text: 'Floating point overflow.', entry: null},
];

export function expectEqual(actual, expected, what) {
    if (actual !== expected)
        throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

export function expectMatch(actual, pattern, what) {
    if (!pattern.test(actual)) throw new Error(`${what}: ${JSON.stringify(actual)} does not match ${pattern}`);
}

export function expect(condition, what) {
    if (!condition) throw new Error(what);
}

// In the page: the focused element and its selection.
export function focusedSelection() {
    const input = document.activeElement;
    return {id: input.id, start: input.selectionStart, end: input.selectionEnd, length: input.value?.length};
}

// After a box refused an entry: it has the focus and its text is selected whole.
export function expectEntrySelected(after, entry) {
    expectEqual(after.id, entry, 'focus after the box');
    expect(after.start === 0 && after.end === after.length,
           `selection ${after.start}–${after.end} of ${after.length} characters after the box`);
}

export const quiet = (ms) => new Promise((resolve) => setTimeout(resolve, Math.max(0, ms)));

export function freePort() {
    return new Promise((resolve, reject) => {
        const probe = net.createServer();
        probe.on('error', reject);
        probe.listen(0, '127.0.0.1', () => {
            const {port} = probe.address();
            probe.close(() => resolve(port));
        });
    });
}
