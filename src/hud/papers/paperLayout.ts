import { fitLines, fontCss, type Measure, type PaperFont } from './fitLines';
import { DEFAULT_TINT, paperTexts as T } from './paperKinds';

/** What a paper shows: everything `drawPaper` lays out on its sheet. */
export interface PaperSpec {
  org: string;
  head: string;
  line?: string;
  sub?: string;
  person: string;
  personLabel?: string;
  rows?: string[];
  chain?: string[];
  amount?: { label: string; k: number };
  remark?: string;
  date: string;
  stamp?: string;
  tint?: string;
}

/** A line of text placed on the sheet. */
export interface PaperText {
  text: string;
  font: string;
  colour: string;
  x: number;
  y: number;
  align: 'center' | 'left';
  /** y is the line's middle rather than its baseline. */
  middle?: boolean;
}

/** One box of the chain of causes, with its one or two lines. */
export interface ChainBox {
  x: number;
  y: number;
  w: number;
  last: boolean;
  lines: PaperText[];
}

/** The sheet's whole layout. */
export interface PaperLayout {
  tint: string;
  texts: PaperText[];
  /** The y of the dashed rule under the holder's name. */
  ruleY: number;
  chain: ChainBox[];
  stamp: PaperText[];
}

const CENTRE = 540;
const LINE_GAP = 1.18;
/** Below this the sheet's lower blocks give way to the date and the stamp. */
const BOTTOM = 754;
const MOST_CAUSES = 4;
const BOX_H = 86;
const BOX_GAP = 34;
const STAMP = { x: 904, y: 786, most: 82, least: 12 } as const;

const mali = (weight: string, size: number): PaperFont => ({ weight, size, family: 'Mali' });
const baloo = (size: number): PaperFont => ({ weight: '700', size, family: "'Baloo 2'" });

const dongs = new Intl.NumberFormat('vi-VN', { maximumFractionDigits: 0 });

/** The amount written in full đồng: 500 (k) → "500.000đ". */
export const inDong = (k: number) => T.dong(dongs.format(Math.round(k) * 1000));

/** Lays out every block of a paper; `measure` gives a text's width in a canvas font. */
export function layoutPaper(spec: PaperSpec, measure: Measure): PaperLayout {
  const tint = spec.tint ?? DEFAULT_TINT;
  const texts: PaperText[] = [];
  /** Lays out one centred block from a baseline; returns its last line's baseline. */
  const block = (text: string, baseline: number, font: PaperFont, colour: string, width: number, lines: number, min: number): number => {
    const fit = fitLines(text, font, width, lines, min, measure);
    fit.lines.forEach((line, i) => {
      texts.push({ text: line, font: fontCss(font, fit.size), colour, x: CENTRE, y: baseline + i * LINE_GAP * fit.size, align: 'center' });
    });
    return baseline + Math.max(0, fit.lines.length - 1) * LINE_GAP * fit.size;
  };

  let y = block(spec.org.toUpperCase(), 134, mali('700', 30), '#9a7a5a', 840, 1, 20);
  y = block(spec.head.toUpperCase(), y + 108, baloo(100), tint, 840, 1, 60);
  if (spec.line) y = block(spec.line, y + 56, mali('700', 34), '#6b5136', 840, 1, 24);
  if (spec.sub) y = block(spec.sub.toUpperCase(), y + 58, mali('700', 46), '#3f7fb5', 820, 2, 30);
  y = block(spec.personLabel ?? T.issuedTo, y + 54, mali('600', 30), '#8a7a66', 840, 1, 22);
  y = block(spec.person, y + 78, baloo(74), '#3c3a38', 760, 1, 40);
  const ruleY = y + 24;
  y = ruleY;

  if (spec.amount) {
    const label = `${spec.amount.label.replace(/:\s*$/, '')}  `;
    const value = inDong(spec.amount.k);
    const labelFont = fontCss(mali('600', 28));
    const valueFont = fontCss(baloo(50));
    const lw = measure(label, labelFont);
    const vw = measure(value, valueFont);
    const left = CENTRE - (lw + vw) / 2;
    y += 62;
    texts.push({ text: label, font: labelFont, colour: '#8a7a66', x: left, y, align: 'left' });
    texts.push({ text: value, font: valueFont, colour: '#3e8e41', x: left + lw, y: y + 2, align: 'left' });
  }

  const chain: ChainBox[] = [];
  const causes = (spec.chain ?? []).slice(0, MOST_CAUSES);
  if (causes.length > 0 && y + 150 < BOTTOM) {
    y = block(T.whyClosed, y + 48, mali('700', 24), '#9a7a5a', 840, 1, 18);
    const n = causes.length;
    const w = Math.min(230, (840 - BOX_GAP * (n - 1)) / n);
    const top = y + 16;
    const left = CENTRE - (n * w + (n - 1) * BOX_GAP) / 2;
    causes.forEach((cause, i) => {
      const last = i === n - 1;
      const x = left + i * (w + BOX_GAP);
      chain.push({ x, y: top, w, last, lines: boxLines(cause, x + w / 2, top + BOX_H / 2, w, last ? '#b8322b' : '#6b5136', measure) });
    });
    y = top + BOX_H;
  }

  const rows = (spec.rows ?? []).filter((row) => row !== '');
  if (rows.length > 0 && y + 44 < BOTTOM) {
    y = block(rows.join(' · '), y + 46, mali('600', 28), '#6b5136', 780, y + 90 < BOTTOM ? 2 : 1, 22);
  }
  const remark = spec.remark?.replace(/\s*\n\s*/g, ' ').trim();
  if (remark && y + 44 < BOTTOM) {
    block(remark, y + 50, mali('700', 30), '#9a3b28', 660, y + 96 < BOTTOM ? 2 : 1, 22);
  }
  texts.push({ text: T.date(spec.date), font: fontCss(mali('600', 28)), colour: '#8a7a66', x: 130, y: 800, align: 'left' });
  return { tint, texts, ruleY, chain, stamp: spec.stamp ? stampLines(spec.stamp, measure) : [] };
}

