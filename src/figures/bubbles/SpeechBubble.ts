import { BitmapText, Container, Matrix, NineSliceSprite, Point, Sprite } from 'pixi.js';
import { boxTexture, fitNineSlice, inkColor, makeText, tailTexture } from '../../art';
import { uiText } from '../../ui';
import { breakBubbleText } from './breakBubbleText';

const RADIUS = 16;
const STROKE = 3;
const STROKE_COLOUR = 0xd8d0c0;
const ALARM_TEXT = 0x9a3b28;
const ALARM_STROKE = 0xe8a0a0;
const FONT_SIZE = 22;
const LINE_HEIGHT = 30;
/** The smallest on-screen font size, in CSS px, a bubble's text is drawn at. */
export const MIN_TEXT_PX = 12;
/** Screen px a bubble keeps from the edge of the view. */
const VIEW_MARGIN = 6;
/** The tail stays this far from the box's ends when the box slides aside. */
const TAIL_ROOM = RADIUS + 10;
const POP_FROM = 0.4;
const POP_STEP = 0.08;
const FADE_SECONDS = 0.4;
/** Clustered or over-lifted bubbles fade by this much alpha per second. */
const CROWD_FADE = 6;
const CLUSTER_DX = 230;
const CLUSTER_DY = 300;
const MAX_LIFTS = 16;
const LIFT_GAP = 4;
const LIFT_EASE = 10;

/** Seconds a text stays before it fades: longer texts stay longer. */
export function bubbleLife(text: string): number {
  return Math.min(8, Math.max(3, 2 + 0.07 * [...text].length));
}

/** A rectangle in screen (CSS) px. */
export interface ScreenRect {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

const overlaps = (a: ScreenRect, b: ScreenRect) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

/**
 * The street's one speech bubble: a box with a tail and balanced lines that
 * pops in, stays for a time that grows with the text, and fades. Owners call
 * `show` every frame; the scene calls `layout` once after them, which thins
 * crowds, stacks overlapping bubbles and hushes those around a staged scene.
 */
export class SpeechBubble extends Container {
  static seq = 0;
  static readonly live = new Set<SpeechBubble>();
  static readonly MAX_SCALE = 0.95;
  static readonly PER_CLUSTER = 5;
  static readonly MAX_LIFT = 260;
  /** A screen-x centre and radius inside which ordinary bubbles are hidden, or null. */
  static hush: { gx: number; r: number } | null = null;
  /** Where the bubbles shown this frame are, in screen px, for words that must keep clear of them. */
  static readonly footprints: ScreenRect[] = [];
  /** The part of the screen bubbles stay inside, or null for no limit. */
  static view: ScreenRect | null = null;
  /** Wall-clock milliseconds. */
  static now: () => number = () => performance.now();
  private static readonly scratch = new Point();
  private static readonly matrix = new Matrix();

  readonly bg: NineSliceSprite;
  readonly tail: Sprite;
  readonly words: BitmapText;
  current: string | null = null;
  ax = 0;
  ay = 0;
  bw = 0;
  bh = 0;
  lift = 0;
  liftTarget = 0;
  born = 0;
  order = 0;
  allow = false;
  /** The pop-in's progress as the unscaled bubble's size, 0.4 up to `MAX_SCALE`. */
  private pop = POP_FROM;
  /** Screen px per parent unit, read at the last `show`. */
  private screenScale = 1;
  /** The anchor in screen px, read at the last `show`. */
  private sx = 0;
  private sy = 0;
  /** The box's x before it slides to stay in the view. */
  private bgLeft = 0;

  constructor() {
    super();
    this.bg = new NineSliceSprite({ texture: boxTexture(RADIUS, STROKE, STROKE_COLOUR) });
    this.tail = new Sprite(tailTexture());
    this.tail.anchor.set(0.5, 0);
    this.tail.position.set(0, 19);
    // An empty text is plain, so the kit answers a bitmap text.
    this.words = makeText('', { ...uiText(FONT_SIZE, '700', inkColor), align: 'center', lineHeight: LINE_HEIGHT }) as BitmapText;
    this.words.anchor.set(0.5);
    this.addChild(this.bg, this.tail, this.words);
    this.visible = false;
    this.on('destroyed', () => SpeechBubble.live.delete(this));
  }

  /** Call every frame while the owner speaks; null or an empty text hides the bubble at once. */
  show(text: string | null, x: number, y: number, alarm = false): void {
    if (!text) {
      this.visible = false;
      this.current = null;
      SpeechBubble.live.delete(this);
      this.lift = 0;
      this.liftTarget = 0;
      return;
    }
    if (text !== this.current) this.begin(text, alarm);
    const age = (SpeechBubble.now() - this.born) / 1000;
    const over = age - bubbleLife(text);
    if (over > 0) {
      this.alpha = Math.max(0, 1 - over / FADE_SECONDS);
      if (this.alpha <= 0) {
        this.visible = false;
        SpeechBubble.live.delete(this);
        return;
      }
    } else {
      this.pop = Math.min(SpeechBubble.MAX_SCALE, this.pop + POP_STEP);
    }
    this.visible = true;
    this.ax = x;
    this.ay = y;
    this.readScreen();
    this.scale.set(this.pop * this.boost());
    SpeechBubble.live.add(this);
    this.position.set(x, y - this.lift);
  }

