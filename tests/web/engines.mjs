// One way to drive a page in three engines, for checks that should not care which one runs.
//   chromium: /usr/bin/chromium via puppeteer-core (CDP), headless: e2e.mjs's flags and --accept-lang.
//   firefox: /usr/bin/firefox-esr via puppeteer-core over WebDriver BiDi, headless; all but loopback to a dead proxy.
//   webkit: WebKitGTK's MiniBrowser via WebKitWebDriver (plain WebDriver over HTTP), no headless mode: each page
//     has an Xvfb, driver and browser of its own, its window focused by xdotool; page errors come from a hook that
//     every evaluate installs.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {freePort} from './common.mjs';

export const engineNames = ['chromium', 'firefox', 'webkit'];

const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// Nothing listens there: whatever is not 127.0.0.1 fails at once instead of leaving the machine.
const kDeadProxy = {host: '127.0.0.1', port: 9};
// GTK's own default, pinned: WebKit counts clicks as the platform does, so separate clicks at
// one spot within this time make a double click (puppeteer starts each click afresh).
const kDoubleClickTime = 400; // ms

export async function launchEngine(name, {profileDir, lang = 'zh-CN'} = {}) {
    if (!profileDir) throw new Error('launchEngine: profileDir is needed');
    fs.mkdirSync(profileDir, {recursive: true});
    if (name === 'chromium') return puppeteerEngine(name, await launchChromium(profileDir, lang));
    if (name === 'firefox') return puppeteerEngine(name, await launchFirefox(profileDir, lang));
    if (name === 'webkit') return launchWebKit(profileDir, lang);
    throw new Error(`launchEngine: no engine ${name} (${engineNames.join(', ')})`);
}

// --- chromium and firefox: puppeteer-core ------------------------------------------------------

// more: further flags, such as one that turns a feature off.
export function launchChromium(userDataDir, lang, more = []) {
    return puppeteer.launch({
        executablePath: '/usr/bin/chromium',
        headless: false, // '--headless' is among the flags below: exactly those, not puppeteer's variant
        userDataDir,
        protocolTimeout: 60000, // a hung page fails its check, not the whole run
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
               '--disable-component-update', '--no-first-run', `--lang=${lang}`,
               `--accept-lang=${lang}`, // --lang alone leaves headless navigator.language at en-US
               ...more],
    });
}

function launchFirefox(userDataDir, lang) {
    const proxy = {};
    for (const scheme of ['http', 'ssl']) {
        proxy[`network.proxy.${scheme}`] = kDeadProxy.host;
        proxy[`network.proxy.${scheme}_port`] = kDeadProxy.port;
    }
    return puppeteer.launch({
        browser: 'firefox',
        protocol: 'webDriverBiDi',
        executablePath: '/usr/bin/firefox-esr',
        headless: true,
        userDataDir, // puppeteer writes its prefs (no updates, no telemetry, no safe browsing) to user.js here
        protocolTimeout: 60000,
        // Without MOZ_REMOTE_SETTINGS_DEVTOOLS the settings server pref is ignored and Firefox
        // asks firefox.settings.services.mozilla.com, over and over once the proxy refuses.
        env: {...process.env, MOZ_CRASHREPORTER_DISABLE: '1', MOZ_REMOTE_SETTINGS_DEVTOOLS: '1'},
        extraPrefsFirefox: {
            'intl.accept_languages': lang,
            'network.proxy.type': 1, // loopback is never proxied (network.proxy.allow_hijacking_localhost)
            ...proxy,
            'services.settings.server': `http://${kDeadProxy.host}:${kDeadProxy.port}/v1`,
            'network.captive-portal-service.enabled': false,
            'network.connectivity-service.enabled': false,
            'network.dns.disablePrefetch': true,
            'network.prefetch-next': false,
            'toolkit.telemetry.server': '',
            'app.update.auto': false,
        },
    });
}

function puppeteerEngine(name, browser) {
    return {
        name,
        browser,
        async newPage(viewport = {width: 800, height: 600}, {fresh = false} = {}) {
            // A fresh page is a first visit: a browser context of its own, gone with the page.
            const context = fresh ? await browser.createBrowserContext() : browser.defaultBrowserContext();
            const page = await context.newPage();
            page.setDefaultTimeout(0); // what the page comes to is waited for however long it takes
            await page.setViewport(viewport);
            return puppeteerPage(name, page, fresh ? context : null);
        },
        close: () => browser.close(),
    };
}

