import type { Graphics, Texture } from 'pixi.js';
import type { Rig } from '../../../figures';
import type { CraftProp } from './towerTexts';

/** What a figure alone in a pane is busy with. */
export type SoloAct = 'count' | 'phone' | 'boxes' | 'eat' | 'paper' | 'craft' | 'selfie' | 'nap' | 'wipe' | 'water' | 'meet' | 'chat' | 'argue' | 'fight';

/** What an act needs of the moment: its time, the facing, whether its line shows, and the props it draws with. */
export interface SoloScene {
  rig: Rig;
  g: Graphics;
  t: number;
  /** 1 facing right, −1 left. */
  ahead: 1 | -1;
  speaking: boolean;
  line: string;
  /** The test kitchen's prop and stall, for `craft`. */
  craft: { prop: CraftProp; stall: string } | null;
  /** The props in the hand: the phone and the watering can. */
  phone: Texture;
  can: Texture;
}

const DESK_Y = 76;
const INK = { width: 1.5, color: 0x2e2a28 };
const CASH_BOX = 0x9fd0a0;
const BOX = 0xc9a86a;
const PRINTER = 0x9aa3ab;
const STAMP = 0xd9544d;
const STOVE = 0x6f6a66;
const STEAM = 0xffffff;
const SPIT = 0xf2c43d;
const CANE = 0xd8e6a0;
const COFFEE = 0x6b4226;
const OVEN = 0x8a6a48;
const GLOW = 0xf29a3a;
const LOAF = 0xd9a55a;
const RED_BOWL = 0xd9544d;
const BOWL = 0xf0c070;
const LUNCH = 0xf2ecd8;
const FLASH = 0xffffff;

/** Poses a figure alone in a pane by its act and draws the act's props (room coordinates, the pane top at 0). */
export function playSolo(act: SoloAct, s: SoloScene): void {
  const { rig, g, t, ahead } = s;
  const at = (dx: number) => dx * ahead;
  rig.hold(null);
  switch (act) {
    case 'count': {
      rig.pose('stand', t);
      const bob = 5 * Math.sin(9 * t);
      g.rect(at(40) - 12, DESK_Y - 6, 24, 12).fill(CASH_BOX).stroke(INK);
      if (Math.sin(9 * t) > 0.6) g.rect(at(40) - 5, DESK_Y - 20, 10, 12).fill(0xe8f3e0).stroke(INK);
      rig.reach(at(40), DESK_Y - 10 + bob, 'front', 1, true);
      break;
    }
    case 'phone':
      rig.pose(s.speaking ? 'talk' : 'stand', t);
      rig.hold(s.phone, 0.8);
      break;
    case 'boxes': {
      rig.pose('stand', t);
      const y = DESK_Y - 14 * (Math.sin(2 * t) + 1);
      g.rect(at(24) - 18, y - 13, 36, 26).fill(BOX).stroke(INK);
      rig.reach(at(24), y, 'front', 1, true);
      break;
    }
    case 'eat':
      rig.pose('stand', t);
      g.rect(at(30) - 10, DESK_Y - 5, 20, 10).fill(LUNCH).stroke(INK);
      rig.reach(at(22), 22 + 18 * Math.max(0, Math.sin(3 * t)), 'front', 1);
      break;
    case 'paper': {
      rig.pose('stand', t);
      const px = at(-30);
      g.rect(px - 14, DESK_Y - 16, 28, 16).fill(PRINTER).stroke(INK);
      g.rect(px - 8, DESK_Y - 16 - ((30 * t) % 26), 16, (30 * t) % 26).fill(0xffffff);
      g.rect(at(30) - 9, DESK_Y - 3, 18, 6).fill(0xffffff).stroke(INK);
      if (Math.abs(Math.sin(4 * t)) < 0.25) g.circle(at(30), DESK_Y - 1, 3).fill(STAMP);
      rig.reach(at(30), DESK_Y - 8 - 6 * Math.abs(Math.sin(4 * t)), 'front', 1);
      break;
    }
    case 'craft':
      craft(s, at);
      break;
    case 'selfie':
      rig.pose(Math.sin(1.5 * t) > 0 ? 'wave' : 'stand', t);
      rig.reach(at(26), -6, 'front', 1);
      rig.hold(s.phone, 0.8);
      if (Math.sin(2.3 * t) > 0.93) g.circle(at(26), 0, 10).fill({ color: FLASH, alpha: 0.9 });
      break;
    case 'nap':
      rig.pose('stand', t);
      rig.look(0, 0.4 + 0.08 * Math.sin(1.2 * t));
      break;
    case 'wipe':
      rig.pose('stand', t);
      rig.reach(at(30) + 22 * Math.cos(5 * t), 44 + 12 * Math.sin(5 * t), 'front', 1);
      break;
    case 'water':
      rig.pose('stand', t);
      rig.reach(at(44), DESK_Y, 'front', 1);
      rig.hold(s.can, 0.45);
      break;
    case 'meet':
      rig.pose(Math.sin(2 * t) > 0 ? 'talk' : 'stand', t);
      break;
    default:
      rig.pose(s.speaking ? (s.line.includes('kìa') ? 'point' : 'talk') : 'stand', t);
  }
}