  /** Where the anchor falls on the screen and how many screen px a parent unit takes. */
  private readScreen(): void {
    const parent = this.parent;
    if (!parent) {
      this.screenScale = 1;
      this.sx = this.ax;
      this.sy = this.ay;
      return;
    }
    const m = parent.getGlobalTransform(SpeechBubble.matrix);
    this.screenScale = Math.hypot(m.c, m.d) || 1;
    this.sx = m.a * this.ax + m.c * this.ay + m.tx;
    this.sy = m.b * this.ax + m.d * this.ay + m.ty;
  }

  /**
   * The street is drawn small on an ordinary window, so a bubble grows past
   * its usual size until its text is at least `MIN_TEXT_PX` on the screen.
   */
  private boost(): number {
    return Math.max(1, MIN_TEXT_PX / (FONT_SIZE * SpeechBubble.MAX_SCALE * this.screenScale));
  }

  private begin(text: string, alarm: boolean): void {
    this.current = text;
    this.born = SpeechBubble.now();
    this.order = ++SpeechBubble.seq;
    this.alpha = 1;
    const parent = this.parent;
    if (parent) parent.setChildIndex(this, parent.children.length - 1);
    const words = this.words;
    words.text = breakBubbleText(text);
    words.style.fill = alarm ? ALARM_TEXT : inkColor;
    const w = words.width + 30;
    const h = words.height + 18;
    fitNineSlice(this.bg, -w / 2, 20 - h, w, h, RADIUS, STROKE, alarm ? ALARM_STROKE : STROKE_COLOUR);
    this.bgLeft = this.bg.x;
    words.position.set(0, -2 - (h - 44) / 2);
    this.pop = POP_FROM;
    this.scale.set(POP_FROM * this.boost());
    this.bw = w;
    this.bh = h;
  }

  /** Fades a bubble that lost its place; it hides once nearly clear. */
  private crowdOut(dt: number): void {
    this.alpha -= CROWD_FADE * dt;
    if (this.alpha < 0.05) this.visible = false;
  }

  /**
   * Once per frame after every owner's `show`: hush, cluster limit, stacking.
   * Crowds and overlaps are judged on the screen, so the player character's
   * bubble, drawn in a container of its own, stacks with the street's.
   */
  static layout(dt: number): void {
    const hush = SpeechBubble.hush;
    if (hush) {
      for (const bubble of SpeechBubble.live) {
        if (bubble.allow || bubble.destroyed || !bubble.parent) continue;
        const global = bubble.parent.toGlobal({ x: bubble.ax, y: bubble.ay }, SpeechBubble.scratch);
        if (Math.abs(global.x - hush.gx) <= hush.r) bubble.visible = false;
      }
    }
    const shown = [...SpeechBubble.live].filter((b) => b.visible && !b.destroyed && b.parent).sort((a, b) => b.order - a.order);
    const kept: SpeechBubble[] = [];
    for (const bubble of shown) {
      const k = bubble.screenScale;
      const near = kept.filter((o) => Math.abs(o.sx - bubble.sx) <= CLUSTER_DX * k && Math.abs(o.sy - bubble.sy) <= CLUSTER_DY * k).length;
      if (near >= SpeechBubble.PER_CLUSTER) bubble.crowdOut(dt);
      else kept.push(bubble);
    }
    const placed = SpeechBubble.footprints;
    placed.length = 0;
    for (const bubble of kept.reverse()) bubble.stack(placed, dt);
  }

  /**
   * Finds the lowest lift at which the footprint overlaps none placed this
   * frame, sliding the box sideways (the tail on the speaker) and down
   * so that it stays inside the view. Footprints are in screen px.
   */
  private stack(placed: ScreenRect[], dt: number): void {
    const k = this.screenScale;
    const s = this.scale.x;
    const w = (this.bw * s + 12) * k;
    const h = (this.bh * s + 6) * k;
    const slide = this.slideInView((this.bw / 2) * s * k);
    const left = this.sx + slide - w / 2;
    const top = (lift: number) => this.sy + 20 * s * k - lift - h;
    const drop = Math.max(0, SpeechBubble.view ? SpeechBubble.view.top + VIEW_MARGIN - (top(0) + 6 * k) : 0);
    const base = this.sy + 20 * s * k + drop;
    const at = (lift: number): ScreenRect => ({ left, right: left + w, top: base - lift - h, bottom: base - lift });
    let lift = 0;
    let free = false;
    for (let i = 0; i < MAX_LIFTS && lift <= SpeechBubble.MAX_LIFT * k; i++) {
      const box = at(lift);
      const hit = placed.find((p) => overlaps(box, p));
      if (!hit) {
        free = true;
        break;
      }
      lift = base - hit.top + LIFT_GAP * k;
    }
    if (!free || lift > SpeechBubble.MAX_LIFT * k) {
      this.crowdOut(dt);
      return;
    }
    this.liftTarget = (lift - drop) / k;
    this.lift += (this.liftTarget - this.lift) * Math.min(1, LIFT_EASE * dt);
    placed.push(at(lift));
    const offset = slide / (s * k);
    this.bg.x = this.bgLeft + offset;
    this.words.x = offset;
    // The tail points at the speaker while the box allows, else from the box's near end.
    const reach = Math.max(0, this.bw / 2 - TAIL_ROOM);
    this.tail.x = Math.max(offset - reach, Math.min(offset + reach, 0));
    this.position.set(this.ax, this.ay - this.lift);
  }

  /** Screen px the box moves sideways to stay inside the view. */
  private slideInView(half: number): number {
    const view = SpeechBubble.view;
    if (!view) return 0;
    const over = view.left + VIEW_MARGIN - (this.sx - half);
    const under = view.right - VIEW_MARGIN - (this.sx + half);
    return over > 0 ? over : under < 0 ? under : 0;
  }
}
