import type { Texture } from 'pixi.js';
import type { Rig } from '../../../figures';
import { talkFlap } from '../../../figures';
import { pickOf, teeLook } from '../ambientLook';
import { capitalised, randomLineText } from '../lineText';
import type { HalfWindow } from './visibleWindows';
import { WindowGuest, type GuestContext } from './WindowGuest';

const shirts = [0xf2b8a2, 0xa8d5c2, 0xc9d6ea, 0xf3c64b, 0xe7c6de] as const;
const heads = ['hair', 'hairLong', 'cap'] as const;
const PANTS = 0x3c3a38;
const PHONE_IDLE = 0.3;
const SAY_FROM = 1.2;
const SAY_SPAN = 2;
const COMPLAIN_SAY = 0.5;
const SAY_SECONDS = 3;
const NAMED_COMPLAINT = 0.75;
const STRETCH_RISE = 1;
const DROP = 0x7fb6d9;
const DROPS = 4;
const DROP_FALL = 90;
const DROP_RATE = 1.8;

/** What a neighbour complains about: the window and the names of its house. */
export interface Nearby {
  x: number;
  sill: number;
  names: readonly string[];
}

/** Items the day's acts hold, and at what scale. */
const heldBy: Record<string, [prop: string, scale: number]> = {
  laundry: ['shirt', 0.55],
  water: ['can', 0.5],
  blanket: ['blanket', 0.6],
  karaoke: ['mic', 0.45],
};

/**
 * A resident at a window in the day: hanging a shirt, watering the plants,
 * stretching, shaking a blanket, singing karaoke, chatting down to the
 * street, or complaining about the neighbours' noise.
 */
export class DayGuest extends WindowGuest {
  readonly rig: Rig;
  readonly idle: 'phone' | 'wait';
  readonly line: string | null;
  private readonly facing: 1 | -1;
  private readonly phone: Texture;

  constructor(ctx: GuestContext, spot: HalfWindow, act: string, total: number, names: readonly string[], near?: Nearby) {
    super(ctx, spot, act, total, names);
    const rand = ctx.rand;
    this.facing = rand() < 0.5 ? 1 : -1;
    this.rig = this.figure(teeLook(pickOf(shirts, rand), PANTS, pickOf(heads, rand)), this.facing);
    this.idle = rand() < PHONE_IDLE ? 'phone' : 'wait';
    this.phone = ctx.art.phone();
    const held = heldBy[act];
    if (held) this.rig.hold(ctx.art.windowProp(held[0]), held[1]);
    this.line = this.lineFor(act, rand, near);
    const complaint = act === 'complain';
    this.alarm = complaint;
    const at = complaint ? COMPLAIN_SAY : SAY_FROM + SAY_SPAN * rand();
    this.voice.sayText(this.line, at, SAY_SECONDS);
  }

  private lineFor(act: string, rand: () => number, near?: Nearby): string | null {
    const named = near?.names[near.names.length - 1];
    if (act === 'complain' && named && rand() < NAMED_COMPLAINT) {
      const text = randomLineText('window.complainName', rand);
      return text && capitalised(text.replaceAll('{n}', named));
    }
    return randomLineText(`window.${act}`, rand) ?? randomLineText('window.chat', rand);
  }

  protected animate(t: number, time: number): void {
    const rig = this.rig;
    const ahead = this.facing;
    const speaking = this.voice.speaking(this.life);
    const line = speaking ? (this.line ?? '') : '';
    rig.position.set(0, this.feetY);
    switch (this.act) {
      case 'laundry':
        rig.pose('stand', t);
        rig.reach(70 * ahead, -60 + 6 * Math.sin(2 * t), 'front', 1, true);
        break;
      case 'water':
        rig.pose('stand', t);
        rig.reach(64 * ahead, -26, 'front', 1);
        this.drops(66 * ahead, -20, t);
        break;
      case 'blanket':
        rig.pose('stand', t);
        rig.reach(60 * ahead, -70 + 16 * Math.sin(12 * t), 'front', 1, true);
        break;
      case 'karaoke':
        rig.pose(Math.sin(3 * t) > 0 ? 'talk' : 'wave', t);
        break;
      case 'stretch':
        rig.pose('stand', t);
        rig.reach(6 * ahead, -260, 'front', Math.min(1, this.life / STRETCH_RISE), true);
        break;
      case 'complain':
        rig.pose(Math.sin(6 * t) > 0 ? 'point' : 'talk', t);
        break;
      default:
        if (speaking) rig.pose(line.includes('kìa') ? 'point' : line.includes('ơi') || line.includes('lên') ? 'wave' : 'talk', t);
        else rig.pose(this.idle, t);
        rig.hold(!speaking && this.idle === 'phone' ? this.phone : null, 0.8);
    }
    const mood = this.act === 'complain' ? 'angry' : speaking ? (line.includes('quá') || line.includes('trời') ? 'surprised' : 'laugh') : 'happy';
    rig.setMood(mood, speaking && talkFlap(time, this.x));
  }

  /** Drops falling from the can's spout. */
  private drops(x: number, y: number, t: number): void {
    for (let i = 0; i < DROPS; i++) {
      const k = (t * DROP_RATE + i / DROPS) % 1;
      this.outside.circle(x + 4 * i - 6, y + DROP_FALL * k, 2.5).fill({ color: DROP, alpha: 1 - k });
    }
  }
}
