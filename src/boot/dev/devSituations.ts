// The developer panel's street situations: each sets up (or starts) one
// thing the street does by itself, so it can be watched at once. The world
// writes stay in this one file.

import { blockLeft, blockWidth, busStopX, specialBlocks, type SpecialBlockKind } from '../../shared';
import { goodsCatalog } from '../../content';
import { devTexts } from './devTexts';
import type { DevScene, DevWorld } from './devWorld';

/** Situations "due in a moment" come this many simulation seconds from now. */
const SOON_S = 12;
const RAID_SOON_S = 10;
const RAIN_ON = 0.3;
const RAIN_STARTED_H = 0.05;
const RAIN_HOURS = 2;
const WINNER = { reward: 120, prize: 'giải sáu' };
const DEV_CASH = 500;
const STREET_QUESTS = ['veso.mobat', 'veso.quet', 'veso.dau', 'veso.20', 'veso.goi', 'veso.du', 'veso.man1'];
const STREET_BLOCKS = 14;

export interface Situation {
  label: string;
  run(sim: DevWorld, scene: DevScene | null): void;
  on?(sim: DevWorld): boolean;
  /** Where it happens, once it does: the camera goes there. */
  place?(sim: DevWorld): number | null;
}

const hoursFromNow = (sim: DevWorld, seconds: number) => sim.hour + seconds / sim.secondsPerHour;

function newest<T extends { x: number }>(list: readonly T[], test: (item: T) => boolean): number | null {
  for (let i = list.length - 1; i >= 0; i--) if (test(list[i])) return list[i].x;
  return null;
}

function ticketGoodsId(): string {
  return goodsCatalog.list()[0].id;
}

export const situations: readonly Situation[] = [
  {
    label: 'Mưa',
    on: (sim) => sim.weather.rain > RAIN_ON,
    run: (sim) => {
      if (sim.weather.rain > RAIN_ON) {
        sim.weather.rainEnd = sim.hour;
        return;
      }
      sim.weather.rainAt = sim.hour - RAIN_STARTED_H;
      sim.weather.rainEnd = sim.weather.rainAt + RAIN_HOURS;
    },
  },
  {
    label: 'Xe buýt',
    run: (sim) => {
      sim.busTimer = 0;
    },
    place: (sim) => newest(sim.vehicles, (v) => v.defId === 'xebuyt' && v.state !== 'gone'),
  },
  {
    label: 'Giang hồ',
    run: (sim) => {
      sim.gang.todayAt = hoursFromNow(sim, SOON_S);
    },
    place: (sim) => newest(sim.people, (p) => p.kind === 'gang'),
  },
  {
    label: 'Thợ điện',
    run: (sim) => {
      sim.powerAt = hoursFromNow(sim, SOON_S);
    },
    place: (sim) => newest(sim.people, (p) => p.kind === 'electric'),
  },
  {
    label: 'Trúng số',
    run: (sim) => sim.spawnWinner({ ...WINNER, at: sim.day + sim.hour / 100 }),
    place: (sim) => newest(sim.people, (p) => p.prize === WINNER.prize),
  },
  {
    label: 'Hàng rong',
    run: (sim) => sim.spawnVendor(),
    place: (sim) => newest(sim.people, (p) => p.vendor !== null && p.state !== 'gone'),
  },
  {
    label: 'Vệ sinh',
    run: (sim) => {
      sim.sweepAt = hoursFromNow(sim, SOON_S);
    },
    place: (sim) => newest(sim.people, (p) => p.kind === 'sweeper'),
  },
  { label: 'Té!', run: (sim) => sim.startStumble(sim.hero, 'tickets'), place: (sim) => sim.hero.x },
  { label: 'Rớt đồ', run: (sim, scene) => scene?.ambient.balcony.blowLaundryNow(sim.viewLeft, sim.viewRight) },
  {
    label: 'Dẹp vỉa hè',
    run: (sim) => {
      sim.raidPlan = { day: sim.day, at: hoursFromNow(sim, RAID_SOON_S), warned: false };
    },
  },
  {
    label: 'Mã ưu đãi',
    run: (sim) => {
      sim.investorOffer = true;
    },
  },
  { label: 'Đá banh', run: (sim) => sim.startFootball(), place: (sim) => sim.football?.x0 ?? null },
  { label: 'Đánh nhau', run: (sim) => sim.startBrawl(), place: (sim) => sim.brawl?.x ?? null },
  { label: 'Nhà đầu tư ghé', run: (sim) => sim.startAngelVisit() },
  { label: 'Cặp đôi', run: (sim, scene) => scene?.ambient.balcony.coupleNow(sim.viewLeft, sim.viewRight) },
  {
    label: '+500k',
    run: (sim) => {
      sim.receive('dev', devTexts.cashJournal, DEV_CASH);
    },
  },
  {
    label: 'Mở phố',
    run: (sim) => {
      for (const quest of STREET_QUESTS) sim.questsDone.add(quest);
    },
  },
  {
    label: 'Hết vé',
    run: (sim) => {
      const id = ticketGoodsId();
      sim.stock.set(id, 0);
      sim.hero.carried.set(id, 0);
    },
  },
];

/** The world's clock at a game hour of today, kept inside the day. */
export function clockAt(sim: DevWorld, hour: number): number {
  const { dayStartHour, dayEndHour } = sim.config;
  const span = Math.min(Math.max(hour - dayStartHour, 0), dayEndHour - dayStartHour - 0.01);
  return sim.secondsPerHour * span;
}

function landmarkCentre(sim: DevWorld, kind: SpecialBlockKind): number {
  const block = [...specialBlocks].find(([, k]) => k === kind)?.[0] ?? 0;
  return blockLeft(sim.config, block) + blockWidth / 2;
}

/** The camera row's places, as world x. */
export const cameraSpots: ReadonlyArray<{ label: string; x(sim: DevWorld): number }> = [
  { label: 'Góc phố', x: (sim) => sim.config.standX },
  { label: 'Ngân hàng', x: (sim) => landmarkCentre(sim, 'bank') },
  { label: 'Xe buýt', x: (sim) => busStopX(sim.config) },
  { label: 'Công trình', x: (sim) => landmarkCentre(sim, 'construction') },
  { label: 'TTTM', x: (sim) => landmarkCentre(sim, 'mallR') - blockWidth / 2 },
  { label: 'Đồn công an', x: (sim) => landmarkCentre(sim, 'police') },
  { label: 'Cuối phố', x: (sim) => blockLeft(sim.config, STREET_BLOCKS) },
];

/** The ticket stock in the cabinet and in the player character's hands. */
export function ticketCounts(sim: DevWorld): { stock: number; carried: number } {
  const id = ticketGoodsId();
  return { stock: sim.stock.get(id) ?? 0, carried: sim.hero.carried.get(id) ?? 0 };
}
