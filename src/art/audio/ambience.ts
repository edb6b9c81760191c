// How the street's beds and creatures follow the hour of the day.

/** The city's hum: low at night, full through the working day, fading after six. */
export function cityLevel(hour: number): number {
  if (hour < 6) return 0.4;
  if (hour < 7) return 0.4 + 0.6 * (hour - 6);
  if (hour < 18) return 1;
  return Math.max(0.35, 1 - 0.22 * (hour - 18));
}

/** Birds at dawn: full from five to eight, gone by half past nine. */
export function birdLevel(hour: number): number {
  if (hour < 5) return 0;
  if (hour <= 8) return 1;
  return Math.max(0, 1 - (hour - 8) / 1.5);
}

/** Crickets from half past six in the evening, full an hour and a half later. */
export function cricketLevel(hour: number): number {
  return Math.min(1, (hour - 18.5) / 1.5);
}

export const CRICKETS_FROM = 18.5;

/** The hours far-off dogs bark: seven in the evening to six in the morning. */
export function isDogNight(hour: number): boolean {
  return hour >= 19 || hour < 6;
}
