// Use without a network: the service worker (sw.js), registered once the
// page is whole and the program there, is told which of the site's files
// this page loaded (the picture formats and sizes this screen takes), and
// keeps those. Where it cannot be had, the status says so.
import {byId} from './elements.js';

const status = byId('status');
function failed() {
    if (!status.textContent) status.textContent = status.dataset.offlineFailed ?? '';
}

// Once the worker that is to serve has settled: activated, or gone.
/** @param {ServiceWorker} worker @returns {Promise<boolean>} */
const activated = (worker) => new Promise((resolve) => {
    const settled = () => {
        if (worker.state !== 'activated' && worker.state !== 'redundant') return false;
        worker.removeEventListener('statechange', settled);
        resolve(worker.state === 'activated');
        return true;
    };
    if (!settled()) worker.addEventListener('statechange', settled);
});

// What this page loaded from the site: itself, every file it asked for,
// and the icon its tab shows.
function loaded() {
    const files = [location.href, ...performance.getEntriesByType('resource').map((entry) => entry.name)];
    const icon = /** @type {HTMLLinkElement | null} */ (document.querySelector('link[rel="icon"]'));
    if (icon) files.push(icon.href);
    return files.filter((file) => new URL(file).origin === location.origin);
}

/** @param {ServiceWorkerRegistration} registration */
async function keep(registration) {
    const coming = registration.installing ?? registration.waiting;
    if (coming && !(await activated(coming)) && !registration.active) return failed();
    const worker = registration.active;
    if (!worker) return failed();
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
        // Kept, for the tests and the benchmark.
        document.documentElement.dataset.offline = '';
    };
    worker.postMessage({keep: loaded()}, [channel.port2]);
}

export function keepForOffline() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    navigator.serviceWorker.register('sw.js').then(keep, failed);
}
