/** The hour h lies in the span from `from` up to, not including, `to`. */
export function withinHours(h: number, from: number, to: number): boolean {
  return h >= from && h < to;
}
