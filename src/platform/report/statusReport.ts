// The status dump: a text picture of the world at the moment the player
// asked for help, of the part of the street in view and of whatever looks
// stuck outside it, with the street's geometry.

import { formatHour } from '../../shared';
import { shortOrName, type Sim, type Slot, stallOf } from '../../world';
import { mapDump } from './mapDump';
import { at, isStuck, personLine } from './personLine';
import { dumpHeads as H, reportTexts as T, streetLineNames } from './texts';

export interface ReportInfo {
  version: string;
  fps: number;
  timeScale: number;
  screen: string;
  ua: string;
  perf?: string;
}

/** The view is the camera's range widened by this much on both sides. */
const viewMargin = 150;
/** Signs are listed for lots this close to the view. */
const signsNear = 300;
/** The agent's credit the investor line measures the debt against. */
const investorDebtLimit = 3000;

const r = Math.round;
const two = (n: number): string => n.toFixed(2);

function slotLine(world: Sim, slot: Slot): string {
  const def = shortOrName(stallOf(slot)) || slot.stallId;
  const customers = world.people.filter((p) => p.slotIndex === slot.index && p.kind === 'stall' && p.state !== 'gone').length;
  let line =
    `${H.slot}${slot.index} ${def} nấc${slot.tier} x${r(world.counterX(slot))} nv${slot.staff} kho${r(slot.stock)}` +
    ` bàn ${slot.tablesOut}/${world.tableCount(slot)} khách ${customers}`;
  if (slot.setup) line += ` lắp:${slot.setup.phase}`;
  if (slot.packed) line += ' đã dọn';
  return line;
}

function houseText(world: Sim, h: ReturnType<Sim['houses']>[number]): string {
  const parts = [`${h.key} ${h.use} x ${r(h.x)}–${r(h.x + h.w)} ${h.shop?.id ?? ''} cửa ${r(h.door)}`.replace('  ', ' ')];
  if (h.homeDoor !== null) parts.push(`cửa nhà ${r(h.homeDoor)}`);
  if (h.use !== 'home') parts.push(`tiệm ${r(h.shopX)}–${r(h.shopX + h.shopW)}`);
  if (h.locked) parts.push(`khoá ${r(h.locked[0])}–${r(h.locked[1])}`);
  if (h.vacant) parts.push(T.houseVacant);
  if (world.houseRented(h)) parts.push(T.houseRented);
  return parts.join(' ');
}

