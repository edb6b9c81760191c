import { goodsCatalog, stallCatalog } from '../../content';
import { agentDebtLimit, formatK, roundHalfUp } from '../../shared';
import type { DayStats, Sim, SlotDayStats } from '../../world';
import { summaryTexts as T } from './texts';

/** One shop's or trade's result of the day. */
export interface ShopRow {
  name: string;
  profit: number;
  detail: string;
}

/** A note under "Khác": a line, an optional sub-line and the Journal tab it opens. */
export interface OtherItem {
  text: string;
  colour?: string;
  sub?: string;
  subColour?: string;
  tab?: string;
}

export interface SummaryTile {
  label: string;
  value: string;
  colour: string;
  /** The profit tile is bordered in its colour. */
  box?: string;
}

export interface WageGroup {
  name: string;
  sum: number;
  people: string[];
}

/** Everything the day summary shows, from the world's record of the day. */
export interface SummaryModel {
  day: number;
  rows: ShopRow[];
  other: OtherItem[];
  alarm: string | null;
  advice: string;
  tiles: SummaryTile[];
  wages: WageGroup[];
  dayWages: number;
  paidPeople: number;
  cash: number;
  wageOwed: number;
}

const GREEN = '#4e8b46';
const RED = '#c0392b';
const BRICK = '#9a3b28';
const ALARM_DAYS = 3;
const LOST_MANY = 3;
const CASH_TO_GROW = 300;
const hoursFormat = new Intl.NumberFormat('vi-VN', { maximumFractionDigits: 1 });

/** A signed amount: "+" above 0, the minus sign below, nothing at 0. */
export function signedK(k: number): string {
  const rounded = roundHalfUp(k);
  const sign = rounded > 0 ? '+' : rounded < 0 ? '−' : '';
  return sign + formatK(Math.abs(rounded));
}

/** The day's lots with their stall, and every owned lot with a stall that sold nothing. */
function slotEntries(sim: Sim, record: DayStats): Array<[number, SlotDayStats]> {
  const entries = Object.entries(record.bySlot).map(([i, stats]) => [Number(i), stats] as [number, SlotDayStats]);
  for (const slot of sim.ownedSlots) {
    if (!(slot.index in record.bySlot)) {
      entries.push([slot.index, { stallId: slot.stallId!, revenue: 0, served: 0, lost: 0, tips: 0, cost: 0, soldOut: 0 }]);
    }
  }
  return entries.filter(([, stats]) => stats.stallId && stallCatalog.has(stats.stallId));
}

/** A stall's name, with its house (or lot) when the player has that kind on more than one lot. */
function stallName(sim: Sim, index: number, stallId: string): string {
  const name = stallCatalog.get(stallId).name;
  if (sim.ownedSlots.filter((slot) => slot.stallId === stallId).length <= 1) return name;
  const house = sim.slotHouse(index);
  return name + (house ? T.houseNo(house.no) : T.lotNo(index + 1));
}

function shopRows(sim: Sim, record: DayStats, other: OtherItem[]): ShopRow[] {
  const rows: ShopRow[] = slotEntries(sim, record).map(([index, s]) => {
    const wage = s.wage ?? 0;
    const detail = T.portions(s.served, formatK(s.revenue), formatK(s.cost)) + (wage > 0 ? T.wage(formatK(wage)) : '') + (s.lost > 0 ? T.walkedOff(s.lost) : '');
    return { name: stallName(sim, index, s.stallId), profit: roundHalfUp(s.revenue - s.cost - wage), detail };
  });
  for (const [id, g] of Object.entries(record.goods)) {
    if (!goodsCatalog.has(id)) continue;
    const def = goodsCatalog.get(id);
    const wage = g.wage ?? 0;
    const refund = g.refund ?? 0;
    const detail = T.sold(g.sold, def.unit, formatK(g.revenue), formatK(g.cost)) + (wage > 0 ? T.wage(formatK(wage)) : '') + (g.lost > 0 ? T.missed(g.lost) : '');
    rows.push({ name: def.name, profit: roundHalfUp(g.revenue - g.cost + refund - wage), detail });
    if (g.expired > 0) {
      other.push({ text: T.expired(g.expired, def.unit, def.expireHour), sub: T.refund(formatK(refund), formatK(g.expiredCost)), subColour: RED });
    }
  }
  return rows.sort((a, b) => b.profit - a.profit);
}

