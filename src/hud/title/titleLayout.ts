import type { Insets } from '../../ui';

/** The title screen's working space for a window. */
export interface TitleSpace {
  landscape: boolean;
  /** CSS pixels per screen unit. */
  scale: number;
  W: number;
  H: number;
  /** Safe insets in screen units. */
  safe: Insets;
  /** Centre x of the safe area. */
  c: number;
}

const LANDSCAPE_RATIO = 1.05;

/** Landscape windows lay out in a 1900 × 1000 space, portrait ones in 900 × 1500, never enlarged. */
export function titleSpace(w: number, h: number, insets: Insets): TitleSpace {
  const landscape = w > LANDSCAPE_RATIO * h;
  const scale = landscape ? Math.min(w / 1900, h / 1000, 1) : Math.min(w / 900, h / 1500, 1);
  const safe = { top: insets.top / scale, right: insets.right / scale, bottom: insets.bottom / scale, left: insets.left / scale };
  const W = w / scale;
  return { landscape, scale, W, H: h / scale, safe, c: safe.left + (W - safe.left - safe.right) / 2 };
}

/** Where the banner, the version line and the buttons go. */
export interface TitlePlaces {
  bannerScale: number;
  bannerY: number;
  versionY: number;
  /** Centres of the start buttons, first to last. */
  buttons: Array<{ x: number; y: number }>;
}

const BUTTON_W = 460;
const BUTTON_H = 124;
const SIDE_GAP = 56;
const STACK_GAP = 44;

export function titlePlaces(space: TitleSpace, buttons: number): TitlePlaces {
  const { landscape, W, H, safe, c } = space;
  const bannerScale = Math.min(landscape ? 0.95 : 1, (W - safe.left - safe.right - 60) / 950);
  const bannerY = safe.top + (landscape ? 30 : 120) + 200 * bannerScale + 10;
  const bottomOf = Math.min(H - safe.bottom - 150, 0.8 * H);
  const versionY = landscape ? H - safe.bottom - 48 : bottomOf + 70;
  const places: Array<{ x: number; y: number }> = [];
  for (let i = 0; i < buttons; i++) {
    if (landscape) {
      const row = buttons * BUTTON_W + (buttons - 1) * SIDE_GAP;
      places.push({ x: c - row / 2 + BUTTON_W / 2 + i * (BUTTON_W + SIDE_GAP), y: versionY - 132 });
    } else {
      const fromLast = buttons - 1 - i;
      places.push({ x: c, y: bottomOf - BUTTON_H / 2 - fromLast * (BUTTON_H + STACK_GAP) });
    }
  }
  return { bannerScale, bannerY, versionY, buttons: places };
}