/** A cause in its box: wrapped on spaces, shrunk from 24 px to 15 px until it takes two lines of the box. */
function boxLines(text: string, cx: number, cy: number, w: number, colour: string, measure: Measure): PaperText[] {
  const words = text.split(/\s+/).filter((word) => word !== '');
  let size = 24;
  let lines: string[] = [];
  for (; size >= 15; size--) {
    const font = fontCss(mali('700', size));
    lines = [];
    for (const word of words) {
      const next = lines.length > 0 ? `${lines[lines.length - 1]} ${word}` : word;
      if (lines.length > 0 && measure(next, font) <= w - 18) lines[lines.length - 1] = next;
      else lines.push(word);
    }
    if (lines.length <= 2 && lines.every((line) => measure(line, font) <= w - 14)) break;
  }
  size = Math.max(15, size);
  const shown = lines.slice(0, 2);
  const offsets = shown.length === 1 ? [0] : [-14, 14];
  return shown.map((line, i) => ({ text: line, font: fontCss(mali('700', size)), colour, x: cx, y: cy + offsets[i], align: 'center', middle: true }));
}

/** The stamp's words: two lines (the first half rounded up) at 25 px, one word at 32 px, each at most 82 wide. */
function stampLines(stamp: string, measure: Measure): PaperText[] {
  const words = stamp.split(/\s+/).filter((word) => word !== '');
  const split = words.length > 1 ? [words.slice(0, Math.ceil(words.length / 2)).join(' '), words.slice(Math.ceil(words.length / 2)).join(' ')] : words;
  const start = split.length > 1 ? 25 : 32;
  const ys = split.length > 1 ? [-12, 14] : [2];
  return split.map((line, i) => {
    let size = start;
    while (size > STAMP.least && measure(line, fontCss(baloo(size))) > STAMP.most) size--;
    return { text: line, font: fontCss(baloo(size)), colour: '#d9544d', x: 0, y: ys[i], align: 'center', middle: true };
  });
}

/** The stamp's centre and turn on the sheet. */
export const STAMP_AT = { x: STAMP.x, y: STAMP.y, turn: -0.25 } as const;
