// The one declaration of the boundary between the page's script (page.js
// and page/) and the program (WebFront.cpp and WebEntry.cpp, built as
// Talvane.js and Talvane.wasm), both ways. tsc checks the page against it;
// contract.mjs (tests/web) checks their EM_JS calls and exports, and the
// built module, against it. A component is its element's id (its name in the
// table) where the program calls the page, its number in the table (the
// element's data-id) where the page calls the program.

/**
 * A calculation's life card, to paint (form/Card.h) and to act on. Each list
 * is flat: a step's, a cell's or an action's numbers one after the other; a
 * text, a font or a caption is its index in strings.
 */
interface TalvaneCard {
    /** In card pixels: the canvas's size at scale 1. */
    width: number;
    height: number;
    /**
     * Ten numbers a step, in paint order: kind (0 fill, 1 frame, 2 line, 3
     * text), left, top, width, height, colour (0xRRGGBB), line width,
     * alignment (0 left, 1 centre, 2 right), text and font (-1 but for a text;
     * a font as CSS writes it).
     */
    steps: Int32Array;
    /**
     * Seven numbers a cell of the grid, row by row: row, column, week (0
     * lived, 1 this week, 2 left), left, top, width, height. For a test of the
     * pixels; painting needs only the steps.
     */
    cells: Int32Array;
    strings: string[];
    /** The picture's text alternative. */
    textAlternative: string;
    /** The buttons to show under it, in order: each sends _TalvaneCommand(command). */
    actions: {command: number, caption: string, name: string}[];
}

/** What the program calls of the page, as globalThis.talvanePage: WebFront.cpp's and WebEntry.cpp's EM_JS. */
interface TalvanePage {
    setCaption(id: string, text: string): void;
    setHint(id: string, text: string): void;
    /** A list's items, replacing its own, and the one picked. */
    setItems(id: string, items: string[], selected: number): void;
    /** The index a list shows picked: the user's, made before the program came or since. */
    listPick(id: string): number;
    /** An entry's whole text, and its selection in it, as the page held them before the program came. */
    heldText(id: string): string;
    heldSelection(id: string): [anchor: number, caret: number];
    /** An entry's input, for the long-text adapter: its own text and selection, in UTF-16 code units. */
    inputText(id: string): string;
    inputSelection(id: string): [anchor: number, caret: number];
    selectInInput(id: string, anchor: number, caret: number): void;
    /** The input's own edit of [start, end). */
    replaceInInput(id: string, start: number, end: number, text: string): void;
    /** A text in place of the input's, or of what it shows already. */
    showInInput(id: string, text: string, anchor: number, caret: number): void;
    /** The text the page hands over with its call: a paste's or a drop's, an input's, the results kept. */
    handedText(): string;
    /** What a copy or a cut the page forwarded gives the clipboard. */
    setClipboard(text: string): void;
    /** What the page keeps over a reload, for _TalvaneKeep: an entry's whole text, the results as one text. */
    keepEntry(id: string, text: string): void;
    keepResults(results: string): void;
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
    /** The card under the window, replacing the last; null: none. */
    showCard(card: TalvaneCard | null): void;
    /**
     * The actions on the card shown: each ends once, with _TalvaneActionEnded
     * (0 done, 1 the text only, 2 cancelled, 3 failed).
     */
    copyCard(text: string): void;
    /** A download under fileName. */
    saveCard(fileName: string): void;
    printCard(): void;
    /** Whether the browser can share a PNG file of that name. */
    canShareCard(fileName: string): boolean;
    shareCard(fileName: string): void;
}

/**
 * The module's exports the page calls: WebFront.cpp's EMSCRIPTEN_KEEPALIVE
 * functions. A mouse button is the DOM's number; a key its place in the
 * page's list of keys (the main element's data-keys); a flag is 0 or 1.
 */
interface TalvaneProgram {
    /** focused: the component the user has put the focus in, -1 for none. */
    _TalvaneStart(focused: number): void;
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
    /** An entry's editing; a key is its place in the page's list of editing keys (data-edit-keys). 1 when
        the program took it: the page then leaves the event to it. The text is handedText's. */
    _TalvaneEntryPaste(component: number): void;
    _TalvaneEntryInsert(component: number): number;
    _TalvaneEntryKey(component: number, key: number, shift: number, control: number): number;
    _TalvaneEntryCopy(component: number, cut: number): number;
    /** The input changed its text itself. */
    _TalvaneEntryEdited(component: number): void;
    /** What the page keeps over a reload, handed to keepEntry and keepResults. */
    _TalvaneKeep(): void;
    /** The results kept, as handedText gives them, shown again. */
    _TalvaneShowResults(): void;
    /** A button under the card: its action's number (form/Actions.h's TCommand). */
    _TalvaneCommand(command: number): void;
    /** How the page's part of the last action on the card ended (see TalvanePage.copyCard). */
    _TalvaneActionEnded(end: number): void;
}

declare var talvanePage: TalvanePage;

/** Talvane.js: makes the program, with its module from where locateFile says. */
declare function TalvaneModule(settings: {locateFile(file: string): string}): Promise<TalvaneProgram>;
