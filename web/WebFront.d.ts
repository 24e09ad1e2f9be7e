// The one declaration of the boundary between the page's script (page.js
// and page/) and the program (WebFront.cpp, built as Talvane.js and
// Talvane.wasm), both ways. tsc checks the page against it; contract.mjs
// (tests/web) checks WebFront.cpp's EM_JS calls and exports, and the built
// module, against it. A component is its element's id (its name in the
// table) where the program calls the page, its number in the table (the
// element's data-id) where the page calls the program.

/** What the program calls of the page, as globalThis.talvanePage: WebFront.cpp's EM_JS. */
interface TalvanePage {
    setCaption(id: string, text: string): void;
    setHint(id: string, text: string): void;
    /** A list's items, replacing its own, and the one picked. */
    setItems(id: string, items: string[], selected: number): void;
    entryText(id: string): string;
    clearEntry(id: string): void;
    selectAll(id: string): void;
    focus(id: string): void;
    /** Whether a label that acts (a link, the date of death) is one now. */
    setOffered(id: string, offered: boolean): void;
    /** What a reader is told of a component now: whether it is shown at all, its description. */
    setReading(id: string, shown: boolean, description: string): void;
    showHint(id: string, shown: boolean): void;
    /** A button's picture by its file's name in the table. */
    showPicture(id: string, file: string): void;
    announce(text: string): void;
    /** The results just written, in reading order. */
    reveal(ids: string[]): void;
    /** A modal box; the page calls _TalvaneBoxClosed once it is closed. */
    showBox(error: boolean, title: string, text: string, button: string): void;
    open(address: string): void;
    now(): [year: number, month: number, day: number, millisecondsOfTheDay: number];
    decimalSeparator(): string;
}

/**
 * The module's exports the page calls: WebFront.cpp's EMSCRIPTEN_KEEPALIVE
 * functions. A mouse button is the DOM's number; a key its place in the
 * page's list of keys (the main element's data-keys); a flag is 0 or 1.
 */
interface TalvaneProgram {
    _TalvaneStart(): void;
    _TalvaneMouseDown(component: number, button: number): void;
    _TalvaneMouseDoubleClick(component: number, button: number): void;
    _TalvaneMouseUp(component: number, button: number, inside: number, touch: number): void;
    _TalvanePress(component: number): void;
    _TalvanePicked(component: number, index: number): void;
    /** 1 when the form took the key. */
    _TalvaneKeyDown(component: number, key: number, repeat: number): number;
    _TalvaneKeyUp(component: number, key: number): number;
    /** -1: the focus left every component. */
    _TalvaneFocused(component: number): void;
    _TalvaneBoxClosed(): void;
}

declare var talvanePage: TalvanePage;

/** Talvane.js: makes the program, with its module from where locateFile says. */
declare function TalvaneModule(settings: {locateFile(file: string): string}): Promise<TalvaneProgram>;
