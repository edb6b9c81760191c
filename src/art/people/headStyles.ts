/** How the eyes of a face look. */
export type Eyes = 'open' | 'closed' | 'side' | 'sideClosed';

/** Long-haired styles, drawn with eyelashes and coloured lips. */
const ladyStyles = new Set(['hairLong', 'bun', 'ponytail', 'sunhat']);

/** Headwear that comes in colours; every other style has one hair picture. */
const colouredHeadwear = new Set(['cap', 'helmet', 'bucket', 'sunhat', 'ponytail']);

export function isLady(style: string): boolean {
  return ladyStyles.has(style);
}

export function isColouredHeadwear(style: string): boolean {
  return colouredHeadwear.has(style);
}

/** The colour that a hair style shows: its own for coloured headwear, none (0) otherwise. */
export function hairColour(style: string, colour: number): number {
  return isColouredHeadwear(style) ? colour : 0;
}

/** What the face layer shows of a mood: an open mouth, closed eyes (never while laughing) and a side view. */
export function faceFlags(mood: string, talking: boolean, eyes: Eyes) {
  return {
    open: talking || mood === 'surprised' || mood === 'laugh',
    closed: (eyes === 'closed' || eyes === 'sideClosed') && mood !== 'laugh',
    side: eyes === 'side' || eyes === 'sideClosed',
  };
}
