import { designSize, desktopPointer, type Insets } from '../../ui';
import { UPGRADE_SIZE, type HudControls } from './hudControls';

const MAX_SCALE = 2.2;
const DESKTOP_K = 0.62;
const TOUCH_K = 0.38;
const HOME_Y = 960;

/** The controls' scale: bigger on a small-scaled window, never below 1 or above 2.2. */
export function controlScale(uiScale: number, desktop = desktopPointer()): number {
  return Math.min(MAX_SCALE, Math.max(1, (desktop ? DESKTOP_K : TOUCH_K) / uiScale));
}

/** Places the controls for a view w units wide at scale t, inside the safe insets (in design units). */
export function layControls(c: HudControls, w: number, t: number, safe: Insets): void {
  const left = 16 + safe.left;
  const right = w - 16 - safe.right;
  const top = 14 + safe.top;
  const s = controlScale(t);
  for (const node of [c.money, c.stock, c.clock, c.sound, c.upgradeHolder, c.pause, c.photo, c.forecast, c.supply, c.home]) {
    node.scale.set(s);
  }
  c.journal.scale.set(1.3 * s);
  c.money.position.set(left, top);
  c.stock.position.set(left + 206 * s, top);
  c.clock.position.set(right - 190 * s, top);
  const row = top + 130 * s;
  c.sound.position.set(right - 44 * s, row);
  c.pause.position.set(right - 132 * s, row);
  c.photo.position.set(right - 220 * s, row);
  c.forecast.position.set(right - 308 * s, row);
  c.supply.position.set(right - 44 * s, top + 218 * s);
  c.journal.position.set(right - 56 * s, top + 318 * s);
  c.home.position.set(left + 50 * s, HOME_Y);
  const middle = (left + right) / 2;
  c.upgradeHolder.position.set(middle - (UPGRADE_SIZE.w / 2) * s, designSize.height - 260 * s - safe.bottom);
}
