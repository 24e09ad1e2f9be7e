// How an action on the card ended, by the numbers the program knows them
// by (WebFront.d.ts: TalvanePage.copyCard).
export const kEnd = {done: 0, textOnly: 1, cancelled: 2, failed: 3};