export function statusReport(world: Sim, info: ReportInfo, now = new Date()): string {
  const c = world.config;
  const left = world.viewLeft - viewMargin;
  const right = world.viewRight + viewMargin;
  const inView = (x: number) => x >= left && x <= right;
  const map = mapDump(world);
  const lines: string[] = [];
  const w = world.weather;

  lines.push(T.head(info.version, now.toISOString()));
  lines.push(
    `${H.day}${world.day} ${formatHour(world.hour)} · ${world.phase} · mưa ${two(w.rain)} ướt ${two(w.wet)} ngập ${two(w.flood)} · đèn ${world.light}`,
  );
  lines.push(`${H.fps}${r(info.fps)} · tốc độ x${info.timeScale} · màn ${info.screen} · ${info.ua}`);
  if (info.perf) lines.push(H.perf + info.perf);
  const people = world.people.filter((p) => p.state !== 'gone');
  lines.push(
    `${H.camera}${r(left)}–${r(right)} · tổng ${people.length} người, ${world.vehicles.length} xe · tiền ${r(world.coins)}k nợ ${r(world.agentDebt)}k` +
      ` · nợ lương ${r(world.wageOwed)}k (${world.unpaidDays} ngày) · tự nhập hàng ${world.autoSupply ? T.autoSupplyOn : T.autoSupplyOff}`,
  );
  const investor = world.investor;
  lines.push(
    `${H.investor}${investor.shown}/3 lần · nợ ${r((world.agentDebt * 100) / investorDebtLimit)}% hạn mức` +
      (investor.highSince !== null ? ` · ≥50% từ ngày ${investor.highSince}` : '') +
      ` · mã đã nhập ${investor.codes.length > 0 ? investor.codes.join(', ') : T.none}` +
      (world.investorOffer ? T.investorWaiting : ''),
  );
  lines.push(world.guardian.summary());
  for (const slot of world.ownedSlots) lines.push(slotLine(world, slot));

  const streetLines = Object.values(map.y);
  lines.push(H.map + streetLines.map((y, i) => `${streetLineNames[i]} ${y}`).join(' · '));
  lines.push(
    `${H.cross}${c.crossWidth} · vạch sang đường x ${map.cross.zebra[0]}–${map.cross.zebra[1]} · rào phố ` +
      (map.cross.gate === null ? T.streetOpen : `x ${map.cross.gate}`),
  );
  const houses = world.houses(left, right);
  lines.push(`${H.houses} (${houses.length}):${houses.map((h) => houseText(world, h)).join(' · ')}`);
  const zones = map.zones.filter((z) => z.r >= left && z.l <= right);
  if (zones.length > 0) {
    lines.push(
      `${H.zones} (${zones.length}): ` + zones.map((z) => `x ${z.l}–${z.r} tới y ${z.front}${z.walkIn ? T.walkIn : ''}`).join(' | '),
    );
  }
  const tables = world.ownedSlots.flatMap((slot) => world.tableSpots(slot)).filter((spot) => inView(spot.x));
  lines.push(`${H.tables} (${tables.length})${H.tableRule}`);
  for (const spot of tables) {
    lines.push(`quầy ${spot.slot} bộ ${spot.k} ${at(spot.x, spot.y)} ${spot.seatedId === null ? T.tableFree : T.tableSeated(spot.seatedId)}`);
  }
  const signs: string[] = [];
  for (const slot of world.ownedSlots) {
    const x = world.counterX(slot);
    if (x < left - signsNear || x > right + signsNear) continue;
    if (world.standeeOut(slot)) signs.push(`bảng hiệu quầy ${slot.index} ${at(x + 10, c.standY + 150)}`);
    if (slot.lightbox) signs.push(`hộp đèn quầy ${slot.index} ${at(x - 215, c.stallY + 14)}${world.lightboxOn(slot) ? T.signLit : ''}`);
  }
  if (signs.length > 0) lines.push(signs.join(' · '));
  if (world.bins.length > 0) lines.push(H.bins + world.bins.map((b) => `#${b.id} ${at(b.x, b.y)} đầy ${r(b.fill * 100)}%`).join(' · '));
  if (world.litter.length > 0) lines.push(`${H.litter} (${world.litter.length}): ${world.litter.map((l) => at(l.x, l.y)).join(' ')}`);
  const hero = world.hero;
  lines.push(`${H.hero}${at(hero.x, hero.y)} việc ${hero.task ? JSON.stringify(hero.task) : T.none} ${hero.pose}`);
  const staff = world.workers.filter((wk) => wk.shift !== 'off' && inView(wk.x));
  if (staff.length > 0) {
    lines.push(`${H.staff} (${staff.length}):`);
    for (const wk of staff) {
      lines.push(`${wk.id} ${wk.name} ${at(wk.x, wk.y)} ca ${wk.shift} việc ${wk.task ? JSON.stringify(wk.task) : T.none} ${wk.pose}`);
    }
  }
  const shown = people.filter((p) => inView(p.x)).sort((a, b) => a.x - b.x);
  lines.push(`${H.people} (${shown.length}):`);
  for (const p of shown) lines.push(personLine(world, p));
  const stuck = people.filter((p) => !inView(p.x) && isStuck(world, p));
  lines.push(`${H.stuck} (${stuck.length}):`);
  for (const p of stuck) lines.push(personLine(world, p));
  const vehicles = world.vehicles.filter((v) => v.state !== 'gone' && inView(v.x));
  lines.push(`${H.vehicles} (${vehicles.length}):`);
  for (const v of vehicles) {
    let line = `#${v.id} ${v.defId} ${v.state} ${at(v.x, v.y)} hướng ${v.dir} tốc ${r(v.speed)}`;
    if (v.state === 'moving' && v.targetX !== null) line += ` đỗ tại ${r(v.targetX)}`;
    if (v.cargo) line += ` chở ${v.cargo}`;
    lines.push(line);
  }
  lines.push(T.tail(lines.length + 1));
  return lines.join('\n');
}
