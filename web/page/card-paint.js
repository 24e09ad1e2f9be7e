// The card painted from the program's steps, each over the ones before, on
// a canvas of its own size in card pixels (shown at half that, so at twice
// the pixels of its place on the page), in the page's fonts once they are
// there; and that canvas as a PNG. A step is WebFront.d.ts's TalvaneCard's.
const kStepNumbers = 10;
const kTextAlign = /** @type {const} */ (['left', 'center', 'right']);
const kFill = 0, kFrame = 1, kLine = 2, kText = 3;

/** The fonts the texts are drawn in, each with its texts. @param {TalvaneCard} card */
function fontsOf({steps, strings}) {
    /** @type {Map<string, string>} */
    const fonts = new Map();
    for (let i = 0; i < steps.length; i += kStepNumbers) {
        if (steps[i] !== kText) continue;
        const font = strings[steps[i + 9]];
        fonts.set(font, (fonts.get(font) ?? '') + strings[steps[i + 8]]);
    }
    return fonts;
}

/** @param {TalvaneCard} card @returns {Promise<Blob>} */
export async function paintCard(card) {
    // A font that cannot come (answered 404, the network gone) leaves its
    // texts in the faces the page falls back to.
    await Promise.all([...fontsOf(card)].map(([font, text]) => document.fonts.load(font, text).catch(() => [])));
    await document.fonts.ready;
    const canvas = document.createElement('canvas');
    canvas.width = card.width;
    canvas.height = card.height;
    const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
    context.textBaseline = 'middle';
    const {steps, strings} = card;
    let colour = -1;
    for (let i = 0; i < steps.length; i += kStepNumbers) {
        const kind = steps[i], left = steps[i + 1], top = steps[i + 2], width = steps[i + 3],
              height = steps[i + 4], line = steps[i + 6];
        if (steps[i + 5] !== colour) {
            colour = steps[i + 5];
            context.fillStyle = `#${colour.toString(16).padStart(6, '0')}`;
        }
        if (kind === kFill) {
            context.fillRect(left, top, width, height);
        } else if (kind === kFrame) { // its lines inside the rectangle
            context.fillRect(left, top, width, line);
            context.fillRect(left, top + height - line, width, line);
            context.fillRect(left, top, line, height);
            context.fillRect(left + width - line, top, line, height);
        } else if (kind === kLine) { // across its width, centred on it; a card's lines are straight
            if (height === 0) context.fillRect(left, top - (line >> 1), width, line);
            else context.fillRect(left - (line >> 1), top, line, height);
        } else { // one line, whole where it is wider than its box
            const align = kTextAlign[steps[i + 7]];
            context.font = strings[steps[i + 9]];
            context.textAlign = align;
            const x = align === 'left' ? left : align === 'right' ? left + width : left + width / 2;
            context.fillText(strings[steps[i + 8]], x, top + height / 2);
        }
    }
    return new Promise((resolve, reject) => canvas.toBlob(
        (png) => (png ? resolve(png) : reject(new Error('the card as a PNG'))), 'image/png'));
}