/** The test kitchen: a stove with a pot or fryer, a glass, the bread oven or a mixing bowl. */
function craft(s: SoloScene, at: (dx: number) => number): void {
  const { rig, g, t } = s;
  rig.pose('stand', t);
  const x = at(34);
  switch (s.craft?.prop) {
    case 'pot':
    case 'fryer': {
      g.rect(x - 16, DESK_Y - 4, 32, 8).fill(STOVE).stroke(INK);
      if (s.craft.prop === 'pot') g.rect(x - 12, DESK_Y - 22, 24, 18).fill(0x8f959b).stroke(INK);
      else g.ellipse(x, DESK_Y - 8, 15, 5).fill(0x3c3a38).stroke(INK);
      for (let i = 0; i < 3; i++) {
        const k = (t * 0.8 + i / 3) % 1;
        g.circle(x - 6 + 6 * i, DESK_Y - 26 - 26 * k, 3 + 4 * k).fill({ color: STEAM, alpha: 0.6 * (1 - k) });
      }
      if (s.craft.prop === 'fryer' && Math.sin(5 * t) > 0.7) g.circle(x + 10, DESK_Y - 18, 2.5).fill(SPIT);
      rig.reach(x + 4 * Math.sin(8 * t), DESK_Y - 20, 'front', 1);
      break;
    }
    case 'cup':
      g.rect(x - 6, DESK_Y - 18, 12, 18).fill({ color: 0xdfeef7, alpha: 0.8 }).stroke(INK);
      g.rect(x - 5, DESK_Y - 12, 10, 11).fill(s.craft.stall === 'nuocmia' ? CANE : COFFEE);
      rig.reach(x, DESK_Y - 20, 'front', 1);
      break;
    case 'bread': {
      g.rect(x - 18, DESK_Y - 26, 36, 26).fill(OVEN).stroke(INK);
      g.rect(x - 12, DESK_Y - 16, 24, 6).fill(GLOW);
      const slide = 10 * Math.sin(2 * t);
      g.ellipse(x - at(14) + at(slide), DESK_Y - 13, 9, 4).fill(LOAF).stroke(INK);
      rig.reach(x - at(14) + at(slide), DESK_Y - 14, 'front', 1);
      break;
    }
    default:
      g.ellipse(x, DESK_Y - 6, 14, 7).fill(s.craft?.stall === 'comtron' ? RED_BOWL : BOWL).stroke(INK);
      rig.reach(x + 6 * Math.cos(6 * t), DESK_Y - 10 + 3 * Math.sin(6 * t), 'front', 1);
  }
}
