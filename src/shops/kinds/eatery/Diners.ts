import { type Container, Graphics, Sprite } from 'pixi.js';
import type { ArtBaker } from '../../../art';
import { SpeechBubble } from '../../../figures';
import { shopLooks } from '../../scene/shopLooks';
import { VisitorWalker } from '../../scene/VisitorWalker';
import { SHOP_FLOOR_Y } from '../../shopGeometry';
import type { EateryProps } from './eateryProps';
import type { Seat } from './Seat';

const TABLE_Y = SHOP_FLOOR_Y + 72;
const STOOL_Y = SHOP_FLOOR_Y + 80;
const SIT_Y = SHOP_FLOOR_Y + 76;
const ARRIVE_Y = SHOP_FLOOR_Y + 96;
const ON_TABLE_Y = TABLE_Y - 58;
const STOOL_OUT = 66;
const DISH_OUT = 24;
const SIDE_OUT = 4;
const TEA_OUT = 40;
const FAR = 900;
const WALK = 100;
const LOOKS = [shopLooks.worker, shopLooks.office, shopLooks.girl, shopLooks.uncle, shopLooks.student, shopLooks.auntie];
const NOODLE_MODES = ['gap', 'gap', 'hup', 'chanh', 'tuong', 'tra', 'phone', 'lau', 'noi'];
const RICE_MODES = ['gap', 'gap', 'muong', 'mam', 'tra', 'phone', 'lau', 'noi'];
const CALL_LEFT = 12;
const BUBBLE_Z = 5001;
const FX_Z = 5002;

/** The eatery's two sidewalk tables, their four seats and the diners who come, eat and leave. */
export class Diners {
  readonly seats: Seat[] = [];
  readonly tables: Sprite[] = [];
  readonly bubble = new SpeechBubble();
  readonly fx = new Graphics();
  private line: { text: string; x: number; y: number } | null = null;

  constructor(
    private readonly art: ArtBaker,
    private readonly props: EateryProps,
    private readonly depth: Container,
    private readonly rice: boolean,
    sx: number,
    shopW: number,
    private readonly door: number,
    private readonly walkY: number,
    seed: number,
    private readonly random: () => number,
  ) {
    const first = sx + shopW * (rice ? 0.16 : 0.24);
    const apart = rice ? 180 : 200;
    const dish = rice ? art.sceneProp('plate') : art.sceneProp('bowl');
    const extra = rice ? props.eggPlate : props.quay;
    this.bubble.zIndex = BUBBLE_Z;
    this.fx.zIndex = FX_Z;
    depth.addChild(this.bubble, this.fx);
    for (let n = 0; n < 2; n++) {
      const x = first + apart * n;
      const table = this.sprite(art.plasticTable(), x, TABLE_Y, 0.9);
      this.tables.push(table);
      for (const face of [1, -1]) {
        const i = this.seats.length;
        const seatX = x - STOOL_OUT * face;
        const diner = new VisitorWalker(art, LOOKS[i % LOOKS.length], depth, depth);
        diner.rig.visible = false;
        const hidden = (sprite: Sprite) => {
          sprite.visible = false;
          return sprite;
        };
        this.seats.push({
          x: seatX, face,
          stool: this.sprite(art.stool(), seatX, STOOL_Y, 0.6),
          dish: hidden(this.sprite(dish, x - DISH_OUT * face, ON_TABLE_Y, 0.55, ON_TABLE_Y + 2)),
          side: hidden(this.sprite(extra, x - SIDE_OUT * face, ON_TABLE_Y, 0.6, ON_TABLE_Y + 2)),
          tea: hidden(this.sprite(props.tea, x - TEA_OUT * face, ON_TABLE_Y, 0.6, ON_TABLE_Y + 2)),
          diner, state: 'off', t: 2 + 3 * i + (seed % 5), dirty: false, mode: 'noi', mt: 0,
          wantExtra: false, asked: false, lastMode: '', drinking: false, hasTea: false,
        });
      }
    }
  }

