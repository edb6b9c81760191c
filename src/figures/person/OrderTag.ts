import { Container, Sprite, Texture } from 'pixi.js';
import { ArtBaker, RemakeSprite, orderBubble } from '../../art';
import { dishIndex, noodleCartDish, type Dish } from '../../content';
import { SERVED_STATES, type Person } from '../../world';

const TAG_SCALE = 0.72;
const DISH_PICTURE = 64;
const TICKET_PICTURE = 40;
const TICKET_CAPTION = 'Vé số!';
const BAR_WIDTH = 100;
const BAR_Y = 12;
const GREEN = 0x7cb342;
const AMBER = 0xe8a33d;
const RED = 0xd9544d;

const patienceStates = new Set(['ordered', 'waving']);

/** The patience bar's colour: green above half, amber above 22%, then red. */
export function patienceColour(ratio: number): number {
  return ratio > 0.5 ? GREEN : ratio > 0.22 ? AMBER : RED;
}

export function dishOf(id: string | null): Dish | null {
  if (id === null) return null;
  if (id === noodleCartDish.id) return noodleCartDish;
  return dishIndex.get(id) ?? null;
}

/**
 * The order bubble and patience bar over a waiting customer: the picture of
 * the dish ordered (or a ticket), re-made only when the order changes and
 * tried again each frame until the picture is baked.
 */
export class OrderTag extends Container {
  readonly bubble: RemakeSprite;
  bubbleKey = '';
  readonly barFrame: Sprite;
  readonly barFill: Sprite;
  private readonly art: ArtBaker;
  /** The order shown, kept so a label-atlas compaction can bake it again. */
  private order: { key: string; picture: Texture; ph: number; caption: string } | null = null;

  constructor(art: ArtBaker, overlay: Container) {
    super();
    this.art = art;
    this.bubble = new RemakeSprite(() => this.bake()?.texture ?? Texture.EMPTY);
    this.barFrame = new Sprite(art.barFrame());
    this.barFrame.anchor.set(0.5);
    this.barFrame.position.set(0, BAR_Y);
    this.barFill = new Sprite(art.bar(0xffffff));
    this.barFill.anchor.set(0, 0.5);
    this.barFill.position.set(-BAR_WIDTH / 2, BAR_Y);
    this.addChild(this.bubble, this.barFrame, this.barFill);
    this.scale.set(TAG_SCALE);
    this.visible = false;
    overlay.addChild(this);
  }

  update(person: Person, x: number, y: number): void {
    this.visible = SERVED_STATES.has(person.state);
    if (!this.visible) return;
    this.position.set(x, y);
    this.zIndex = y;
    this.refreshBubble(person);
    const patient = patienceStates.has(person.state);
    this.barFrame.visible = patient;
    this.barFill.visible = patient;
    if (!patient) return;
    const ratio = person.patienceMax > 0 ? person.patience / person.patienceMax : 0;
    this.barFill.width = BAR_WIDTH * Math.max(0, Math.min(1, ratio));
    this.barFill.tint = patienceColour(ratio);
  }

  private refreshBubble(person: Person): void {
    const dish = dishOf(person.dishId);
    const key = dish ? dish.id : 'ticket';
    if (key === this.bubbleKey) return;
    const order = { key, picture: dish ? this.art.dish(dish) : this.art.ticket(), ph: dish ? DISH_PICTURE : TICKET_PICTURE, caption: dish ? dish.name : TICKET_CAPTION };
    const made = this.bake(order);
    // Not baked yet: keep the previous picture and ask again next frame.
    if (!made) return;
    this.order = order;
    this.bubbleKey = key;
    this.bubble.anchor.set(made.ax, made.ay);
    this.bubble.texture = made.texture;
  }

  private bake(order = this.order) {
    if (!order) return null;
    return orderBubble(order.key, order.picture, order.ph, order.caption, (ctx, x, y, w, h) => this.art.drawTo(ctx, order.picture, x, y, w, h));
  }
}
