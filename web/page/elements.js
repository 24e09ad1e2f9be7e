// The page's elements as the generator wrote them (web/PageHtml.cpp): the
// window, an element by its id, a component's number in the table. Every
// other module finds its elements here; this one changes none of them.

/** The window, with the program's rules. */
export const form = /** @type {HTMLElement} */ (document.querySelector('main'));

/** @param {string} id */
export const byId = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

/** A component's number in the table, as the program knows it. @param {HTMLElement} element */
export const numberOf = (element) => Number(element.dataset.id);
