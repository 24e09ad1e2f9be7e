// The pictures: each falls back to its JPEG where its AVIF cannot be had
// (a <picture> never does: an AVIF answered 404 is a broken image), and
// one that cannot be had in either format is marked missing, which leaves
// what lies under it in view (the styles): a button's name, the panels'
// colours. Which picture a component shows is the program's; the card's
// picture is the card's own (no data-file).

/** @param {HTMLImageElement} picture */
function fellThrough(picture) {
    const avif = picture.parentElement?.querySelector('source');
    // Without its source the <picture> takes the <img>'s own JPEG.
    if (avif) avif.remove();
    else picture.classList.add('missing');
}

export function keepPicturesShown() {
    // A picture's error does not bubble; it passes the document on its way.
    document.addEventListener('error', (event) => {
        if (event.target instanceof HTMLImageElement && event.target.dataset.file) fellThrough(event.target);
    }, true);
    // Those that failed before this ran.
    for (const picture of /** @type {NodeListOf<HTMLImageElement>} */ (document.querySelectorAll('img[data-file]')))
        if (picture.complete && picture.naturalWidth === 0) fellThrough(picture);
}
