import type { Graphics } from 'pixi.js';
import { uiColours } from '../../ui';
import { MOON_FROM } from './readouts';

const COVER = 0x9a3b28;
const SPINE = 0x6b2a1c;
const PAGE_LINES = 0xf3d9b8;
const SUN = 0xf5c344;
const RAYS = 0xe0a030;
const MOON = 0xf3e6b4;
const ARROW = 0x7cb342;

/** The journal button's notebook: a brick cover, a dark spine and two light lines. */
export function drawNotebook(g: Graphics): Graphics {
  return g
    .clear()
    .roundRect(-16, -20, 32, 40, 5)
    .fill(COVER)
    .stroke({ width: 3, color: uiColours.ink })
    .rect(-16, -20, 7, 40)
    .fill(SPINE)
    .moveTo(-3, -9)
    .lineTo(11, -9)
    .moveTo(-3, -1)
    .lineTo(11, -1)
    .stroke({ width: 3, color: PAGE_LINES, cap: 'round' });
}

/** The jump-home glyph: a house roof over an arrow pointing sideways to the stall. */
export function drawHomeArrow(g: Graphics): Graphics {
  // A roof over an arrow that points right; the HUD mirrors it to point the
  // way the stand lies.
  return g
    .clear()
    .moveTo(-12, -8)
    .lineTo(0, -20)
    .lineTo(12, -8)
    .moveTo(-16, 8)
    .lineTo(16, 8)
    .moveTo(7, -1)
    .lineTo(16, 8)
    .lineTo(7, 17)
    .stroke({ width: 6, color: uiColours.brick, cap: 'round', join: 'round' });
}

/** The upgrade button's up arrow in green with an ink outline. */
export function drawUpArrow(g: Graphics): Graphics {
  return g
    .clear()
    .poly([0, -26, 24, 0, 10, 0, 10, 24, -10, 24, -10, 0, -24, 0])
    .fill(ARROW)
    .stroke({ width: 4, color: uiColours.ink, join: 'round' });
}

/** The clock's disc: a sun turned to the hour, or an upright crescent moon from 18.3 h. */
export function drawSky(g: Graphics, hour: number): Graphics {
  g.clear();
  if (hour >= MOON_FROM) {
    g.circle(0, 0, 20).fill(MOON).circle(9, -6, 17).cut();
    g.rotation = 0;
    return g;
  }
  for (let i = 0; i < 8; i++) {
    const a = (i * Math.PI) / 4;
    g.moveTo(26 * Math.cos(a), 26 * Math.sin(a)).lineTo(33 * Math.cos(a), 33 * Math.sin(a));
  }
  g.stroke({ width: 4, color: RAYS, cap: 'round' }).circle(0, 0, 20).fill(SUN);
  return g;
}

export type SoundState = 'off' | 'on' | 'wait';
const WAIT_GREY = 0xa89a86;

/** The sound button's speaker: two arcs while on or waiting (greyed while waiting), a red cross while off. */
export function drawSpeaker(g: Graphics, state: SoundState): Graphics {
  const colour = state === 'wait' ? WAIT_GREY : uiColours.ink;
  g.clear().poly([-18, -7, -10, -7, 0, -16, 0, 16, -10, 7, -18, 7]).fill(colour);
  if (state === 'off') {
    return g.moveTo(6, -9).lineTo(20, 9).moveTo(20, -9).lineTo(6, 9).stroke({ width: 5, color: uiColours.alert, cap: 'round' });
  }
  for (const r of [12, 21]) g.moveTo(r * Math.cos(-0.9), r * Math.sin(-0.9)).arc(0, 0, r, -0.9, 0.9);
  return g.stroke({ width: 5, color: colour, cap: 'round' });
}
