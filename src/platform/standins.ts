// Operations of other parts of the game that the online services call and
// that are not built yet. Each has the signature of the real one; when that
// one lands, its module takes the place of the stand-in here.

import { callName } from '../content';
import type { Sim } from '../world';

// The gift codes' setter is the world's own.
export { setRemoteCodes, type RemoteCodeEntry } from '../world/business/giftCodes';

/** The community post links by kind. */
export type CommunityLinks = Partial<Record<'cert' | 'reloc' | 'attp' | 'reward', string>>;

/** The page's safe-area insets in CSS pixels. */
export interface Insets {
  top: number;
  right: number;
  bottom: number;
  left: number;
}

const noticeGapMs = 5500;
const noticeTickMs = 600;
const notices: Array<() => void> = [];
let noticeTimer: ReturnType<typeof setInterval> | null = null;
let nextNoticeAt = 0;

/**
 * Shows page notices one at a time, at least 5.5 s apart (stands in for the
 * HUD's notice queue, which also waits while a card or dialog is up).
 */
export function noticeQueue(notice: () => void): void {
  notices.push(notice);
  noticeTimer ??= setInterval(() => {
    if (notices.length === 0) {
      clearInterval(noticeTimer!);
      noticeTimer = null;
      return;
    }
    if (Date.now() < nextNoticeAt) return;
    if (document.querySelector('.qnvl-move, #qnvl-bug, #qnvl-native-update')) return;
    nextNoticeAt = Date.now() + noticeGapMs;
    try {
      notices.shift()!();
    } catch {
      // One broken notice never holds up the others.
    }
  }, noticeTickMs);
}

/** The safe-area insets, read from the page shell's #safe element (stands in for the UI kit's). */
export function safeInsets(): Insets {
  const safe = document.getElementById('safe');
  const style = safe ? getComputedStyle(safe) : null;
  const px = (value: string | undefined) => parseFloat(value ?? '') || 0;
  return {
    top: px(style?.paddingTop),
    right: px(style?.paddingRight),
    bottom: px(style?.paddingBottom),
    left: px(style?.paddingLeft),
  };
}

/** Replaces the investor's share links (stands in for the investor visit's). */
export function setShareLinks(_list: readonly string[]): void {}

export { setCommunityLinks } from '../hud/notices/communityLinks';

/**
 * A story's text with its cast placeholders ({cop}, {elder} ...) filled with
 * the cast residents' address forms; unknown roles stay as they are (stands
 * in for the story director's text filling).
 */
export function fillStoryText(world: Sim, story: string, text: string): string {
  const cast = world.story.cast[story] ?? {};
  return text.replace(/\{(\w+)\}/g, (whole, role: string) => {
    const resident = role in cast ? world.resident(cast[role]) : null;
    return resident ? callName(resident) : whole;
  });
}
