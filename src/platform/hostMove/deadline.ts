// The former host's closing date: from the remote configuration when it
// names one, else the built-in date; 0 or null means no deadline.

import { cachedRemoteConfig } from '../online';
import { hostMoveTexts as T } from './texts';

/** 2026-10-04T16:59:59Z. */
export const builtInMoveDeadline = 1_791_133_199_000;
const dayMs = 24 * 3_600_000;
const hourMs = 3_600_000;
const homeZone = 'Asia/Ho_Chi_Minh';

/** The deadline in ms, or null when there is none. */
export function moveDeadline(): number | null {
  const config = cachedRemoteConfig();
  const value = 'moveDeadline' in config ? config.moveDeadline : builtInMoveDeadline;
  return typeof value === 'number' && value > 0 ? value : null;
}

/** "còn N ngày", "còn N giờ", "đã hết hạn", or empty without a deadline. */
export function countdownText(deadline: number | null, now = Date.now()): string {
  if (deadline === null) return '';
  const left = deadline - now;
  if (left <= 0) return T.expired;
  if (left >= dayMs) return T.daysLeft(Math.floor(left / dayMs));
  return T.hoursLeft(Math.max(1, Math.ceil(left / hourMs)));
}

/** Day and month of the deadline in the game's home time zone, "dd/MM". */
export function deadlineDate(deadline: number): string {
  const parts = new Intl.DateTimeFormat('vi-VN', { timeZone: homeZone, day: '2-digit', month: '2-digit' }).formatToParts(new Date(deadline));
  const part = (type: string) => parts.find((p) => p.type === type)?.value ?? '';
  return `${part('day')}/${part('month')}`;
}
