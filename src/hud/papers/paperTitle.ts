import { paperTexts, titleHeads } from './paperKinds';

const LEAD = /^[-–—·:]\s*/;

/** Splits a paper's title into its head ("Biên lai") and what it is about. */
export function paperTitle(title: string): { head: string; sub: string } {
  const lower = title.toLowerCase();
  const head = titleHeads.find((h) => lower.startsWith(h.toLowerCase()));
  if (!head) return { head: paperTexts.defaultHead, sub: title };
  return { head, sub: title.slice(head.length).trim().replace(LEAD, '') };
}