function puppeteerPage(engine, page, ownContext) {
    const errors = [];
    const listeners = [];
    const report = (text) => {
        errors.push(text);
        for (const listener of listeners) listener(text);
    };
    page.on('console', (message) => {
        if (message.type() === 'error') report(message.text());
    });
    page.on('pageerror', (error) => report(String(error)));
    // puppeteer's goto over BiDi waits forever once a load has failed (puppeteer issue 14722), so
    // firefox navigates with the protocol's own command, which waits for the load itself.
    const context = engine === 'firefox' ? page.mainFrame().browsingContext : null;
    return common({
        engine,
        raw: page,
        errors,
        onConsoleError: (listener) => listeners.push(listener),
        goto: async (url) => {
            if (context) await context.navigate(url, 'complete');
            else await page.goto(url);
        },
        reload: async () => {
            if (context) await context.reload({wait: 'complete'});
            else await page.reload();
        },
        // The page's own history.back: it returns at once, and the caller waits for the page.
        back: () => page.evaluate(() => history.back()),
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        click: (selector, {button = 'left', count = 1} = {}) => page.click(selector, {button, count}),
        tap: (selector) => page.tap(selector),
        // puppeteer's BiDi keyboard knows the space bar only as ' '.
        keyDown: (key) => page.keyboard.down(key === 'Space' ? ' ' : key),
        keyUp: (key) => page.keyboard.up(key === 'Space' ? ' ' : key),
        type: (text) => page.keyboard.type(text),
        screenshot: async (file) => { await page.screenshot({path: file}); },
        setViewport: (viewport) => page.setViewport(viewport),
        close: () => (ownContext ? ownContext.close() : page.close()),
        // Past the page's first or last stop firefox tabs on into its own toolbar, where keys
        // still reach the page but press nothing; tabbing on comes back.
        async focusPage() {
            if (engine !== 'firefox') return;
            for (let tabs = 0; !(await page.evaluate(() => document.hasFocus())); ++tabs) {
                if (tabs === 20) throw new Error('focusPage: the page did not get the keyboard back');
                await page.keyboard.press('Tab');
            }
        },
    });
}

// --- webkit: MiniBrowser through WebKitWebDriver -----------------------------------------------

// WebDriver's names for the keys puppeteer names otherwise.
const kWebDriverKeys = {
    Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
    Escape: '\uE00C', Space: ' ', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
    ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Delete: '\uE017',
    Meta: '\uE03D',
};

function webDriverKey(key) {
    if (kWebDriverKeys[key]) return kWebDriverKeys[key];
    const code = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(key);
    if (code) return (code[1] ?? code[2]).toLowerCase();
    if ([...key].length === 1) return key;
    throw new Error(`webkit: no key ${key}`);
}

// Errors the page reports, kept in the page until the next evaluate takes them. Installed again
// whenever a load has dropped it; whatever fails before that goes unseen.
function errorHook() {
    if (!globalThis.engineErrors) {
        const errors = globalThis.engineErrors = [];
        const original = console.error;
        console.error = (...values) => { errors.push(values.map(String).join(' ')); original.apply(console, values); };
        addEventListener('error', (event) => errors.push(String(event.error ?? event.message)));
        addEventListener('unhandledrejection', (event) => errors.push(`Uncaught (in promise) ${event.reason}`));
    }
    return globalThis.engineErrors.splice(0);
}

function children() {
    const started = new Set();
    const stopAll = () => { for (const child of started) child.kill(); };
    process.on('exit', stopAll); // a crashed run leaves no browser behind
    return {
        add(child) {
            started.add(child);
            child.on('exit', () => started.delete(child));
            return child;
        },
        async stop(child) {
            if (child.exitCode !== null || child.signalCode !== null) return;
            const exited = new Promise((resolve) => child.once('exit', resolve));
            child.kill();
            await exited;
        },
        release: () => process.off('exit', stopAll),
    };
}

// A private X server: it writes its display number to fd 3 once it takes clients.
async function startXvfb(processes, logFile) {
    const log = fs.openSync(logFile, 'w');
    const xvfb = processes.add(spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1200x24', '-nolisten', 'tcp',
                                              '-noreset'], {stdio: ['ignore', log, log, 'pipe']}));
    fs.closeSync(log);
    const display = await new Promise((resolve, reject) => {
        xvfb.once('error', reject);
        let text = '';
        xvfb.stdio[3].on('data', (chunk) => {
            text += chunk;
            if (text.includes('\n')) resolve(`:${text.trim()}`);
        });
        xvfb.once('exit', () => reject(new Error(`Xvfb did not start: ${fs.readFileSync(logFile, 'utf8').trim()}`)));
    });
    return {xvfb, display};
}