  private sprite(texture: ReturnType<ArtBaker['stool']>, x: number, y: number, scale: number, z = y): Sprite {
    const s = new Sprite(texture);
    s.anchor.set(0.5, 1);
    s.position.set(x, y);
    s.scale.set(scale);
    s.zIndex = z;
    this.depth.addChild(s);
    return s;
  }

  /** Where the waitress stands to serve a seat. */
  servePoint(seat: Seat): { x: number; y: number } {
    return { x: seat.x - 40 * seat.face, y: ARRIVE_Y };
  }

  /** Someone sits or walks to a seat. */
  get occupied(): boolean {
    return this.seats.some((s) => s.state !== 'off');
  }

  /** One frame of tables and diners; a line of someone else at the tables shows when no diner speaks. */
  update(live: boolean, t: number, dt: number, other: { text: string; x: number; y: number } | null = null): void {
    this.line = null;
    const shown = live || this.occupied;
    for (const table of this.tables) table.visible = shown;
    for (const seat of this.seats) {
      seat.stool.visible = shown;
      if (!shown) {
        seat.dish.visible = seat.side.visible = seat.tea.visible = false;
        seat.hasTea = false;
        seat.dirty = false;
      }
      this.step(seat, live, t, dt);
      if (seat.state !== 'off') seat.diner.sync();
    }
    const line = this.line ?? other;
    if (line) this.bubble.show(line.text, line.x, line.y);
    else this.bubble.show(null, 0, 0);
  }

  private say(seat: Seat, text: string): void {
    this.line = { text, x: seat.diner.x, y: seat.diner.y - 150 };
  }

  private leave(seat: Seat): void {
    const side = this.random() < 0.5 ? -1 : 1;
    seat.state = 'leave';
    seat.diner.path = [{ x: seat.x - 10 * seat.face, y: ARRIVE_Y }, { x: this.door + FAR * side, y: this.walkY }];
  }

  private step(seat: Seat, live: boolean, t: number, dt: number): void {
    const d = seat.diner;
    const rig = d.rig;
    if (!live && (seat.state === 'come' || seat.state === 'wait' || seat.state === 'eat' || seat.state === 'done')) this.leave(seat);
    switch (seat.state) {
      case 'off':
        rig.visible = false;
        seat.t -= dt;
        if (seat.t <= 0 && live && !seat.dirty) {
          const side = this.random() < 0.5 ? -1 : 1;
          seat.state = 'come';
          d.x = this.door + FAR * side;
          d.y = this.walkY;
          d.path = [{ x: seat.x - 10 * seat.face, y: ARRIVE_Y }, { x: seat.x, y: SIT_Y }];
          seat.wantExtra = this.random() < 0.4;
          seat.asked = false;
          seat.lastMode = '';
          rig.visible = true;
          d.sync();
        }
        return;
      case 'come':
        rig.hold(null);
        if (d.walk(dt, t, WALK)) seat.state = 'wait';
        return;
      case 'wait':
        d.face = seat.face;
        rig.pose('sit', t);
        rig.setMood('happy', Math.sin(0.7 * t + seat.x) > 0.6 && Math.sin(9 * t) > 0);
        return;
      case 'eat':
        d.face = seat.face;
        rig.pose('sit', t);
        this.eat(seat, t, dt);
        seat.t -= dt;
        if (seat.t <= 0) {
          seat.state = 'done';
          seat.drinking = false;
          seat.tea.visible = seat.hasTea;
          rig.hold(null);
        }
        return;
      case 'done':
        d.face = seat.face;
        rig.pose('sit', t);
        rig.setMood('laugh', Math.sin(6 * t) > 0);
        return;
      case 'pay':
        d.face = seat.face;
        rig.pose('stand', t);
        return;
      case 'leave':
        rig.hold(null);
        rig.setMood('happy');
        if (d.walk(dt, t, WALK)) {
          seat.state = 'off';
          rig.visible = false;
          seat.t = 6 + 16 * this.random();
        }
    }
  }

  /** Starts eating: set by the waitress when the dish is down. */
  serve(seat: Seat): void {
    seat.state = 'eat';
    seat.t = 14 + 8 * this.random();
    seat.mt = 0;
    seat.dirty = true;
    seat.dish.visible = true;
  }

