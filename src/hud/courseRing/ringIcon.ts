// A round button face: an icon inside a progress ring, as an SVG text.

export interface RingColours {
  stroke: string;
  fill: string;
  ring: string;
}

const SIZE = 52;
const RADIUS = 23;
const ICON_OFFSET = 14;
const TRACK = '#e6dccb';

/** A graduation cap on a 24-unit grid: the board, its tassel and the cap's band. */
export const graduationCap = 'M2 9 L12 4 L22 9 L12 14 Z M6 11 V16 C9 19 15 19 18 16 V11 M22 9 V15';

/** The 52 × 52 face: the icon path over a ring filled to `progress` (0..1), starting at the top. */
export function ringIcon(iconPath: string, colours: RingColours, progress: number): string {
  const centre = SIZE / 2;
  const round = 2 * Math.PI * RADIUS;
  const dash = (round * Math.min(1, Math.max(0, progress))).toFixed(1);
  return [
    `<svg xmlns="http://www.w3.org/2000/svg" width="${SIZE}" height="${SIZE}" viewBox="0 0 ${SIZE} ${SIZE}">`,
    `<circle cx="${centre}" cy="${centre}" r="${RADIUS}" fill="${colours.fill}" stroke="${TRACK}" stroke-width="4"/>`,
    `<circle cx="${centre}" cy="${centre}" r="${RADIUS}" fill="none" stroke="${colours.ring}" stroke-width="4" stroke-linecap="round"`,
    ` stroke-dasharray="${dash} ${round.toFixed(1)}" transform="rotate(-90 ${centre} ${centre})"/>`,
    `<g transform="translate(${ICON_OFFSET} ${ICON_OFFSET})" fill="none" stroke="${colours.stroke}" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">`,
    `<path d="${iconPath}"/></g></svg>`,
  ].join('');
}