async function startDriver(processes, env, logFile) {
    for (let attempt = 0; ; ++attempt) {
        const port = await freePort();
        const log = fs.openSync(logFile, 'a');
        const driver = processes.add(spawn('WebKitWebDriver', [`--port=${port}`], {env, stdio: ['ignore', log, log]}));
        fs.closeSync(log);
        let failure = null;
        driver.once('error', (error) => { failure = error; });
        const origin = `http://127.0.0.1:${port}`;
        // Asked until it answers, or ends (another process took its port).
        while (driver.exitCode === null && !failure) {
            const answer = await fetch(`${origin}/status`).then((response) => response.json(), () => null);
            if (answer?.value?.ready) return {driver, origin};
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
        if (failure) throw failure;
        await processes.stop(driver);
        // Another process may have taken the port between our look and the driver's.
        if (attempt === 2) throw new Error(`WebKitWebDriver did not start: ${fs.readFileSync(logFile, 'utf8').trim()}`);
    }
}

// Without a window manager nothing gives the window the keyboard: unfocused, WebKit still takes
// the driver's keys but draws no focus ring or caret and document.hasFocus() is false.
function focusWindow(display) {
    return new Promise((resolve, reject) => {
        const command = ['search', '--sync', '--onlyvisible', '--class', 'MiniBrowser', 'windowfocus', '--sync'];
        const xdotool = spawn('xdotool', command, {env: {...process.env, DISPLAY: display},
                                                   stdio: ['ignore', 'ignore', 'pipe']});
        let errors = '';
        xdotool.stderr.on('data', (chunk) => { errors += chunk; });
        xdotool.on('error', reject);
        xdotool.on('exit', (code) => (code === 0 ? resolve() : reject(new Error(`xdotool: ${errors.trim()}`))));
    });
}

function launchWebKit(profileDir, lang) {
    const processes = children();
    const pages = new Set();
    const locale = lang.replace('-', '_');
    let counter = 0;
    return {
        name: 'webkit',
        // A browser and a display of its own for each page: the display's one window keeps the
        // keyboard, and the window's scale (GDK_SCALE, whole numbers only) is set as it starts.
        async newPage(viewport = {width: 800, height: 600}) {
            const scale = Math.max(1, Math.round(viewport.deviceScaleFactor ?? 1));
            const home = path.join(profileDir, `page-${++counter}`);
            fs.mkdirSync(path.join(home, 'config', 'gtk-3.0'), {recursive: true});
            fs.writeFileSync(path.join(home, 'config', 'gtk-3.0', 'settings.ini'),
                             `[Settings]\ngtk-double-click-time=${kDoubleClickTime}\n`);
            const started = [];
            const release = async () => {
                for (const child of started.reverse()) await processes.stop(child);
            };
            try {
                const {xvfb, display} = await startXvfb(processes, path.join(home, 'xvfb.log'));
                started.push(xvfb);
                const env = {
                    ...process.env,
                    DISPLAY: display, GDK_BACKEND: 'x11', GDK_SCALE: String(scale), GDK_DPI_SCALE: '1',
                    LANGUAGE: locale, LANG: `${locale}.UTF-8`,
                    NO_AT_BRIDGE: '1', // no accessibility bus to wait for
                    HOME: home, XDG_CONFIG_HOME: path.join(home, 'config'), XDG_CACHE_HOME: path.join(home, 'cache'),
                    XDG_DATA_HOME: path.join(home, 'data'),
                };
                delete env.WAYLAND_DISPLAY;
                const {driver, origin} = await startDriver(processes, env, path.join(home, 'driver.log'));
                started.push(driver);
                const call = webDriverCall(origin);
                const session = await call('POST', '/session', {capabilities: {alwaysMatch: {
                    'webkitgtk:browserOptions': {
                        binary: kMiniBrowser,
                        // --full-screen drops the toolbar (with no window manager the window keeps its size),
                        // so the window's size is the viewport's and a phone's width is allowed.
                        args: ['--automation', '--full-screen', `--proxy=http://${kDeadProxy.host}:${kDeadProxy.port}`,
                               '--ignore-host=127.0.0.1', '--ignore-host=localhost'],
                    },
                    timeouts: {script: 60000, pageLoad: 60000, implicit: 0},
                }}});
                await focusWindow(display);
                const page = webKitPage(call, `/session/${session.sessionId}`, scale, async () => {
                    pages.delete(page);
                    await release();
                });
                pages.add(page);
                await page.setViewport(viewport).catch(async (error) => {
                    await page.close();
                    throw error;
                });
                return page;
            } catch (error) {
                await release();
                throw error;
            }
        },
        async close() {
            for (const page of [...pages]) await page.close().catch(() => {});
            processes.release();
        },
    };
}

function webDriverCall(origin) {
    return async (method, route, body) => {
        const response = await fetch(origin + route, {
            method,
            headers: {'Content-Type': 'application/json; charset=utf-8'},
            body: body === undefined ? undefined : JSON.stringify(body),
            signal: AbortSignal.timeout(90000), // beyond the script and load timeouts, for a driver that hangs
        });
        const answer = await response.json();
        if (!response.ok) throw new Error(`webkit: ${answer.value?.error}: ${answer.value?.message}`);
        return answer.value;
    };
}

function webKitPage(call, session, scale, release) {
    const errors = [];
    const listeners = [];
    const take = (taken) => {
        for (const text of taken) {
            errors.push(text);
            for (const listener of listeners) listener(text);
        }
    };
    const actions = (list) => call('POST', `${session}/actions`, {actions: list});
    const keys = (list) => actions([{type: 'key', id: 'keyboard', actions: list}]);
    let closed = false;

    const evaluate = async (fn, ...args) => {
        const script = `const [fn, hook, args] = [${fn}, ${errorHook}, arguments];
            return Promise.resolve(fn(...args)).then((value) => ({value, errors: hook()}),
                                                      (error) => ({error: String(error), errors: hook()}));`;
        const result = await call('POST', `${session}/execute/sync`, {script, args});
        take(result.errors);
        if ('error' in result) throw new Error(`evaluate: ${result.error}`);
        return result.value;
    };

    return common({
        engine: 'webkit',
        raw: {call, session},
        errors,
        onConsoleError: (listener) => listeners.push(listener),
        reload: () => call('POST', `${session}/refresh`, {}),
        // The driver's Back waits for the page; a script that starts the navigation itself may
        // be lost with the page it ran in, and its answer with it, until the script timeout.
        back: () => call('POST', `${session}/back`, {}),
        async goto(url) {
            await call('POST', `${session}/url`, {url});
            // A load that fails leaves an error page at about:blank, not an error.
            const at = await evaluate(() => location.href);
            if (at === 'about:blank' && url !== at) throw new Error(`goto: ${url} did not load`);
        },
        evaluate,
        async click(selector, {button = 'left', count = 1} = {}) {
            // WebKitWebDriver (2.50) lets any other button go as a left one, which clicks.
            if (button !== 'left') throw new Error(`click: webkit presses the left button only, not the ${button}`);
            const point = await evaluate((selector) => {
                const element = document.querySelector(selector);
                if (!element) return null;
                element.scrollIntoView({block: 'center', inline: 'center'});
                const box = element.getBoundingClientRect();
                return {x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2)};
            }, selector);
            if (!point) throw new Error(`click: no ${selector}`);
            const presses = Array.from({length: count}, () => [{type: 'pointerDown', button: 0},
                                                               {type: 'pointerUp', button: 0}]).flat();
            await actions([{type: 'pointer', id: 'mouse', parameters: {pointerType: 'mouse'},
                            actions: [{type: 'pointerMove', origin: 'viewport', duration: 0, ...point}, ...presses]}]);
        },
        // One sequence, so that nothing depends on the driver keeping keys held between calls.
        press: (combo) => {
            const held = combination(combo).map(webDriverKey);
            return keys([...held.map((value) => ({type: 'keyDown', value})),
                         ...held.reverse().map((value) => ({type: 'keyUp', value}))]);
        },
        keyDown: (key) => keys([{type: 'keyDown', value: webDriverKey(key)}]),
        keyUp: (key) => keys([{type: 'keyUp', value: webDriverKey(key)}]),
        type: (text) => keys([...text].flatMap((value) => [{type: 'keyDown', value}, {type: 'keyUp', value}])),
        async screenshot(file) {
            // The driver's picture is of the last frame shown, which may not hold the latest input yet.
            await evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
            fs.writeFileSync(file, Buffer.from(await call('GET', `${session}/screenshot`), 'base64'));
        },
        async setViewport({width, height, deviceScaleFactor = 1}) {
            if (Math.round(deviceScaleFactor) !== scale)
                throw new Error(`webkit: the scale is ${scale}, fixed when the page was made`);
            await call('POST', `${session}/window/rect`, {width, height});
            const inner = await evaluate(() => [innerWidth, innerHeight]);
            if (inner[0] !== width || inner[1] !== height)
                throw new Error(`webkit: asked for ${width}×${height}, the window is ${inner.join('×')}`);
        },
        async close() {
            if (closed) return;
            closed = true;
            try {
                await call('DELETE', session);
            } finally {
                await release();
            }
        },
    });
}

// --- What every engine's page offers -----------------------------------------------------------

// "Shift+Tab" holds the first keys while it presses the last.
function combination(keys) {
    return keys.length > 1 && keys.includes('+') ? keys.split('+') : [keys];
}

function common(page) {
    return {
        async focusPage() {},
        async press(keys) {
            const held = combination(keys);
            for (const key of held) await page.keyDown(key);
            for (const key of held.reverse()) await page.keyUp(key);
        },
        // Polls in node, the same way in every engine, each question once the
        // page has drawn a frame since the last; resolves to the predicate's
        // truthy value, however long that takes.
        async waitFor(predicate, ...args) {
            for (;;) {
                const value = await page.evaluate(predicate, ...args);
                if (value) return value;
                await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
            }
        },
        ...page,
    };
}
