// The cards' small vector drawings: the investor's portrait and the icons of
// the investor's contexts and the neighbours' offers, in ink outlines filled
// with the card's tint and a gold accent.

const INK = '#3c3a38';
const GOLD = '#f2c43d';

const svg = (body: string, w = 34, h = 32) =>
  `<svg width="${w}" height="${h}" viewBox="0 0 34 32" fill="none" stroke="${INK}" stroke-width="2" stroke-linejoin="round" stroke-linecap="round" aria-hidden="true">${body}</svg>`;

const people = (t: string) =>
  `<circle cx="9" cy="11" r="4" fill="${t}"/><circle cx="25" cy="11" r="4" fill="${t}"/><path d="M2 26c0-5 3-8 7-8s7 3 7 8z" fill="${t}"/><path d="M18 26c0-5 3-8 7-8s7 3 7 8z" fill="${t}"/><circle cx="17" cy="9" r="5" fill="${GOLD}"/><path d="M9 29c0-6 4-10 8-10s8 4 8 10z" fill="${GOLD}"/>`;

const ticket = (t: string) => `<rect x="3" y="7" width="28" height="18" rx="3" fill="${t}"/><path d="M11 7v18" stroke-dasharray="2 2"/><circle cx="21" cy="16" r="4" fill="${GOLD}"/>`;

const contextIcons: Record<string, (t: string) => string> = {
  crowd: people,
  debt: (t) => `<ellipse cx="13" cy="25" rx="9" ry="3" fill="${GOLD}"/><ellipse cx="13" cy="20" rx="9" ry="3" fill="${GOLD}"/><ellipse cx="13" cy="15" rx="9" ry="3" fill="${GOLD}"/><path d="M27 26V6M22 11l5-5 5 5" stroke="${t}" stroke-width="3"/>`,
  trouble: (t) => `<path d="M8 26l12-12" stroke-width="5" stroke="${t}"/><circle cx="23" cy="10" r="7" fill="${GOLD}"/><path d="M21 5l4 4 3-3" stroke-width="2.4"/>`,
  rain: (t) => `<path d="M3 16a14 12 0 0 1 28 0z" fill="${t}"/><path d="M17 16v10a3 3 0 0 1-6 0"/><path d="M17 4v-2" /><circle cx="8" cy="25" r="1.5" fill="${GOLD}"/>`,
  evening: (t) => `<path d="M20 4a12 12 0 1 0 10 17A10 10 0 0 1 20 4z" fill="${GOLD}"/><path d="M6 6l1 2 2 1-2 1-1 2-1-2-2-1 2-1z" fill="${t}"/><path d="M11 22l1 2 2 1-2 1-1 2-1-2-2-1 2-1z" fill="${t}"/>`,
  tower: (t) => `<rect x="9" y="3" width="16" height="27" rx="1" fill="${t}"/><path d="M13 8h2M19 8h2M13 13h2M19 13h2M13 18h2M19 18h2"/><rect x="14" y="23" width="6" height="7" fill="${GOLD}"/>`,
  lottery: ticket,
  neighbors: (t) => `<path d="M2 16l8-8 8 8v12H2z" fill="${t}"/><path d="M16 16l8-8 8 8v12H16z" fill="${GOLD}"/><rect x="7" y="21" width="5" height="7"/><rect x="21" y="21" width="5" height="7"/>`,
  first: (t) => `<path d="M17 30V14"/><path d="M17 16C17 9 11 6 5 7c0 6 5 9 12 9z" fill="${t}"/><path d="M17 13c0-6 5-9 11-8 0 5-4 8-11 8z" fill="${GOLD}"/>`,
  default: (t) => `<rect x="3" y="10" width="28" height="18" rx="3" fill="${t}"/><path d="M12 10V6h10v4"/><rect x="14" y="15" width="6" height="5" fill="${GOLD}"/>`,
};

