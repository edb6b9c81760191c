/** A canvas font: weight, pixel size and family list. */
export interface PaperFont {
  weight: string;
  size: number;
  family: string;
}

export const fontCss = (font: PaperFont, size = font.size) => `${font.weight} ${size}px ${font.family}`;

/** Measures a text's width in a font. */
export type Measure = (text: string, font: string) => number;

/** Texts this many words or fewer try every split into lines. */
const EVERY_SPLIT_WORDS = 14;
const SIZE_STEP = 2;

/** The split of the words into n lines whose widest line is narrowest. */
function narrowestSplit(words: readonly string[], n: number, width: (from: number, to: number) => number): string[] {
  const w = words.length;
  // best[k][i]: the narrowest widest line for words[0..i) in k lines, and where the last line starts.
  const best: Array<Array<{ max: number; from: number }>> = [];
  for (let k = 1; k <= n; k++) {
    best[k] = [];
    for (let i = k; i <= w; i++) {
      let pick = { max: Infinity, from: k - 1 };
      for (let from = k - 1; from < i; from++) {
        if (k === 1 && from > 0) break;
        const before = k === 1 ? 0 : best[k - 1][from]?.max ?? Infinity;
        const max = Math.max(before, width(from, i));
        if (max < pick.max) pick = { max, from };
      }
      best[k][i] = pick;
    }
  }
  const lines: string[] = [];
  let end = w;
  for (let k = n; k >= 1; k--) {
    const from = best[k][end].from;
    lines.unshift(words.slice(from, end).join(' '));
    end = from;
  }
  return lines;
}

/** Greedy wrapping at a width. */
function greedy(words: readonly string[], max: number, fits: (line: string) => number): string[] {
  const lines: string[] = [];
  let line = '';
  for (const word of words) {
    const next = line ? `${line} ${word}` : word;
    if (line && fits(next) > max) {
      lines.push(line);
      line = word;
    } else line = next;
  }
  if (line) lines.push(line);
  return lines;
}

/**
 * Fits a text into at most `maxLines` lines of `maxWidth`: the largest size
 * (from the font's, down in steps of 2 to `minSize`) and then the fewest lines
 * that fit win, each split as even as it can be. Below that the text wraps
 * greedily at the smallest size and its last kept line ends in "…".
 */
export function fitLines(text: string, font: PaperFont, maxWidth: number, maxLines: number, minSize: number, measure: Measure): { lines: string[]; size: number } {
  const words = text.split(/\s+/).filter((word) => word !== '');
  if (words.length === 0) return { lines: [], size: font.size };
  for (let size = font.size; size >= minSize; size -= SIZE_STEP) {
    const css = fontCss(font, size);
    const lineWidth = (line: string) => measure(line, css);
    const span = (from: number, to: number) => lineWidth(words.slice(from, to).join(' '));
    for (let n = 1; n <= Math.min(maxLines, words.length); n++) {
      let lines: string[];
      if (words.length <= EVERY_SPLIT_WORDS || n <= 2) lines = narrowestSplit(words, n, span);
      else {
        lines = greedy(words, maxWidth, lineWidth);
        if (lines.length > n) continue;
      }
      if (Math.max(...lines.map(lineWidth)) <= maxWidth) return { lines, size };
    }
  }
  const css = fontCss(font, minSize);
  const lines = greedy(words, maxWidth, (line) => measure(line, css));
  if (lines.length <= maxLines) return { lines, size: minSize };
  const kept = lines.slice(0, maxLines);
  const last = kept[maxLines - 1].split(' ');
  last[last.length - 1] = '…';
  kept[maxLines - 1] = last.join(' ');
  return { lines: kept, size: minSize };
}
