import { Container } from 'pixi.js';
import { bakedText, paperColor, stallStageSizes, type ArtBaker } from '../../art';
import type { StallArt, StallDef } from '../../content';
import { UiPanel, uiText } from '../../ui';
import { fittedLabel } from './fittedLabel';

/** The name band of a big tier: size, width the name is fitted to, height, by tier art. */
const BAND = {
  shop: { size: 32, maxW: 300, y: -305 },
  building: { size: 50, maxW: stallStageSizes.building[0] - 70, y: -353 },
} as const;
const FULL_NAME = { size: 20, weight: '600', colour: 0xfff3b0, y: -315 } as const;
const SIGN = { padW: 44, h: 52, tilt: 1.6, size: 24, textX: 24, textY: 15, umbrellaY: -330, otherY: -290 } as const;

/**
 * The stall's name: on the sign band of a shop or building (the stall's
 * short name and the player's, upper case), or on a paper sign over a cart
 * or umbrella stall.
 */
export class StallSigns {
  /** Labels on the house front, in the lot's back layer. */
  readonly back = new Container();
  /** The small stall's paper sign, in the stall's front at world scale. */
  readonly front = new Container();
  signBox: UiPanel | null = null;
  private readonly art: ArtBaker;

  constructor(art: ArtBaker) {
    this.art = art;
  }

  /** The name band of a shop (over its shutter, offset by dx) or a building, with the building's full name. */
  big(stall: StallDef, art: Extract<StallArt, 'shop' | 'building'>, playerName: string, dx: number): void {
    this.clear();
    const band = BAND[art];
    const name = fittedLabel(`${stall.short} ${playerName}`.toUpperCase(), band.size, paperColor, band.maxW);
    name.position.set(art === 'shop' ? dx : 0, band.y);
    this.back.addChild(name);
    if (art === 'building') {
      const full = fittedLabel(stall.name, FULL_NAME.size, FULL_NAME.colour, band.maxW, FULL_NAME.weight);
      full.y = FULL_NAME.y;
      this.back.addChild(full);
    }
  }

  /** A tilted paper sign with the short name, centred over the counter. */
  small(stall: StallDef, art: StallArt, lotIndex: number, frontScale: number): void {
    this.clear();
    const text = bakedText(stall.short, uiText(SIGN.size));
    text.position.set(SIGN.textX, SIGN.textY);
    const width = text.width + SIGN.padW;
    this.signBox = new UiPanel(this.art, width, SIGN.h, SIGN.tilt, `sign${lotIndex % 4}`);
    this.signBox.content.addChild(text);
    this.signBox.position.set(-width / 2, art === 'umbrella' ? SIGN.umbrellaY : SIGN.otherY);
    this.front.scale.set(1 / frontScale);
    this.front.addChild(this.signBox);
  }

  clear(): void {
    for (const child of this.back.removeChildren()) child.destroy();
    for (const child of this.front.removeChildren()) child.destroy({ children: true });
    this.signBox = null;
  }
}
