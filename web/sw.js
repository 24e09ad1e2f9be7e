// The service worker: the whole site cached at the first visit, so that it
// opens and calculates without a network afterwards. Each build names its
// cache by a hash of the site, so a new one replaces the old at once.
'use strict';

const kCache = 'talvane-@SITE_HASH@';
const kFiles = [@SITE_FILES@];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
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
    event.respondWith(caches.match(event.request, {ignoreSearch: true})
        .then((cached) => cached || fetch(event.request))
        .catch(() => Response.error()));
});
