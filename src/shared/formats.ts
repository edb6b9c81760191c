import { roundHalfUp } from './roundHalfUp';

/** An hour as "H:MM", rounded to the quarter hour (16.2 → "16:15"). */
export function formatHour(hour: number): string {
  const t = roundHalfUp(4 * hour) / 4;
  const h = Math.floor(t);
  const mm = roundHalfUp((t - h) * 60);
  return `${h}:${String(mm).padStart(2, '0')}`;
}

/** A duration: "<s> giây" under a minute, else "<m>:<ss>"; partial seconds count as whole. */
export function secsText(seconds: number): string {
  const s = Math.max(0, Math.ceil(seconds));
  if (s < 60) return `${s} giây`;
  return `${Math.floor(s / 60)}:${String(s % 60).padStart(2, '0')}`;
}

// One formatter for every call: building an Intl formatter is far dearer than using one.
const thousands = new Intl.NumberFormat('vi-VN', { maximumFractionDigits: 0 });

/** Money in thousands of dong: whole thousands, vi-VN grouping, then "k" (1234.6 → "1.235k"). */
export function formatK(amount: number): string {
  // `+ 0` turns a rounded −0 into 0, which would otherwise print as "-0".
  return `${thousands.format(roundHalfUp(amount) + 0)}k`;
}
