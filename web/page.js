// The page's side of Talvane: it hands what the user does to the program
// (the form layer as WebAssembly, Talvane.js and Talvane.wasm) and shows
// what the program tells it. It decides nothing: every rule of the window
// is the program's. The page is already drawn when this runs; the program
// attaches to it. Each job is a module of page/; web/make-site.sh bundles
// them into the one script the page loads.
import {listenToBox} from './page/boxes.js';
import {talvanePage} from './page/bridge.js';
import {form} from './page/elements.js';
import {makeEntries} from './page/entry.js';
import {listenToUser} from './page/input.js';
import {load, showToday} from './page/loading.js';
import {keepPicturesShown} from './page/pictures.js';
import {keepOverBackForward, takeBackKept} from './page/restore.js';

form.classList.add('scripted'); // the page's script runs: its own status says how loading goes
keepPicturesShown();
makeEntries();
listenToBox();
globalThis.talvanePage = talvanePage; // what the program calls
takeBackKept();
showToday();
listenToUser();
keepOverBackForward();
load();
