import type { LaundryKind } from '../balcony/balconyPlan';
import { clamp01, teeLook } from '../ambientLook';
import { NightPair } from './NightPair';
import { PINK_ROOM } from './NightGuest';
import type { HalfWindow } from './visibleWindows';
import type { GuestContext } from './WindowGuest';

const CAUGHT_SECONDS = 12.5;
const LOVER = 0xf0c49c;
const LIT_ROOM = 0xf3e2b8;
const COSY_UNTIL = 2.5;
const COSY_LINE_AT = 0.6;
const DUCK_SECONDS = 0.8;
const DUCK_PX = 140;
const RUN_RATE = 9;
const RUN_INSET = 30;
const HIDE_LINE_AT = 4.2;
const EXCUSE_AT = 6.5;
const WIFE_AT = 9;
const COMPLAINT_AT = 5;
const SWAY_RATE = 8;
const THROWN_FROM = 60;

/** What he throws out of the window, and when. */
const thrown: ReadonlyArray<[at: number, kind: LaundryKind, color: number]> = [
  [4.3, 'shirt', 0x3f7fb5],
  [4.8, 'pants', 0x2f3b4c],
  [5.4, 'undies', 0xf08bb8],
];

/**
 * A caught lover: cosy in the pink room until a knock and the lights; she
 * ducks out of sight, he runs to and fro throwing his clothes out of the
 * window, then faces the door with an excuse and cowers.
 */
export class CaughtGuest extends NightPair {
  private tossed = 0;

  constructor(ctx: GuestContext, spot: HalfWindow, names: readonly string[]) {
    super(ctx, spot, 'caught', CAUGHT_SECONDS, names, teeLook(LOVER, 0x3c3a38, 'hair', LOVER));
    this.complainAt = COMPLAINT_AT;
  }

  protected animate(t: number, time: number): void {
    const life = this.life;
    if (life < COSY_UNTIL) {
      this.paintRoom(PINK_ROOM);
      this.cosy(t, SWAY_RATE);
      this.sayOnce('caught.cozy', COSY_LINE_AT);
      this.moods(time, 'happy', 'laugh');
      return;
    }
    this.paintRoom(LIT_ROOM);
    this.sayOnce('caught.knock', COSY_UNTIL, 3, true);
    const { him, her } = this;
    this.place(her, 10, -1, DUCK_PX * clamp01((life - COSY_UNTIL) / DUCK_SECONDS));
    her.pose('cower', t);
    if (life < EXCUSE_AT) {
      const run = RUN_RATE * (life - COSY_UNTIL);
      this.place(him, (this.w / 2 - RUN_INSET) * Math.sin(run), Math.cos(run) >= 0 ? 1 : -1);
      him.pose('jog', t);
      this.sayOnce('caught.hide', HIDE_LINE_AT);
      this.throwClothes(life);
    } else {
      this.place(him, 0, 1);
      him.pose(life < WIFE_AT ? 'talk' : 'cower', t);
      this.sayOnce('caught.excuse', EXCUSE_AT);
      this.sayOnce('caught.wife', WIFE_AT, 3, true);
    }
    this.moods(time, life < WIFE_AT ? 'surprised' : 'sad', 'surprised');
  }

  private throwClothes(life: number): void {
    while (this.tossed < thrown.length && life >= thrown[this.tossed][0]) {
      const [, kind, color] = thrown[this.tossed++];
      this.ctx.toss(kind, color, this.x + this.him.x, this.sill - THROWN_FROM);
    }
  }
}
