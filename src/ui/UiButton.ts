import { Container, Graphics, type FederatedPointerEvent } from 'pixi.js';
import { bakedText, type BakedText } from '../art';
import { uiColours } from './colours';
import { drawIcon, type Glyph } from './drawIcon';
import { uiText } from './uiText';

const GLYPH_ROOM = 56;
const GLYPH_X = 20;
const CAPTION_LIFT = 2;
const PRESS_DROP = 5;
const RIM = 7;
const BAND = 16;
const SHADOW = { dx: 2, dy: 12, colour: 0x3a2a1c, alpha: 0.28 } as const;

/** The bottom band of a rounded rectangle centred at the origin: everything below y = h/2 − band. */
function bottomBand(g: Graphics, w: number, h: number, r: number, band: number): void {
  const left = -w / 2;
  const right = w / 2;
  const bottom = h / 2;
  const top = bottom - band;
  const dy = Math.max(0, r - band);
  const dx = Math.sqrt(r * r - dy * dy);
  const tilt = Math.asin(dy / r);
  g.moveTo(left + r - dx, top);
  if (dy === 0) g.lineTo(left, bottom - r);
  g.arc(left + r, bottom - r, r, Math.PI - tilt, Math.PI / 2, true);
  g.lineTo(right - r, bottom);
  g.arc(right - r, bottom - r, r, Math.PI / 2, tilt, true);
  if (dy === 0) g.lineTo(right, top);
  g.closePath().fill({ color: 0x000000, alpha: 0.14 });
}

/**
 * A chunky push button drawn around its centre: a shadow, a white rim, the
 * coloured body with a dark bottom band and a light gloss, and the caption
 * with an optional glyph. A long caption shrinks; the button never does.
 */
export class UiButton extends Container {
  readonly w: number;
  readonly h: number;
  readonly caption: BakedText;
  readonly icon = new Graphics();
  readonly face = new Container();
  pressed = false;
  private glyph: Glyph | null;

  constructor(caption: string, colour: number, width: number, height: number, onTap: () => void, glyph?: Glyph) {
    super();
    this.w = width;
    this.h = height;
    this.glyph = glyph ?? null;
    const r = Math.min(30, 0.3 * height);
    const shadow = new Graphics()
      .roundRect(-width / 2 - RIM + SHADOW.dx, -height / 2 - RIM + SHADOW.dy, width + 2 * RIM, height + 2 * RIM, r + 6)
      .fill({ color: SHADOW.colour, alpha: SHADOW.alpha });
    const body = new Graphics()
      .roundRect(-width / 2 - RIM, -height / 2 - RIM, width + 2 * RIM, height + 2 * RIM, r + 6)
      .fill(0xffffff)
      .roundRect(-width / 2, -height / 2, width, height, r)
      .fill(colour);
    bottomBand(body, width, height, r, BAND);
    body.roundRect(-width / 2 + 14, -height / 2 + 8, width - 28, 10, 5).fill({ color: 0xffffff, alpha: 0.22 });
    this.caption = bakedText(caption, uiText(Math.round(0.4 * height), '700', uiColours.paper));
    this.caption.anchor.set(0, 0.5);
    this.face.addChild(body, this.icon, this.caption);
    this.addChild(shadow, this.face);
    this.label = `ui:${caption}`;
    this.eventMode = 'static';
    this.cursor = 'pointer';
    this.on('pointerdown', (e: FederatedPointerEvent) => {
      e.stopPropagation();
      this.press(true);
    });
    for (const name of ['pointerup', 'pointerupoutside', 'pointerleave'] as const) this.on(name, () => this.press(false));
    this.on('pointertap', (e: FederatedPointerEvent) => {
      e.stopPropagation();
      onTap();
    });
    this.setGlyph(this.glyph);
  }

  /** The caption's size as a share of its full size. */
  get labelScale(): number {
    return this.caption.scale.x;
  }

  setLabel(text: string): void {
    this.caption.text = text;
    this.fitLabel();
  }

  /** Shows a glyph in paper colour before the caption, or none. */
  setGlyph(glyph: Glyph | null | undefined): void {
    this.glyph = glyph ?? null;
    if (this.glyph) drawIcon(this.icon, this.glyph, uiColours.paper);
    else this.icon.clear();
    this.icon.visible = this.glyph !== null;
    this.fitLabel();
  }

  /**
   * Shrinks the caption to the room left by the glyph, and to at most `most`
   * of its size so a row of buttons can share one size, and centres glyph and
   * caption together.
   */
  fitLabel(most = 1): void {
    const glyphW = this.glyph ? GLYPH_ROOM : 0;
    this.caption.scale.set(1);
    const room = this.w - GLYPH_ROOM - glyphW;
    this.caption.scale.set(Math.min(most, room / this.caption.width));
    const total = glyphW + this.caption.width;
    this.icon.position.set(-total / 2 + GLYPH_X, 0);
    this.caption.position.set(-total / 2 + glyphW, -CAPTION_LIFT);
  }

  private press(down: boolean): void {
    this.pressed = down;
    this.face.y = down ? PRESS_DROP : 0;
  }
}
