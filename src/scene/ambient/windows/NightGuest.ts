import { risingHearts } from '../hearts';
import { randomLineText } from '../lineText';
import { NightPair } from './NightPair';
import type { HalfWindow } from './visibleWindows';
import type { GuestContext } from './WindowGuest';

export const PINK_ROOM = 0xf7b9c9;
const NIGHT_SECONDS = 11;
const SAY_AT = 0.8;
const SAY_SECONDS = 6;
const SWAY_RATE = 8;
const FAST_SWAY_RATE = 14;
const STARTLED_AT = 5;
const COMPLAINT_AT = 3;
const HEARTS = 2;
const HEART_RISE = 50;
const HEART_CYCLE = 1.4;

/** A couple in a pink-lit room: she leans on him, laughing, until something startles her. */
export class NightGuest extends NightPair {
  constructor(ctx: GuestContext, spot: HalfWindow, names: readonly string[]) {
    super(ctx, spot, 'night', NIGHT_SECONDS, names);
    this.complainAt = COMPLAINT_AT;
    this.voice.sayText(randomLineText('window.night', ctx.rand), SAY_AT, SAY_SECONDS);
  }

  protected animate(t: number, time: number): void {
    const startled = this.life >= STARTLED_AT;
    this.paintRoom(PINK_ROOM);
    this.cosy(t, startled ? FAST_SWAY_RATE : SWAY_RATE);
    risingHearts(this.fx, 0, -70, t, HEARTS, HEART_RISE, HEART_CYCLE);
    this.moods(time, 'happy', startled ? 'surprised' : 'laugh');
  }
}
