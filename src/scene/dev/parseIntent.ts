/** An intent text split into its icon name (after "§", up to the first "|") and its words. */
export function parseIntent(text: string): { icon: string | null; text: string } {
  if (!text.startsWith('§')) return { icon: null, text };
  const bar = text.indexOf('|');
  if (bar < 0) return { icon: text.slice(1), text: '' };
  return { icon: text.slice(1, bar), text: text.slice(bar + 1) };
}
