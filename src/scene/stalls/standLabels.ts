import { paperColor } from '../../art';
import type { GoodsArt } from '../../content';
import { frontSquash } from './stallScales';
import { standTexts } from './texts';

const GOLD = 0xf6d44a;

/** A painted text of the ticket stand, in stand units; the name is the player's, upper case. */
export interface StandLabel {
  text: (name: string) => string;
  size: number;
  maxW: number;
  x: number;
  y: number;
  colour: number;
  part: 'back' | 'front';
}

const frontY = -78 * frontSquash;

export const standLabels: Readonly<Record<GoodsArt, readonly StandLabel[]>> = {
  cabinet: [{ text: standTexts.stand, size: 30, maxW: 180, x: 0, y: -78, colour: GOLD, part: 'front' }],
  umbrella: [{ text: standTexts.stand, size: 34, maxW: 240, x: 40, y: -78, colour: GOLD, part: 'front' }],
  agency: [
    { text: () => standTexts.agency, size: 54, maxW: 380, x: 0, y: -322, colour: GOLD, part: 'back' },
    { text: (name) => name, size: 34, maxW: 360, x: 0, y: -276, colour: paperColor, part: 'back' },
    { text: standTexts.stand, size: 24, maxW: 250, x: 0, y: frontY, colour: GOLD, part: 'front' },
  ],
  tower: [
    { text: () => standTexts.company, size: 34, maxW: 330, x: 30, y: -996, colour: GOLD, part: 'back' },
    { text: (name) => name, size: 34, maxW: 330, x: 30, y: -960, colour: paperColor, part: 'back' },
    { text: standTexts.companyBand, size: 22, maxW: 440, x: 0, y: -232, colour: paperColor, part: 'back' },
    { text: standTexts.companyFront, size: 24, maxW: 250, x: 0, y: frontY, colour: GOLD, part: 'front' },
  ],
};

/** The agency's LED ticker: width and centre on the dark band of its back. */
export const agencyTicker = { width: 370, x: 0, y: -229 } as const;
