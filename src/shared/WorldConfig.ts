/** A lot along a block: offset from the block's (or street's) left edge and width, in world px. */
export interface Lot {
  x: number;
  w: number;
}

/**
 * The street and the pace of the game. Lengths are world pixels (x to the right,
 * y downward), times are seconds of simulation, money is in thousands.
 */
export interface WorldConfig {
  crossWidth: number;
  stopLineRight: number;
  stopLineLeft: number;
  zebra: [number, number];
  cornerDoor: number;
  houseLots: Lot[];
  cornerHouse: Lot;
  residentEvery: number;
  facadeY: number;
  standX: number;
  gateX: number;
  firstSlotX: number;
  slotSpacing: number;
  initialSlots: number;
  stallY: number;
  standY: number;
  walkY: number;
  curbY: number;
  parkY: number;
  laneFarY: number;
  laneNearY: number;
  heroSpeed: number;
  walkSpeed: number;
  startCoins: number;
  stallSpawnEvery: number;
  passerEvery: number;
  maxPassers: number;
  queueLimit: number;
  maxWaving: number;
  dayLength: number;
  dayStartHour: number;
  dayEndHour: number;
  staffSpeed: number;
}

/** Every world copies this at construction; nothing changes it afterwards. */
export const defaultWorldConfig: Readonly<WorldConfig> = Object.freeze({
  crossWidth: 936,
  stopLineRight: 60,
  stopLineLeft: 675,
  zebra: Object.freeze([468, 638]) as [number, number],
  cornerDoor: 585,
  houseLots: Object.freeze([Object.freeze({ x: 6, w: 500 }), Object.freeze({ x: 518, w: 500 })]) as Lot[],
  cornerHouse: Object.freeze({ x: 424, w: 506 }),
  residentEvery: 5,
  facadeY: 1184,
  standX: 800,
  gateX: 960,
  firstSlotX: 1192,
  slotSpacing: 512,
  initialSlots: 2,
  stallY: 1236,
  standY: 1300,
  walkY: 1470,
  curbY: 1658,
  parkY: 1738,
  laneFarY: 1818,
  laneNearY: 1968,
  heroSpeed: 400,
  walkSpeed: 150,
  startCoins: 20,
  stallSpawnEvery: 2.4,
  passerEvery: 1.68,
  maxPassers: 9,
  queueLimit: 4,
  maxWaving: 5,
  dayLength: 382,
  dayStartHour: 5,
  dayEndHour: 22,
  staffSpeed: 1.4,
} satisfies WorldConfig);

/** A deep copy, so a world may keep its own configuration without sharing the nested lists. */
export function copyWorldConfig(config: Readonly<WorldConfig> = defaultWorldConfig): WorldConfig {
  return {
    ...config,
    zebra: [config.zebra[0], config.zebra[1]],
    houseLots: config.houseLots.map((lot) => ({ ...lot })),
    cornerHouse: { ...config.cornerHouse },
  };
}
