import { Texture, type TextStyle } from 'pixi.js';
import type { LabelAtlas } from './LabelAtlas';
import { labels } from './labels';
import { toTextStyle, type LabelStyle } from './labelStyle';
import { RemakeSprite } from './RemakeSprite';

/** A text shown as a label-atlas picture, re-baked when its text or style changes. */
export class BakedText extends RemakeSprite {
  _text: string;
  _style: TextStyle;
  /** While set, changes wait for one re-bake at the end of `batch`. */
  muted = false;
  private readonly atlas: LabelAtlas;

  constructor(text: string, style: LabelStyle, atlas: LabelAtlas = labels()) {
    super(() => Texture.EMPTY, atlas);
    this.atlas = atlas;
    this._text = String(text);
    this._style = toTextStyle(style);
    this._style.on('update', this.refresh, this);
    this.once('destroyed', () => this._style.off('update', this.refresh, this));
    this.setMaker(() => this.bakeLabel());
  }

  get text(): string {
    return this._text;
  }

  set text(value: unknown) {
    const text = String(value);
    if (text === this._text) return;
    this._text = text;
    this.refresh();
  }

  get style(): TextStyle {
    return this._style;
  }

  set style(value: LabelStyle) {
    this._style.off('update', this.refresh, this);
    this._style = toTextStyle(value);
    this._style.on('update', this.refresh, this);
    this.refresh();
  }

  /** Runs fn with re-baking muted, then re-bakes once. */
  batch(fn: () => void): void {
    this.muted = true;
    try {
      fn();
    } finally {
      this.muted = false;
    }
    this.refresh();
  }

  override refresh(): void {
    if (!this.muted) super.refresh();
  }

  private bakeLabel(): Texture {
    const { texture, tint } = this.atlas.labelTexture(this._text, this._style);
    this.tint = tint;
    return texture;
  }
}
