import { Container, Graphics, Sprite } from 'pixi.js';
import { SpritePool, type ArtBaker } from '../../art';
import type { Sim } from '../../world';

type Cart = NonNullable<Sim['noodle']>;
type CartTable = Cart['tables'][number];

const CART_SCALE = 0.86;
const BOB = 1.5;
const MOVING = new Set(['arrive', 'leave']);
const POT_AHEAD = 60;
const POT_UP = 150;
const COUNTER_UP = 118;
const BOWL_FROM = 0.35;
const BOWL_STEAMS = 0.8;
const BUSY_SHARE = 0.35;
const LAMP_FROM = 17.8;
const LAMP_FADE = 0.8;
const STOOL_DX = -52;
const TABLE_SCALE = 0.8;
const STOOL_SCALE = 0.75;
const GLOW = 0xffd98a;

interface TableView {
  root: Container;
  stool: Sprite;
  table: Sprite;
  bowl: Sprite;
  stack: Sprite;
  wisp: Sprite;
}

/**
 * The night noodle cart: the cart rolling in and out, steam from its pot
 * that thickens while a bowl cooks, the bowl on its counter, its lamp after
 * dusk, and its four plastic tables with the guests' bowls.
 */
export class NoodleCartView {
  private readonly root = new Container();
  private readonly cart = new Sprite();
  private readonly lamp = new Graphics().circle(0, 0, 70).fill({ color: GLOW, alpha: 0.25 }).circle(0, 0, 12).fill(0xffe9a0);
  private readonly bowl = this.prop(1);
  private readonly puffs = new Container();
  private steam: SpritePool | null = null;
  private readonly tables: TableView[];
  private readonly art: ArtBaker;
  private readonly sim: Sim;

  constructor(sim: Sim, art: ArtBaker, depth: Container) {
    this.sim = sim;
    this.art = art;
    this.cart.anchor.set(0.5, 1);
    this.cart.scale.set(CART_SCALE);
    this.root.addChild(this.lamp, this.cart, this.bowl, this.puffs);
    this.tables = [0, 1, 2, 3].map(() => this.makeTable());
    depth.addChild(this.root, ...this.tables.map((t) => t.root));
    this.root.visible = false;
  }

  private prop(scale: number): Sprite {
    const sprite = new Sprite();
    sprite.anchor.set(0.5, 1);
    sprite.scale.set(scale);
    return sprite;
  }

  private makeTable(): TableView {
    const root = new Container();
    const stool = this.prop(STOOL_SCALE);
    stool.x = STOOL_DX;
    const table = this.prop(TABLE_SCALE);
    const bowl = this.prop(1);
    bowl.y = -60;
    const stack = this.prop(0.8);
    stack.position.set(20, -60);
    const wisp = this.prop(0.6);
    wisp.y = -90;
    root.addChild(stool, table, bowl, stack, wisp);
    root.visible = false;
    return { root, stool, table, bowl, stack, wisp };
  }

  /** Bakes the cart's props; the street calls it when the cart comes, or sooner in a frame with time to spare. */
  dress(): SpritePool {
    if (this.steam) return this.steam;
    const art = this.art;
    const bowl = art.sceneProp('bowl');
    const steam = art.sceneProp('steam');
    this.bowl.texture = bowl;
    for (const view of this.tables) {
      view.stool.texture = art.stool();
      view.table.texture = art.plasticTable();
      view.bowl.texture = bowl;
      view.stack.texture = art.bowlStack();
      view.wisp.texture = steam;
    }
    return (this.steam = new SpritePool(this.puffs, steam));
  }

  update(time: number): void {
    const cart = this.sim.noodle;
    this.root.visible = cart !== null;
    if (!cart) {
      for (const table of this.tables) table.root.visible = false;
      return;
    }
    const steam = this.dress();
    const moving = MOVING.has(cart.phase);
    const texture = this.art.noodleCart(moving && cart.dir < 0);
    if (this.cart.texture !== texture) this.cart.texture = texture;
    this.root.position.set(cart.cartX, cart.cartY + (moving ? -BOB * Math.abs(Math.sin(9 * time)) : 0));
    this.root.zIndex = cart.cartY;
    const ahead = moving ? cart.dir * POT_AHEAD : POT_AHEAD;
    const p = cart.cooking ? cart.cooking.t / Math.max(0.01, cart.cooking.dur) : null;
    this.drawSteam(steam, time, ahead, p);
    this.bowl.visible = p !== null && p >= BOWL_FROM;
    this.bowl.position.set(ahead, -COUNTER_UP);
    const lampOn = Math.min(1, Math.max(0, (this.sim.hour - LAMP_FROM) / LAMP_FADE));
    this.lamp.visible = lampOn > 0;
    this.lamp.alpha = lampOn;
    this.lamp.position.set(-ahead, -230);
    cart.tables.forEach((table, i) => this.placeTable(this.tables[i], table, cart, time, i));
  }

  private drawSteam(steam: SpritePool, time: number, ahead: number, p: number | null): void {
    const busy = p !== null && (p < BUSY_SHARE || p > 1 - BUSY_SHARE);
    const puffs = busy ? 9 : 5;
    const rise = busy ? 90 : 50;
    steam.begin();
    for (let i = 0; i < puffs; i++) {
      const c = (time * 0.6 + i / puffs) % 1;
      const puff = steam.next();
      puff.position.set(ahead + 10 * Math.sin(3 * c + i), -POT_UP - rise * c);
      puff.scale.set((busy ? 0.9 : 0.6) * (0.6 + c));
      puff.alpha = 0.7 * (1 - c);
    }
    if (p !== null && p > BOWL_STEAMS) {
      const wisp = steam.next();
      wisp.position.set(ahead, -COUNTER_UP - 30 - 20 * ((time * 0.8) % 1));
      wisp.scale.set(0.5);
      wisp.alpha = 0.6;
    }
    steam.end();
  }

  private placeTable(view: TableView | undefined, table: CartTable, cart: Cart, time: number, i: number): void {
    if (!view) return;
    view.root.visible = table.out;
    if (!table.out) return;
    view.root.position.set(table.x, table.y);
    view.root.zIndex = table.y;
    const eating = table.guest !== null && cart.guests[table.guest]?.phase === 'eat';
    view.bowl.visible = view.wisp.visible = eating;
    view.wisp.alpha = 0.5 + 0.3 * Math.sin(2 * time + i);
    view.stack.visible = table.dirty;
  }
}
