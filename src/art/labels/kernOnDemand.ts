import { CanvasTextMetrics, type DynamicBitmapFont } from 'pixi.js';

interface Glyph {
  /** Place in the order the font took its characters in. */
  index: number;
  /** Which call of `ensureCharacters` added it. */
  batch: number;
  /** Amounts worked out so far, none of them 0. */
  amounts: Record<string, number>;
  /** Characters whose pair with this one was worked out as 0. */
  none: Set<string>;
}

/**
 * Gives a bitmap font installed with `skipKerning` the pair kerning that
 * PixiJS would have measured, each pair worked out the first time a text
 * sets it. PixiJS measures every pair a new character makes
 * with the characters held, about 18,000 measurements for the ASCII range of
 * one font, which held up the title by half a second; the game's texts set a
 * few hundred pairs.
 *
 * The amounts are exactly PixiJS's: for each new character and each held one
 * (those before it in its batch and itself included) it measures the pair
 * new-then-held and stores an amount that is not 0 on both; so a pair from
 * two batches has the newer-then-older amount, and a pair from one batch the
 * later-then-earlier amount or, where that is 0, the earlier-then-later one.
 * `renderedSize` is the size the font draws its glyphs at (its style's), by
 * which PixiJS scales what it measures; `installed` the characters it was
 * installed with, in their order.
 */
export function kernOnDemand(font: DynamicBitmapFont, renderedSize: number, installed: string): void {
  const glyphs = new Map<string, Glyph>();
  const widths = new Map<string, number>();
  const scale = renderedSize / font.baseMeasurementFontSize;
  let batches = 0;

  // Every page of the font is set up with its font, so the newest measures as the one PixiJS used.
  const measure = (text: string) => font.pages[font.pages.length - 1].canvasAndContext!.context.measureText(text).width;
  const width = (char: string) => {
    let known = widths.get(char);
    if (known === undefined) widths.set(char, (known = measure(char)));
    return known;
  };
  const pairAmount = (first: string, second: string) => measure(first + second) - (width(first) + width(second));

  const settle = (char: string, other: string): number | undefined => {
    const glyph = glyphs.get(char)!;
    const partner = glyphs.get(other)!;
    const [earlier, later] = glyph.index <= partner.index ? [char, other] : [other, char];
    let amount = pairAmount(later, earlier);
    if (!amount && glyph.batch === partner.batch) amount = pairAmount(earlier, later);
    if (!amount) {
      glyph.none.add(other);
      partner.none.add(char);
      return undefined;
    }
    glyph.amounts[other] = partner.amounts[char] = amount / scale;
    return glyph.amounts[other];
  };

  const kerningOf = (char: string): Record<string, number> =>
    new Proxy(glyphs.get(char)!.amounts, {
      get(amounts, previous) {
        if (typeof previous !== 'string') return undefined;
        if (Object.hasOwn(amounts, previous)) return amounts[previous];
        // A character the font does not hold yet may be added later, and its pair with it then counts.
        if (!glyphs.has(previous) || glyphs.get(char)!.none.has(previous)) return undefined;
        return settle(char, previous);
      },
    });

  const learn = (chars: string) => {
    // The characters PixiJS added, in its order: graphemes not held before, each once.
    const added = CanvasTextMetrics.graphemeSegmenter(chars).filter((char, at, all) => !glyphs.has(char) && all.indexOf(char) === at);
    if (added.length === 0) return;
    batches += 1;
    for (const char of added) {
      glyphs.set(char, { index: glyphs.size, batch: batches, amounts: {}, none: new Set() });
      font.chars[char].kerning = kerningOf(char);
    }
  };
  learn(installed);
  const ensureCharacters = font.ensureCharacters.bind(font);
  font.ensureCharacters = (chars: string) => {
    ensureCharacters(chars);
    learn(chars);
  };
}
