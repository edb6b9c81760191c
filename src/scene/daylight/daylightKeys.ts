/** The light at one hour of the day: the sky's colour and the tint laid over the street. */
export interface Daylight {
  sky: number;
  tint: number;
  alpha: number;
}

export interface DaylightKey extends Daylight {
  hour: number;
}

/** The day's light key frames, dawn to night. */
export const daylightKeys: readonly DaylightKey[] = [
  { hour: 5, sky: 0xf2c9b8, tint: 0x6a5a9a, alpha: 0.22 },
  { hour: 6, sky: 0xf8dcc0, tint: 0xf0a36a, alpha: 0.1 },
  { hour: 7.5, sky: 0xf6efdd, tint: 0xffffff, alpha: 0 },
  { hour: 12, sky: 0xf8f2e2, tint: 0xffffff, alpha: 0 },
  { hour: 16, sky: 0xf6e6c8, tint: 0xf2b35a, alpha: 0.06 },
  { hour: 17.5, sky: 0xf4c890, tint: 0xe8894a, alpha: 0.14 },
  { hour: 18.5, sky: 0xd9a0a8, tint: 0x8a5a9a, alpha: 0.22 },
  { hour: 19.5, sky: 0x8c86b8, tint: 0x3a3f7a, alpha: 0.32 },
  { hour: 21, sky: 0x4f5889, tint: 0x1f2550, alpha: 0.42 },
];
