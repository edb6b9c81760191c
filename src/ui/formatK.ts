import { formatK as formatThousands, roundHalfUp } from '../shared';

let lastRounded = Number.NaN;
let lastText = '';

/**
 * Money in thousands, as the shared formatter writes it. The money readout
 * asks every frame, so the last rounded value's text is kept and handed back
 * while the value stays the same.
 */
export function formatK(thousands: number): string {
  const rounded = roundHalfUp(thousands) + 0;
  if (rounded !== lastRounded) {
    lastRounded = rounded;
    lastText = formatThousands(rounded);
  }
  return lastText;
}
