// The page's side of Talvane: it hands what the user does to the program
// (the form layer as WebAssembly, Talvane.js and Talvane.wasm) and shows what the
// program tells it (web/WebFront.cpp calls globalThis.talvanePage). It
// decides nothing: every rule of the window is the program's. The page is
// already drawn when this runs; the program attaches to it.
'use strict';

(() => {
    const byId = (id) => document.getElementById(id);
    const numberOf = (element) => Number(element.dataset.id);
    const form = document.querySelector('main'); // the window, with the program's rules
    form.classList.add('scripted'); // the page's script runs: its own status says how loading goes
    let program = null; // the module, once it has arrived

    // --- Entries ---------------------------------------------------------------------------

    // An entry that stays responsive: a browser lays out an input's whole
    // text at every change, seconds for a pasted 10 MB. So while the text,
    // or a step that brings one back, is longer than the program's rule
    // allows (the page gives it, in UTF-16 code units), it is held and edited
    // here and the input shows the part around the cursor. The page's
    // entries work before the program's module has come, so this is the
    // program's model of a long text (form/LongText.h) written for the page,
    // with its rules: the same keys, copy, cut, paste and undo as on the
    // desktop.
    const kLong = Number(form.dataset.longEntry);
    const kShownAround = Number(form.dataset.shownAround); // before and after the cursor
    const isHigh = (code) => (code & 0xFC00) === 0xD800;
    const isLow = (code) => (code & 0xFC00) === 0xDC00;
    // Letters and digits of any script make words; blanks and ASCII punctuation part them.
    const inWord = (code) => (code >= 0x80 ? ![0x3000, 0x3001, 0x3002, 0xFF0C].includes(code)
                                           : /[0-9A-Za-z_]/.test(String.fromCharCode(code)));

    class LongText {
        constructor() { this.set(''); }

        active() {
            const long = (step) => step.removed.length > kLong || step.inserted.length > kLong;
            return this.text.length > kLong || this.undo.some(long) || this.redo.some(long);
        }
        start() { return Math.min(this.anchor, this.caret); }
        end() { return Math.max(this.anchor, this.caret); }
        selected() { return this.text.slice(this.start(), this.end()); }

        set(text) {
            this.text = text;
            this.anchor = this.caret = text.length;
            this.undo = [];
            this.redo = [];
        }
        select(anchor, caret) {
            const fit = (at) => {
                at = Math.max(0, Math.min(at, this.text.length));
                if (at > 0 && at < this.text.length && isLow(this.text.charCodeAt(at)) &&
                    isHigh(this.text.charCodeAt(at - 1))) --at;
                return at;
            };
            this.anchor = fit(anchor);
            this.caret = fit(caret);
        }
        selectAll() { this.select(0, this.text.length); }

        // Where a move by unit ('character', 'word', 'line': the entry's one line) from a place ends.
        edge(from, forward, unit) {
            const text = this.text, size = text.length, code = (i) => text.charCodeAt(i);
            if (unit === 'character') {
                if (forward) return from >= size ? size : from + (from + 1 < size && isHigh(code(from)) && isLow(code(from + 1)) ? 2 : 1);
                return from === 0 ? 0 : from - (from > 1 && isLow(code(from - 1)) && isHigh(code(from - 2)) ? 2 : 1);
            }
            if (unit === 'word') { // as a Windows entry
                if (forward) {
                    while (from < size && inWord(code(from))) ++from;
                    while (from < size && !inWord(code(from))) ++from;
                    return from;
                }
                while (from > 0 && !inWord(code(from - 1))) --from;
                while (from > 0 && inWord(code(from - 1))) --from;
                return from;
            }
            return forward ? size : 0;
        }
        move(forward, unit, extend) {
            if (!extend && this.anchor !== this.caret && unit === 'character') {
                this.anchor = this.caret = forward ? this.end() : this.start();
                return;
            }
            this.caret = this.edge(this.caret, forward, unit);
            if (!extend) this.anchor = this.caret;
        }

        apply(start, end, inserted, typing) {
            if (start === end && inserted === '') return;
            this.redo = [];
            const last = this.undo[this.undo.length - 1];
            if (typing && start === end && last?.typing && last.at + last.inserted.length === start) {
                last.inserted += inserted; // a typed run is one step
            } else {
                this.undo.push({at: start, removed: this.text.slice(start, end), inserted,
                                anchor: this.anchor, caret: this.caret, typing});
            }
            this.text = this.text.slice(0, start) + inserted + this.text.slice(end);
            this.anchor = this.caret = start + inserted.length;
        }
        replace(inserted) { this.apply(this.start(), this.end(), inserted, false); }
        type(text) { for (const unit of text.split('')) this.apply(this.start(), this.end(), unit, true); }
        erase(forward, unit = 'character') {
            if (this.anchor !== this.caret) return this.replace('');
            const edge = this.edge(this.caret, forward, unit);
            this.apply(Math.min(this.caret, edge), Math.max(this.caret, edge), '', false);
        }
        cut() {
            const cut = this.selected();
            this.replace('');
            return cut;
        }
        undoStep() {
            const step = this.undo.pop();
            if (!step) return;
            this.text = this.text.slice(0, step.at) + step.removed + this.text.slice(step.at + step.inserted.length);
            this.anchor = step.anchor;
            this.caret = step.caret;
            this.redo.push(step);
        }
        redoStep() {
            const step = this.redo.pop();
            if (!step) return;
            this.text = this.text.slice(0, step.at) + step.inserted + this.text.slice(step.at + step.removed.length);
            this.anchor = this.caret = step.at + step.inserted.length;
            step.typing = false;
            this.undo.push(step);
        }

        // A short text whole; a long one up to kShownAround units either side
        // of the caret, never half a character; and the selection in it.
        part() {
            const text = this.text;
            if (text.length <= kLong) return {from: 0, text, anchor: this.anchor, caret: this.caret};
            let from = Math.max(0, this.caret - kShownAround);
            let to = Math.min(text.length, this.caret + kShownAround);
            if (from > 0 && isLow(text.charCodeAt(from))) --from;
            if (to < text.length && isLow(text.charCodeAt(to))) ++to;
            const local = (at) => Math.max(from, Math.min(at, to)) - from;
            return {from, text: text.slice(from, to), anchor: local(this.anchor), caret: local(this.caret)};
        }
        // The input's own selection in a part (a click, a drag); the one the
        // part was shown with leaves a whole selection whole.
        selectInPart(from, anchor, caret) {
            const part = this.part();
            if (from === part.from && anchor === part.anchor && caret === part.caret) return;
            this.select(from + anchor, from + caret);
        }
    }

    class Entry {
        constructor(input) {
            this.input = input;
            this.model = new LongText(); // the text while this.modelled
            this.modelled = false;
            this.shownFrom = 0;          // where the part the input shows starts
            input.addEventListener('paste', (event) => this.pasted(event, event.clipboardData));
            input.addEventListener('drop', (event) => this.pasted(event, event.dataTransfer));
            input.addEventListener('beforeinput', (event) => this.beforeInput(event));
            input.addEventListener('copy', (event) => this.copied(event, false));
            input.addEventListener('cut', (event) => this.copied(event, true));
            input.addEventListener('keydown', (event) => this.key(event));
        }

        text() { return this.modelled ? this.model.text : this.input.value; }

        set(text) {
            this.model.set(text);
            this.show();
        }

        selectAll() {
            if (!this.modelled) return this.input.select();
            this.model.selectAll();
            this.show();
        }

        // The model's text, or its part, into the input; the input's own
        // again once nothing long is left to edit or undo.
        show() {
            this.modelled = this.model.active();
            const part = this.model.part();
            this.shownFrom = part.from;
            this.input.value = part.text;
            this.input.setSelectionRange(Math.min(part.anchor, part.caret), Math.max(part.anchor, part.caret),
                                         part.anchor > part.caret ? 'backward' : 'forward');
        }

        // What the pointer did to the input's selection, into the model.
        takeSelection() {
            const start = this.input.selectionStart ?? 0, end = this.input.selectionEnd ?? start;
            const backward = this.input.selectionDirection === 'backward';
            this.model.selectInPart(this.shownFrom, backward ? end : start, backward ? start : end);
        }

        // Of a paste or a drop the entry keeps what the program's rule keeps,
        // before the program comes too: a browser would lay out a 10 MB
        // paste in the input, for seconds.
        pasted(event, data) {
            if (!data) return;
            event.preventDefault();
            const text = data.getData('text/plain');
            const kept = text.slice(0, pastedLength(text));
            if (event.type === 'drop') this.input.focus();
            if (!this.modelled) {
                const start = this.input.selectionStart ?? 0, end = this.input.selectionEnd ?? start;
                if (this.input.value.length - (end - start) + kept.length <= kLong) {
                    this.input.setRangeText(kept, start, end, 'end');
                    return;
                }
                this.model.set(this.input.value);
                this.model.select(start, end);
            } else {
                this.takeSelection();
            }
            this.model.replace(kept);
            this.show();
        }

        beforeInput(event) {
            if (!this.modelled) return;
            event.preventDefault(); // the model edits; the input only shows
            this.takeSelection();
            const model = this.model;
            switch (event.inputType) {
            case 'insertText':
            case 'insertReplacementText':
            case 'insertCompositionText': model.type(event.data ?? ''); break;
            case 'deleteContentBackward': model.erase(false); break;
            case 'deleteContentForward': model.erase(true); break;
            case 'deleteWordBackward': model.erase(false, 'word'); break;
            case 'deleteWordForward': model.erase(true, 'word'); break;
            case 'deleteByCut': model.replace(''); break;
            case 'historyUndo': model.undoStep(); break;
            case 'historyRedo': model.redoStep(); break;
            default:
                if (event.inputType.startsWith('delete')) model.erase(!event.inputType.endsWith('Backward'), 'line');
                else return;
            }
            this.show();
        }

        copied(event, cut) {
            if (!this.modelled) return;
            event.preventDefault();
            this.takeSelection();
            event.clipboardData.setData('text/plain', this.model.selected());
            if (cut) {
                this.model.cut();
                this.show();
            }
        }

        // The keys that move the cursor, erase or undo, as on the desktop.
        key(event) {
            if (!this.modelled || event.altKey) return;
            const control = event.ctrlKey || event.metaKey, shift = event.shiftKey, model = this.model;
            const by = control ? 'word' : 'character';
            this.takeSelection();
            const letter = control && event.key.length === 1 ? event.key.toLowerCase() : '';
            if (letter === 'a') model.selectAll();
            else if (letter === 'z') shift ? model.redoStep() : model.undoStep();
            else if (letter === 'y') model.redoStep();
            else if (event.key === 'ArrowLeft') model.move(false, by, shift);
            else if (event.key === 'ArrowRight') model.move(true, by, shift);
            else if (event.key === 'Home') model.move(false, 'line', shift); // the one line's ends
            else if (event.key === 'End') model.move(true, 'line', shift);
            else if (event.key === 'Backspace') model.erase(false, by);
            else if (event.key === 'Delete') model.erase(true, by);
            else return;
            event.preventDefault();
            this.show();
        }
    }

    // What a paste keeps, in code units: what comes before the first of the
    // program's line breaks (the page gives them). A rule the page applies
    // itself, so that a paste before the program comes is held apart too.
    const kLineBreak = new RegExp(`[${[...form.dataset.lineBreaks]
        .map((c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`).join('')}]`);
    function pastedLength(text) {
        const at = text.search(kLineBreak);
        return at < 0 ? text.length : at;
    }

    const entries = new Map();
    for (const input of document.querySelectorAll('input[data-id]'))
        entries.set(input.id, new Entry(input));

    // --- Boxes -----------------------------------------------------------------------------

    // Modal by its own means: the backdrop takes the pointer, the box keeps
    // the keys and the focus, and the program takes nothing meanwhile. Not
    // the browser's modal dialog: that takes the page from under a reader
    // as it opens and gives it back as it closes (Firefox makes the rest
    // inert), and Orca then moves its place by itself and says nothing of
    // the box, nor of where the focus returns.
    const box = byId('box'), backdrop = byId('box-backdrop');
    let focusBeforeBox = null;
    let boxesShown = 0;
    // OK, Enter, Space or Escape: the program goes on first, while the box
    // still holds the focus, so that the focus goes from the box to where
    // the program puts it (a rejected entry), or back to where it was. The
    // box goes two frames later, once the browser has told readers of the
    // focus: told of a box gone with the focus in it, Orca would first find
    // the focus itself, and then not say where it is.
    let boxClosing = -1; // the box being closed, by its count
    function closeBox() {
        const shown = boxesShown;
        if (!box.open || boxClosing === shown) return;
        boxClosing = shown;
        program?._TalvaneBoxClosed();
        if (boxesShown !== shown) return; // it opened another
        // (WebKit gives a clicked button no focus: the focus is then nowhere.)
        const focus = document.activeElement;
        if (!focus || focus === document.body || box.contains(focus)) focusBeforeBox?.focus();
        focusBeforeBox = null;
        requestAnimationFrame(() => requestAnimationFrame(() => {
            if (boxesShown !== shown) return;
            box.removeAttribute('open'); // not close(): WebKit would put the focus back where it was
            backdrop.hidden = true;
        }));
    }
    byId('box-ok').addEventListener('click', closeBox);
    box.addEventListener('keydown', (event) => {
        // A held key is one press: the repeats of the key that opened the box press nothing.
        if (event.repeat) {
            event.preventDefault();
            return;
        }
        if (event.key === 'Escape') closeBox();
        // One button: Tab and Shift+Tab stay on it.
        if (event.key === 'Escape' || event.key === 'Tab') event.preventDefault();
    });

    // --- What the program calls ------------------------------------------------------------

    // A label's hint for the keyboard or a tap: shown below it, and read as
    // part of its description whether shown or not. Made with the first.
    function hintOf(id) {
        let hint = byId(`${id}-hint`);
        if (hint) return hint;
        const label = byId(id);
        hint = document.createElement('span');
        hint.id = `${id}-hint`;
        hint.className = 'hint';
        hint.setAttribute('role', 'tooltip');
        hint.hidden = true;
        label.after(hint);
        const described = label.getAttribute('aria-describedby');
        label.setAttribute('aria-describedby', described ? `${described} ${hint.id}` : hint.id);
        return hint;
    }

    globalThis.talvanePage = {
        setCaption(id, text) { byId(id).textContent = text; },
        setHint(id, text) {
            if (text) byId(id).title = text; // the pointer's rest
            else byId(id).removeAttribute('title');
            if (text || byId(`${id}-hint`)) hintOf(id).textContent = text;
        },
        // A link is one while it has its address; another label a stop while
        // it may take the focus; neither is shown to a reader while it is none.
        setOffered(id, offered) {
            const element = byId(id);
            const attribute = element.dataset.href !== undefined ? 'href' : 'tabindex';
            if (offered) {
                element.setAttribute(attribute, attribute === 'href' ? element.dataset.href : '0');
                element.removeAttribute('aria-hidden');
            } else {
                element.removeAttribute(attribute);
                element.setAttribute('aria-hidden', 'true'); // not toggleAttribute: "" hides nothing
            }
        },
        showHint(id, shown) {
            const hint = hintOf(id), label = byId(id);
            if (shown) {
                hint.style.left = `${label.offsetLeft}px`;
                hint.style.top = `${label.offsetTop + label.offsetHeight}px`; // the styles add the gap
            }
            hint.hidden = !shown;
        },
        // The page holds the lists' start items already: those it keeps.
        setItems(id, items, selected) {
            const list = byId(id);
            const same = list.options.length === items.length &&
                         items.every((item, i) => list.options[i].text === item);
            if (!same) list.replaceChildren(...items.map((item) => new Option(item)));
            // A selection made again is still news to a reader in chromium.
            if (list.selectedIndex !== selected) list.selectedIndex = selected;
        },
        entryText(id) { return entries.get(id).text(); },
        clearEntry(id) { entries.get(id).set(''); },
        selectAll(id) { entries.get(id).selectAll(); },
        focus(id) { byId(id).focus(); },
        // Each picture a button has shown keeps its own element, so that a
        // quick press never asks for a picture it then gives up; a new one
        // is a copy of the hidden picture that holds it, loaded with the page.
        showPicture(id, file) {
            let shown = null;
            for (const picture of byId(id).querySelectorAll('img')) {
                picture.hidden = picture.dataset.file !== file;
                if (!picture.hidden) shown = picture;
            }
            if (!shown) byId(id).append(document.querySelector(`img[data-file="${file}"]`).parentElement.cloneNode(true));
        },
        // The live region, emptied first so that the same results said
        // again are news again.
        announce(text) {
            const region = byId('announcement');
            region.textContent = '';
            setTimeout(() => { region.textContent = text; }, 50);
        },
        // The first of the results out of the visual viewport (on a small
        // screen, the keyboard up or the page zoomed) scrolled into view,
        // smoothly unless the user asks for less motion.
        reveal(ids) {
            const view = visualViewport;
            for (const id of ids) {
                const area = byId(id).getBoundingClientRect();
                const top = area.top - (view?.offsetTop ?? 0), height = view?.height ?? innerHeight;
                if (top >= 0 && top + area.height <= height) continue;
                const reduced = matchMedia('(prefers-reduced-motion: reduce)').matches;
                byId(id).scrollIntoView({block: 'center', inline: 'nearest', behavior: reduced ? 'auto' : 'smooth'});
                return;
            }
        },
        // Modal: the rest of the page takes nothing until it is closed.
        showBox(error, title, text, button) {
            box.className = error ? 'error' : 'warning';
            byId('box-title').textContent = title;
            byId('box-text').textContent = text;
            byId('box-ok').textContent = button;
            ++boxesShown;
            if (!box.contains(document.activeElement)) focusBeforeBox = document.activeElement;
            backdrop.hidden = false;
            box.setAttribute('open', '');
            byId('box-ok').focus();
        },
        open(address) { window.open(address, '_blank', 'noopener,noreferrer'); },
        now() {
            const now = new Date();
            const time = ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 +
                         now.getMilliseconds();
            return [now.getFullYear(), now.getMonth() + 1, now.getDate(), time];
        },
        // The browser's locale: what it writes between the 1 and the 5 of 1.5.
        decimalSeparator() {
            const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
            return part ? part.value : '.';
        },
    };

    // --- Today, before the program comes ---------------------------------------------------

    // The date lists show today's month and day as soon as this runs, as
    // the program's reset will from the same clock, so that nothing moves
    // when it attaches (a reader, Orca in Firefox, follows a list whose
    // pick the program changes). The page holds January's 31 days; the days
    // this month lacks go, by the calendar of the clock the program reads.
    {
        const [year, month, day] = globalThis.talvanePage.now();
        const days = new Date(year, month, 0).getDate();
        const dayList = byId('cmbDay');
        byId('cmbMonth').selectedIndex = month - 1;
        while (dayList.options.length > days) dayList.remove(days);
        dayList.selectedIndex = day - 1;
    }

    // --- What the user does ----------------------------------------------------------------

    // Pictures and labels report presses and releases as they come, by mouse,
    // pen or touch; the program decides what a click is. A press held keeps
    // the pointer, so the release arrives wherever it happens. The second
    // press of a double click (the browser gives presses no click count) is
    // one of the same button, on the same element, soon and near the first.
    let lastPress = {element: null, button: -1, time: 0, x: 0, y: 0};
    // A link opened another way than by a plain left click (the middle
    // button, a key held for a new tab or window, its menu) is the browser's.
    const browsers = (event) => event.currentTarget.hasAttribute('href') &&
        (event.button !== 0 || event.ctrlKey || event.shiftKey || event.metaKey || event.altKey);
    function pressed(event) {
        const element = event.currentTarget;
        if (!program || browsers(event)) return;
        event.preventDefault(); // no focus, no text selection
        element.setPointerCapture(event.pointerId);
        const second = lastPress.element === element && lastPress.button === event.button &&
                       event.timeStamp - lastPress.time < 500 &&
                       Math.abs(event.clientX - lastPress.x) < 5 && Math.abs(event.clientY - lastPress.y) < 5;
        lastPress = second ? {element: null, button: -1, time: 0, x: 0, y: 0}
                           : {element, button: event.button, time: event.timeStamp,
                              x: event.clientX, y: event.clientY};
        if (second) program._TalvaneMouseDoubleClick(numberOf(element), event.button);
        else program._TalvaneMouseDown(numberOf(element), event.button);
    }
    function released(event) {
        const element = event.currentTarget;
        if (!program || browsers(event) || !element.hasPointerCapture(event.pointerId)) return;
        const area = element.getBoundingClientRect();
        const inside = event.clientX >= area.left && event.clientX < area.right &&
                       event.clientY >= area.top && event.clientY < area.bottom;
        program._TalvaneMouseUp(numberOf(element), event.button, inside ? 1 : 0,
                                event.pointerType === 'touch' ? 1 : 0);
    }
    // A click with no pointer behind it (detail 0) is an assistive
    // technology's press; the keyboard's are the form's own (below). A
    // link's own opening is the program's, but before it arrives.
    let keyTaken = false;
    function clicked(event) {
        if (!program || browsers(event)) return;
        event.preventDefault();
        if (event.detail === 0 && !keyTaken) program._TalvanePress(numberOf(event.currentTarget));
    }
    for (const element of document.querySelectorAll('.button, .label')) {
        element.addEventListener('pointerdown', pressed);
        element.addEventListener('pointerup', released);
        element.addEventListener('pointercancel', released);
        element.addEventListener('click', clicked);
        element.addEventListener('contextmenu', (event) => {
            if (!element.hasAttribute('href')) event.preventDefault();
        });
    }

    // The keys the form answers, by their place in the page's list (TKey's
    // order); an input method's keys are its own.
    const kKeys = form.dataset.keys.split(' ');
    function keyOf(event) {
        if (event.isComposing || event.keyCode === 229) return -1;
        if (event.ctrlKey || event.altKey || event.metaKey) return -1;
        if (event.key === 'Tab') return kKeys.indexOf(event.shiftKey ? 'BackTab' : 'Tab');
        if (event.shiftKey) return -1;
        return kKeys.indexOf(event.key === ' ' ? 'Space' : event.key);
    }
    const componentOf = (event) => event.target.closest?.('[data-id]');
    // What the form takes goes no further: no click of the browser's own, no move of its own.
    for (const [type, call] of [['keydown', '_TalvaneKeyDown'], ['keyup', '_TalvaneKeyUp']]) {
        form.addEventListener(type, (event) => {
            const element = componentOf(event), key = keyOf(event);
            if (!program || !element || key < 0) return;
            if (!program[call](numberOf(element), key, event.repeat ? 1 : 0)) return;
            event.preventDefault();
            keyTaken = true; // a click the browser still makes of it is none
            setTimeout(() => { keyTaken = false; });
        });
    }
    form.addEventListener('focusin', (event) => {
        const element = componentOf(event);
        program?._TalvaneFocused(element ? numberOf(element) : -1);
    });
    form.addEventListener('focusout', (event) => {
        if (!form.contains(event.relatedTarget)) program?._TalvaneFocused(-1);
    });
    // A pick by the user; the program's own selections fire no change. The
    // picks made before the program is there reach it once it is, in the
    // order they were made, as the user's own.
    const pickedEarly = [];
    for (const list of document.querySelectorAll('select[data-id]')) {
        list.addEventListener('change', () => {
            if (program) program._TalvanePicked(numberOf(list), list.selectedIndex);
            else pickedEarly.push([list, list.selectedIndex]);
        });
    }

    // WebKit empties the entries of a page it brings back from its
    // back/forward cache (autocomplete is off: no history of what was
    // typed), a moment after the page shows; what they held is put back.
    let heldOnLeaving = null;
    addEventListener('pagehide', () => {
        heldOnLeaving = new Map([...entries].map(([id, entry]) => [id, entry.text()]));
    });
    addEventListener('pageshow', (event) => {
        if (!event.persisted || !heldOnLeaving) return;
        const held = heldOnLeaving;
        const putBack = () => {
            for (const [id, text] of held)
                if (entries.get(id).text() !== text) entries.get(id).set(text);
        };
        putBack();
        setTimeout(putBack);
    });

    // Cached for the next visit, and for opening without a network: once
    // the page is whole and the program there, not in their way.
    function cacheForLater() {
        if ('serviceWorker' in navigator && location.protocol !== 'file:')
            navigator.serviceWorker.register('sw.js').catch(() => {});
    }

    // The program attaches to the page as the user left it: what was typed
    // and picked meanwhile stays. Until then, and if it cannot come, the
    // page says so in its status, and its buttons are not offered.
    const status = byId('status');
    // The module compiles while it streams in; starting the program waits
    // for a task of its own, so that no task holds the page for long.
    const nextTask = () => new Promise((resolve) => setTimeout(resolve));
    async function attach(module) {
        await nextTask();
        const typed = [...entries].map(([id, entry]) => [id, entry.text()]);
        const focused = form.contains(document.activeElement) ? document.activeElement : null;
        program = module;
        program._TalvaneStart();
        for (const [id, text] of typed) if (text) entries.get(id).set(text);
        // Each list shows its pick, as a live one does, unless the program
        // has since rebuilt it without that item (a day the month then
        // lacks): the program's rule then picks for it.
        for (const [list, index] of pickedEarly.splice(0)) {
            if (index >= 0 && index < list.options.length) list.selectedIndex = index;
            program._TalvanePicked(numberOf(list), index);
        }
        focused?.focus(); // the user's place, not the start's
        for (const button of document.querySelectorAll('.button')) button.removeAttribute('aria-disabled');
        form.removeAttribute('aria-busy');
        status.textContent = '';
        // Usable from here on: for the tests and the benchmark.
        document.documentElement.dataset.ready = '';
        performance.mark('talvane-ready');
        if (document.readyState === 'complete') cacheForLater();
        else addEventListener('load', cacheForLater, {once: true});
    }
    function failed() {
        form.removeAttribute('aria-busy');
        form.classList.add('failed');
        status.textContent = status.dataset.failed;
    }
    const module = form.dataset.module;
    if (typeof TalvaneModule === 'function')
        TalvaneModule({locateFile: (file) => (file.endsWith('.wasm') ? module : file)}).then(attach, failed);
    else
        failed();
})();
