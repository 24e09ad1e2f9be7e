// The service worker: the whole site cached at the first visit, so that it
// opens and calculates without a network afterwards. Each build names its
// cache by a hash of the site; the browser installs a new build's worker
// while the old one still serves, and the new one takes over once it holds
// every file. Its files are asked of the server itself, past the browser's
// HTTP cache, which would otherwise hand back the old page.
'use strict';

const kCache = 'talvane-@SITE_HASH@';
const kFiles = [@SITE_FILES@];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(kCache)
        .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, {cache: 'no-cache'}))))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== kCache).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The site's own files from the cache, the rest (nothing else is asked for) from the network.
// A request the page gave up on (a picture replaced before it came) fails as the network would.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') return;
    event.respondWith(caches.open(kCache)
        .then((cache) => cache.match(event.request, {ignoreSearch: true}))
        .then((cached) => cached || fetch(event.request))
        .catch(() => Response.error()));
});
