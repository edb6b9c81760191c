/**
 * The cards over the street, each with what a hurried player presses on it:
 * what is free is taken, the rest left for later. The play tests and the
 * desktop memory benchmark answer them alike.
 */
export const STREET_CARD_ANSWERS: ReadonlyArray<readonly [overlay: string, button: string]> = [
  ['#gift-notice', '#gift-ok'],
  ['#invest-page', '#invest-skip'],
  ['#angel-offer', '#angel-no'],
  ['#offer-card', '#offer-no'],
  ['#deal-card', '#deal-card #later'],
  ['#takeover-card', '#to-later'],
  ['#tax-card', '#tax-pay:enabled, #tax-later'],
  ['#lease-card', '#lease-pay:enabled, #lease-3:enabled, #lease-5:enabled'],
  ['#gripe-card', '#gripe-card button:enabled'],
];