  private pickMode(seat: Seat): void {
    if (seat.wantExtra && !seat.asked && seat.t < CALL_LEFT) {
      seat.mode = 'goi';
      seat.asked = true;
      seat.mt = 1.8;
    } else {
      const modes = (this.rice ? RICE_MODES : NOODLE_MODES).filter((m) => m !== seat.lastMode && (m !== 'tra' || seat.hasTea));
      seat.mode = modes[Math.floor(this.random() * modes.length)];
      seat.mt = 2.6 + 1.4 * this.random();
    }
    seat.lastMode = seat.mode;
    seat.drinking = seat.mode === 'tra';
  }

  private eat(seat: Seat, t: number, dt: number): void {
    seat.mt -= dt;
    if (seat.mt <= 0) this.pickMode(seat);
    const d = seat.diner;
    const rig = d.rig;
    const dish = { x: seat.dish.x, y: seat.dish.y - 8 };
    const mouth = { x: d.x + 8 * d.face, y: d.y - 112 };
    const bite = Math.sin(4 * t) > 0;
    rig.hold(null);
    rig.setMood('happy');
    seat.tea.visible = seat.hasTea && !seat.drinking;
    switch (seat.mode) {
      case 'gap':
      case 'muong':
        rig.hold(seat.mode === 'gap' ? this.art.sceneProp('chopsticks') : this.props.spoon, 0.6);
        rig.reach(bite ? dish.x : mouth.x, bite ? dish.y : mouth.y);
        rig.setMood('happy', !bite);
        return;
      case 'hup':
        rig.reach(mouth.x, mouth.y + 6, 'front', 1, true);
        rig.hold(this.art.sceneProp('bowl'), 0.45);
        this.say(seat, 'Xì xụp…');
        return;
      case 'chanh':
      case 'tuong':
      case 'mam': {
        const hand = rig.reach(dish.x, dish.y - 16);
        rig.hold(seat.mode === 'chanh' ? this.props.lime : seat.mode === 'tuong' ? this.props.chili : this.props.sauceBowl, 0.7);
        const colour = seat.mode === 'chanh' ? 0xdff0c0 : seat.mode === 'tuong' ? 0xd9544d : 0x8a5a3a;
        const k = (t * 2) % 1;
        this.fx.circle(hand.x, hand.y + 6 + 10 * k, 1.5).fill({ color: colour, alpha: 1 - k });
        return;
      }
      case 'tra':
        rig.hold(this.props.tea, 0.6);
        rig.reach(mouth.x, mouth.y);
        return;
      case 'phone':
        rig.hold(this.art.sceneProp('phoneLit'), 0.45);
        rig.reach(d.x + 20 * d.face, d.y - 100);
        return;
      case 'lau':
        rig.hold(this.props.tissue, 0.7);
        rig.reach(d.x + 4 * d.face + 3 * Math.sin(10 * t), d.y - 136);
        this.say(seat, this.rice ? 'Ngon quá trời' : 'Cay mà đã!');
        return;
      case 'goi':
        rig.pose('wave', t);
        rig.setMood('happy', Math.sin(12 * t) > 0);
        this.say(seat, this.rice ? 'Em ơi thêm cái trứng ốp la!' : 'Cho thêm dĩa quẩy em ơi!');
        return;
      default:
        rig.pose('talk', t);
        rig.setMood('happy', Math.sin(12 * t) > 0);
    }
  }

  /** The diner stands up to pay. */
  standUp(seat: Seat): void {
    seat.state = 'pay';
  }

  /** The diner has paid and goes. */
  paid(seat: Seat): void {
    this.leave(seat);
  }

  destroy(): void {
    for (const seat of this.seats) {
      seat.diner.destroy();
      for (const s of [seat.stool, seat.dish, seat.side, seat.tea]) s.destroy();
    }
    for (const table of this.tables) table.destroy();
    this.bubble.destroy({ children: true });
    this.fx.destroy();
  }
}
