// The service worker: the site kept at the first visit, so that it opens
// and calculates without a network afterwards; but only what this device
// shows of it. Its install keeps what every visit needs (the page, its
// script, styles and module: without them it fails) and, of what the last
// build kept, this build's own; the page then says what else it loaded (the
// fonts, the pictures in the formats and sizes its screen takes), and what
// it asks for later is kept as it comes. Each build names its cache by a
// hash of the site; the browser installs a new build's worker while the old
// one still serves, and the new one takes over once it holds what it needs.
'use strict';

const kCache = 'talvane-@SITE_HASH@';
const kFiles = [@SITE_FILES@];
const kNeeded = [@SITE_NEEDED@];

// A file of the site by its address, without a query; null for anything else.
const kSite = new Map(kFiles.map((file) => [new URL(file, self.location.href).href, file]));
const siteFile = (address) => {
    const url = new URL(address);
    url.search = url.hash = '';
    return kSite.has(url.href) ? url.href : null;
};
// A file named by its content (assets/) may come from the browser's HTTP
// cache, which the page has just filled; the others keep their names, and
// are asked of the server itself, which the HTTP cache might answer with
// an older build's.
const request = (address) =>
    new Request(address, {cache: /\/assets\/[^/]+$/.test(new URL(address).pathname) ? 'default' : 'no-cache'});

// Those not kept yet, each on its own: one that cannot be had leaves the others.
async function keep(cache, addresses) {
    await Promise.all([...new Set(addresses)].map(async (address) => {
        if (!(await cache.match(address))) await cache.add(request(address)).catch(() => {});
    }));
}

// What an earlier build kept, as this build's files of the same names
// (background@2x.0123abcd.avif is background@2x.89abcdef.avif now).
const unhashed = (address) => address.replace(/\.[0-9a-f]{8}(\.[^./]+)$/, '$1');
async function keptBefore() {
    const byName = new Map([...kSite.keys()].map((address) => [unhashed(address), address]));
    const kept = [];
    for (const name of await caches.keys()) {
        if (name === kCache || !name.startsWith('talvane-')) continue;
        for (const old of await (await caches.open(name)).keys()) {
            const now = byName.get(unhashed(old.url));
            if (now) kept.push(now);
        }
    }
    return kept;
}

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(kCache);
        await cache.addAll(kNeeded.map((file) => request(new URL(file, self.location.href).href)));
        await keep(cache, await keptBefore());
        await self.skipWaiting();
    })());
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== kCache).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The page's list of what it loaded, answered once kept.
self.addEventListener('message', (event) => {
    const addresses = (event.data?.keep ?? []).map(siteFile).filter(Boolean);
    event.waitUntil(caches.open(kCache).then((cache) => keep(cache, addresses))
        .then(() => event.ports[0]?.postMessage('kept')));
});

// The site's own files from the cache; one not kept yet from the network,
// and kept. A request the page gave up on (a picture replaced before it
// came) fails as the network would.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') return;
    event.respondWith(caches.open(kCache).then(async (cache) => {
        const cached = await cache.match(event.request, {ignoreSearch: true});
        if (cached) return cached;
        const response = await fetch(event.request);
        const address = siteFile(event.request.url);
        if (address && response.ok) event.waitUntil(cache.put(address, response.clone()));
        return response;
    }).catch(() => Response.error()));
});