const offerIcons: Record<string, (t: string) => string> = {
  house: (t) => `<path d="M3 15L17 4l14 11" /><path d="M6 13v16h22V13" fill="${t}"/><rect x="14" y="19" width="6" height="10" fill="${GOLD}"/>`,
  badge: (t) => `<path d="M17 3l12 4v9c0 7-5 11-12 14C10 27 5 23 5 16V7z" fill="${t}"/><path d="M17 10l2 4 4 .5-3 3 1 4-4-2-4 2 1-4-3-3 4-.5z" fill="${GOLD}"/>`,
  bike: (t) => `<circle cx="8" cy="24" r="5"/><circle cx="27" cy="24" r="5"/><path d="M8 24l6-10h8l5 10M14 14l-3-4h-3" /><rect x="17" y="5" width="11" height="8" rx="1" fill="${GOLD}"/><path d="M13 20h9" stroke="${t}" stroke-width="4"/>`,
  sack: (t) => `<path d="M12 8h10l-2-5h-6z" fill="${GOLD}"/><path d="M12 8c-7 5-9 11-7 17 1 3 4 4 12 4s11-1 12-4c2-6 0-12-7-17z" fill="${t}"/>`,
  group: people,
  coin: (t) => `<circle cx="17" cy="16" r="13" fill="${GOLD}"/><circle cx="17" cy="16" r="9" fill="${t}"/><path d="M14 10v12h3a5 5 0 0 0 0-10h-5M19 9h4"/>`,
  apron: (t) => `<path d="M11 4h12v6l5 2-2 17H8L6 12l5-2z" fill="${t}"/><rect x="13" y="16" width="8" height="6" fill="${GOLD}"/>`,
  broom: (t) => `<path d="M26 3L15 18" stroke-width="3"/><path d="M13 16l6 5-7 9-9-3z" fill="${GOLD}"/><path d="M8 24l4-4" stroke="${t}"/>`,
};

/** An investor context's icon in its tint; an unknown context has the briefcase. */
export const contextIcon = (id: string, tint: string) => svg((contextIcons[id] ?? contextIcons.default)(tint));

/** A neighbour offer's icon in its tint; an unknown one has the coin. */
export const offerIcon = (id: string, tint: string) => svg((offerIcons[id] ?? offerIcons.coin)(tint));

/** The investor in his suit and red tie on a disc of the tint. */
export function investorPortrait(tint: string, size: number): string {
  return (
    `<svg width="${size}" height="${size}" viewBox="0 0 64 64" aria-hidden="true"><circle cx="32" cy="32" r="32" fill="${tint}22"/>` +
    '<path d="M10 64c2-14 10-20 22-20s20 6 22 20z" fill="#2f3b5c" stroke="#3c3a38" stroke-width="2"/>' +
    '<path d="M26 45l6 6 6-6-3-1h-6z" fill="#fffdf6"/><path d="M30 48h4l2 14h-8z" fill="#d9544d" stroke="#3c3a38" stroke-width="1.5"/>' +
    '<circle cx="32" cy="28" r="13" fill="#f3d2b0" stroke="#3c3a38" stroke-width="2"/>' +
    '<path d="M19 26c0-9 6-13 13-13s13 4 13 12c-4-4-9-5-13-5s-9 2-13 6z" fill="#3c3a38"/>' +
    '<circle cx="27" cy="29" r="1.6" fill="#3c3a38"/><circle cx="37" cy="29" r="1.6" fill="#3c3a38"/>' +
    '<path d="M27 35q5 4 10 0" stroke="#3c3a38" stroke-width="2" fill="none" stroke-linecap="round"/></svg>'
  );
}

/** A 46 px rounded tile holding an icon, in the tint. */
export function iconTile(iconSvg: string, tint: string): HTMLDivElement {
  const tile = document.createElement('div');
  tile.setAttribute(
    'style',
    `flex:none;margin-left:auto;width:46px;height:46px;border-radius:14px;background:${tint}1f;border:2px solid ${tint}55;` +
      'display:flex;align-items:center;justify-content:center;box-sizing:border-box',
  );
  tile.innerHTML = iconSvg;
  return tile;
}
