import { BitmapText, Container, NineSliceSprite, Point, Sprite } from 'pixi.js';
import { boxTexture, fitNineSlice, inkColor, makeText, tailTexture } from '../../../art';
import { uiText } from '../../../hud/kit';
import { breakBubbleText } from './breakBubbleText';

const RADIUS = 16;
const STROKE = 3;
const STROKE_COLOUR = 0xd8d0c0;
const ALARM_TEXT = 0x9a3b28;
const ALARM_STROKE = 0xe8a0a0;
const LINE_HEIGHT = 30;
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

interface Footprint {
  left: number;
  right: number;
  top: number;
  bottom: number;
}

const overlaps = (a: Footprint, b: Footprint) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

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
  /** Wall-clock milliseconds. */
  static now: () => number = () => performance.now();
  private static readonly scratch = new Point();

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

  constructor() {
    super();
    this.bg = new NineSliceSprite({ texture: boxTexture(RADIUS, STROKE, STROKE_COLOUR) });
    this.tail = new Sprite(tailTexture());
    this.tail.anchor.set(0.5, 0);
    this.tail.position.set(0, 19);
    // An empty text is plain, so the kit answers a bitmap text.
    this.words = makeText('', { ...uiText(22, '700', inkColor), align: 'center', lineHeight: LINE_HEIGHT }) as BitmapText;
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
      this.scale.set(Math.min(SpeechBubble.MAX_SCALE, this.scale.x + POP_STEP));
    }
    this.visible = true;
    this.ax = x;
    this.ay = y;
    SpeechBubble.live.add(this);
    this.position.set(x, y - this.lift);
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
    words.position.set(0, -2 - (h - 44) / 2);
    this.scale.set(POP_FROM);
    this.bw = w;
    this.bh = h;
  }

  /** Fades a bubble that lost its place; it hides once nearly clear. */
  private crowdOut(dt: number): void {
    this.alpha -= CROWD_FADE * dt;
    if (this.alpha < 0.05) this.visible = false;
  }

  /** Once per frame after every owner's `show`: hush, cluster limit, stacking. */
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
      const near = kept.filter((k) => Math.abs(k.ax - bubble.ax) <= CLUSTER_DX && Math.abs(k.ay - bubble.ay) <= CLUSTER_DY).length;
      if (near >= SpeechBubble.PER_CLUSTER) bubble.crowdOut(dt);
      else kept.push(bubble);
    }
    const placed: Footprint[] = [];
    for (const bubble of kept.reverse()) bubble.stack(placed, dt);
  }

  /** Finds the lowest lift at which the footprint overlaps none placed this frame. */
  private stack(placed: Footprint[], dt: number): void {
    const s = this.scale.x;
    const w = this.bw * s + 12;
    const h = this.bh * s + 6;
    const base = this.ay + 20 * s;
    const at = (lift: number): Footprint => ({ left: this.ax - w / 2, right: this.ax + w / 2, top: base - lift - h, bottom: base - lift });
    let lift = 0;
    let free = false;
    for (let i = 0; i < MAX_LIFTS && lift <= SpeechBubble.MAX_LIFT; i++) {
      const box = at(lift);
      const hit = placed.find((p) => overlaps(box, p));
      if (!hit) {
        free = true;
        break;
      }
      lift = base - hit.top + LIFT_GAP;
    }
    if (!free || lift > SpeechBubble.MAX_LIFT) {
      this.crowdOut(dt);
      return;
    }
    this.liftTarget = lift;
    this.lift += (lift - this.lift) * Math.min(1, LIFT_EASE * dt);
    placed.push(at(lift));
    this.position.set(this.ax, this.ay - this.lift);
  }
}
