import type { Rig } from '../../../figures';
import { talkFlap } from '../../../figures';
import { teeLook } from '../ambientLook';
import type { HalfWindow } from './visibleWindows';
import { WindowGuest, type GuestContext } from './WindowGuest';

const PANTS = 0x3c3a38;
export const herLook = teeLook(0xe0473c, PANTS, 'hairLong');
export const hisLook = teeLook(0xffffff, PANTS, 'hair');
/** How high on the other's back an embracing arm reaches. */
const BACK_HEIGHT = 105;
const CLOSE = 8;
const LEAN = 0.7;
/** The lean's share of the widest an upper body bends. */
const LEAN_BEND = 0.45;
const LEAN_SWAY = 0.05;

/** A woman and a man behind a window at night. */
export abstract class NightPair extends WindowGuest {
  readonly her: Rig;
  readonly him: Rig;

  constructor(ctx: GuestContext, spot: HalfWindow, act: string, total: number, names: readonly string[], man = hisLook) {
    super(ctx, spot, act, total, names);
    this.him = this.figure(man, 1);
    this.her = this.figure(herLook, -1);
  }

  /** Places a figure at x on the feet line, `sink` lower, facing that way. */
  protected place(rig: Rig, x: number, facing: 1 | -1, sink = 0): void {
    rig.position.set(x, this.feetY + sink);
    rig.scale.x = Math.abs(rig.scale.x) * facing;
  }

  /** The two standing close, each with both arms round the other, swaying by `sway` px. */
  protected embrace(t: number, sway = 0): void {
    this.place(this.him, -CLOSE + sway, 1);
    this.place(this.her, CLOSE + sway, -1);
    for (const [rig, other] of [[this.him, this.her], [this.her, this.him]] as const) {
      rig.pose('stand', t);
      rig.reach(other.x + 12 * Math.sign(other.x - rig.x), rig.y - BACK_HEIGHT, 'front', 1, true);
    }
  }

  /** He holds her while she leans on him, swaying at the rate. */
  protected cosy(t: number, swayRate: number): void {
    const { him, her } = this;
    this.place(him, -12, 1);
    this.place(her, 10, -1);
    him.pose('stand', t);
    him.reach(her.x, her.y - 100, 'front', 1);
    her.pose('stand', t);
    const bend = LEAN * LEAN_BEND + LEAN_SWAY * Math.sin(swayRate * t);
    her.upperBack.rotation = bend;
    her.upperFront.rotation = bend;
  }

  /** Moods and mouths: whoever has a line showing talks. */
  protected moods(time: number, his: string, hers: string): void {
    const talking = this.voice.speaking(this.life) && talkFlap(time, this.x);
    this.him.setMood(his, talking);
    this.her.setMood(hers, talking);
  }
}
