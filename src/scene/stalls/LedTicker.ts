import { Container, Graphics } from 'pixi.js';
import { bakedText, type BakedText } from '../../art';
import { uiText } from '../../ui';
import { standTexts } from './texts';

const HEIGHT = 28;
const SPEED = 90;
const SIZE = 22;
const COLOUR = 0xff5a3c;

/**
 * The agency's running LED ticker: the text scrolls left through a strip at
 * 90 px a second and comes back in from the right the moment it has left.
 */
export class LedTicker extends Container {
  readonly text: BakedText;
  readonly strip = new Graphics();

  /** Width of the strip. */
  readonly stripW: number;

  constructor(width: number) {
    super();
    this.stripW = width;
    this.strip.rect(0, -HEIGHT / 2, width, HEIGHT).fill(0xffffff);
    this.text = bakedText(standTexts.ticker, uiText(SIZE, '700', COLOUR));
    this.text.anchor.set(0, 0.5);
    this.text.mask = this.strip;
    this.addChild(this.strip, this.text);
  }

  update(t: number): void {
    this.text.x = this.stripW - ((SPEED * t) % (this.text.width + this.stripW));
  }
}
