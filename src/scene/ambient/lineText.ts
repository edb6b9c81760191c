import { dialogueLines } from '../../content';

/** One text of a dialogue line, drawn with `rand`, or null when the key is absent. */
export function randomLineText(key: string, rand: () => number): string | null {
  if (!dialogueLines.has(key)) return null;
  const texts = dialogueLines.get(key).texts;
  return texts[Math.floor(rand() * texts.length)] ?? null;
}

/** The text with its first letter in upper case. */
export function capitalised(text: string): string {
  return text.charAt(0).toLocaleUpperCase('vi') + text.slice(1);
}
