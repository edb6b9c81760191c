// Line breaking of a bubble's Vietnamese text: balanced lines that never end
// on a word that leads into the next, nor part a number from its unit.

/** Words that lead into the next one and so never end a line (compared in lower case). */
export const noLineEndWords: ReadonlySet<string> = new Set([
  'anh', 'chị', 'em', 'bà', 'ông', 'cô', 'chú', 'bé', 'con', 'số', 'nhà', 'căn',
  'hẻm', 'cái', 'mấy', 'những', 'các', 'một', 'hai', 'ba', 'không', 'đừng', 'rất', 'quá',
]);

/** Unit words a number keeps beside it. */
const units = new Set(['k', 'nghìn', 'triệu', 'tờ', 'ngày', 'giờ', 'phần']);

const ONE_LINE_WORDS = 7;
const WORDS_PER_LINE = 6;

const endsInPunctuation = (word: string) => /[,.!?…:;—]$/.test(word);

/** A word that must stay on a line with the word after it. */
function gluesToNext(word: string, next: string | undefined): boolean {
  if (noLineEndWords.has(word.toLowerCase())) return true;
  return next !== undefined && /\d$/.test(word) && units.has(next.toLowerCase());
}

/** The text with line breaks for a speech bubble. */
export function breakBubbleText(text: string): string {
  const words = text.split(/\s+/).filter((w) => w.length > 0);
  if (words.length <= ONE_LINE_WORDS) return words.join(' ');
  const wanted = Math.ceil(words.length / WORDS_PER_LINE);
  const perLine = words.length / wanted;
  const limit = Math.round(perLine + 0.5);
  const lines: string[][] = [[]];
  for (let i = 0; i < words.length; i++) {
    const word = words[i];
    const line = lines[lines.length - 1];
    line.push(word);
    const left = words.length - i - 1;
    if (lines.length >= wanted || left < 2 || gluesToNext(word, words[i + 1])) continue;
    if (endsInPunctuation(word)) {
      if (line.length >= perLine - 1.5) lines.push([]);
      continue;
    }
    if (line.length >= limit && !punctuationAhead(words, i, line.length, perLine)) lines.push([]);
  }
  if (lines[lines.length - 1].length === 0) lines.pop();
  if (lines.length > 1 && lines[lines.length - 1].length === 1) {
    const last = lines.pop()!;
    lines[lines.length - 1].push(...last);
  }
  return lines.map((line) => line.join(' ')).join('\n');
}

/** One of the next two words ends in punctuation, still fits, and leaves two words after it. */
function punctuationAhead(words: string[], i: number, length: number, perLine: number): boolean {
  for (let k = 1; k <= 2; k++) {
    const j = i + k;
    if (j >= words.length) break;
    if (!endsInPunctuation(words[j])) continue;
    return length + k <= perLine + 3.5 && words.length - j - 1 >= 2;
  }
  return false;
}