/** A wage place's name: "<stall> · số <house>" for a lot, the goods kind for a trade. */
function placeName(sim: Sim, at: string): string {
  if (at.startsWith('g')) {
    const id = at.slice(1);
    return goodsCatalog.has(id) ? goodsCatalog.get(id).name : T.hawker;
  }
  const index = Number(at.slice(1));
  const stallId = sim.slots[index]?.stallId;
  const name = stallId && stallCatalog.has(stallId) ? stallCatalog.get(stallId).name : T.stall;
  const house = sim.slotHouse(index);
  return name + (house ? T.houseNo(house.no) : T.lotNo(index + 1));
}

function wageGroups(sim: Sim, record: DayStats): WageGroup[] {
  const groups = new Map<string, WageGroup>();
  for (const pay of record.staffPay ?? []) {
    let group = groups.get(pay.at);
    if (!group) {
      group = { name: placeName(sim, pay.at), sum: 0, people: [] };
      groups.set(pay.at, group);
    }
    group.sum += pay.amount;
    group.people.push(T.person(pay.name, hoursFormat.format(pay.hours), formatK(pay.amount)) + (pay.quit ? T.quit : ''));
  }
  return [...groups.values()];
}

function advice(sim: Sim, record: DayStats): string {
  const lost = Object.values(record.bySlot).reduce((sum, s) => sum + s.lost, 0);
  if (lost >= LOST_MANY) return T.adviceStaff;
  return sim.coins > CASH_TO_GROW ? T.adviceUpgrade : T.adviceOn;
}

function tiles(sim: Sim, record: DayStats, rows: readonly ShopRow[]): SummaryTile[] {
  const ledger = sim.books.days.find((d) => d.day === record.day);
  const sum = rows.reduce((total, row) => total + row.profit, 0) + record.rewards;
  const profit = ledger ? ledger.profit : sum;
  const good = roundHalfUp(profit) >= 0;
  return [
    { label: T.revenue, value: formatK(ledger ? ledger.revenue + ledger.other : sum + record.wages), colour: GREEN },
    { label: T.cogs, value: signedK(-(ledger?.cogs ?? 0)), colour: RED },
    { label: T.wages, value: signedK(-(ledger ? ledger.wages : record.wages)), colour: RED },
    { label: good ? T.profit : T.loss, value: signedK(profit), colour: good ? GREEN : RED, box: good ? '#eaf5e4' : '#fbe6e2' },
  ];
}

/** The day summary's content, or null when the world has no record of a finished day. */
export function summaryModel(sim: Sim): SummaryModel | null {
  const record = sim.lastDay;
  if (!record) return null;
  const other: OtherItem[] = [];
  const rows = shopRows(sim, record, other);
  const teaser = sim.storyTeaser();
  const social = sim.socialTotal(record);
  if (social > 0) other.push({ text: T.social(formatK(social)), colour: GREEN, tab: teaser?.tab ?? 'people' });
  if (teaser) other.push({ text: teaser.text, sub: T.teaserSub, subColour: BRICK, tab: teaser.tab });
  if (record.rewards > 0) other.push({ text: T.rewards(formatK(record.rewards)) });
  const debt = Math.ceil(sim.agentDebt);
  const left = sim.debtDaysLeft();
  const limit = formatK(agentDebtLimit);
  const alarm = debt > 0 && left !== null && left <= ALARM_DAYS ? T.alarm(formatK(debt), left) : null;
  if (debt > 0 && !alarm) {
    other.push({ text: T.agentDebt(formatK(debt)) + (left === null ? '' : T.daysLeft(left)), sub: left === null ? T.debtCalm(limit) : T.debtDown(limit) });
  }
  return {
    day: record.day,
    rows,
    other,
    alarm,
    advice: advice(sim, record),
    tiles: tiles(sim, record, rows),
    wages: wageGroups(sim, record),
    dayWages: record.wages,
    paidPeople: (record.staffPay ?? []).length,
    cash: Math.floor(sim.coins),
    wageOwed: sim.wageOwed,
  };
}
