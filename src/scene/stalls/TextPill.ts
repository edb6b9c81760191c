import { Container, Graphics, type BitmapText } from 'pixi.js';
import { autoText, type BakedText } from '../../art';
import { uiText } from '../../ui';

const PAD_X = 20;
const HEIGHT = 30;
const RADIUS = 10;
const EDGE = { width: 2.5, color: 0xd8d0c0 } as const;

/**
 * A short text on a white pill, centred on its position: stock counts, the
 * setup timer. It is redrawn only when its text or colour changes; texts
 * with digits are bitmap texts, so counts that tick do not fill the label atlas.
 */
export class TextPill extends Container {
  readonly bg = new Graphics();
  words: BakedText | BitmapText | null = null;
  private shown = '';
  private colour = -1;
  private readonly size: number;

  constructor(size: number) {
    super();
    this.size = size;
    this.addChild(this.bg);
  }

  /** True when it redrew. */
  show(text: string, colour: number): boolean {
    if (text === this.shown && colour === this.colour) return false;
    this.shown = text;
    this.colour = colour;
    this.words?.destroy();
    this.words = autoText(text, uiText(this.size, '700', colour));
    this.words.anchor.set(0.5);
    this.addChild(this.words);
    const w = this.words.width + PAD_X;
    this.bg.clear().roundRect(-w / 2, -HEIGHT / 2, w, HEIGHT, RADIUS).fill(0xffffff).stroke(EDGE);
    return true;
  }

  get text(): string {
    return this.shown;
  }
}
