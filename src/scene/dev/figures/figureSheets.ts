// A development page of the figures: seeded street scenes mounted on a Pixi
// stage with the real views, rendered to contact sheets. The browser runner
// saves them under build/browser-shots/ for a look after a change.

import { Application, Rectangle } from 'pixi.js';
import { ArtBaker, browserArtHost } from '../../../art';
import type { Look } from '../../../shared';
import { Sim, type Person, type PersonKind, type Vehicle } from '../../../world';
import { handAnchors, LEG_CACHE_LIMIT, legCache, Rig, SpeechBubble } from '../../../figures';
import { SHEET_H, SHEET_W, SheetStage } from './sheetStage';

export interface FigureSheet {
  title: string;
  png: string;
}

const SEED = 20260925;
const FRAMES = 24;

const looks = {
  plain: { shirt: 0x7fb6d9, pants: 0x4a4440, head: 'hair', accent: 0xffffff, top: 'tee' },
  lady: { shirt: 0xe7a0c8, pants: 0x3c3a38, head: 'hairLong', accent: 0xffffff, top: 'shirt' },
  police: { shirt: 0x4e6b3a, pants: 0x3b4a2e, head: 'hair', accent: 0xd9443a, top: 'police' },
  csgt: { shirt: 0xe3c35a, pants: 0x3b4a6a, head: 'hair', accent: 0xd9443a, top: 'csgt' },
  gang: { shirt: 0x2e2a28, pants: 0x3c3a38, head: 'cap', accent: 0xd9443a, top: 'tank', acc: 'sunglasses' },
  worker: { shirt: 0xf08a2e, pants: 0x3c3a38, head: 'helmet', accent: 0xf2c43d, top: 'tee' },
  officer: { shirt: 0xf6f1e4, pants: 0x2f3b4c, head: 'hairNeat', accent: 0x3f7fb5, top: 'shirt', acc: 'glasses' },
  elder: { shirt: 0x8b6cc4, pants: 0x4a4440, head: 'bun', accent: 0xffffff, top: 'baba' },
  kid: { shirt: 0xf2c43d, pants: 0x3f7fb5, head: 'hair', accent: 0xffffff, top: 'tee', shorts: true },
  vendor: { shirt: 0x4caf64, pants: 0x3c3a38, head: 'nonla', accent: 0xffffff, top: 'baba' },
  militia: { shirt: 0x6b7a3a, pants: 0x4a5a2e, head: 'cap', accent: 0x6b7a3a, top: 'shirt' },
} satisfies Record<string, Look>;

type Fields = Partial<Person>;

function add(sim: Sim, kind: PersonKind, look: Look, x: number, y: number, fields: Fields = {}): Person {
  const person = sim.newPerson(kind, null, { ...look }, x, y, 1);
  Object.assign(person, fields);
  sim.people.push(person);
  return person;
}

function vehicle(sim: Sim, defId: string, x: number, y: number, fields: Partial<Vehicle> = {}): Vehicle {
  const v: Vehicle = {
    id: sim.nextId++,
    defId,
    x,
    y,
    dir: 1,
    riderId: -1,
    exitX: 0,
    odometer: x,
    state: 'parked',
    targetX: null,
    speed: 0,
    length: 200,
    blink: false,
    model: 'wave',
    color: 0xe0574a,
    ...fields,
  };
  sim.vehicles.push(v);
  return v;
}

/** A rider mounted on a vehicle, a pillion when asked. */
function rider(sim: Sim, v: Vehicle, look: Look, fields: Fields = {}, pillion = false): Person {
  const p = add(sim, 'passer', look, v.x, v.y, { state: 'riding', mounted: true, mountT: 1, vehicleId: v.id, ...fields });
  if (pillion) {
    p.pillion = true;
    v.pillion = p.id;
  } else {
    v.riderId = p.id;
  }
  return p;
}

function emptyWorld(): Sim {
  const sim = new Sim(undefined, SEED);
  sim.people = [];
  sim.vehicles = [];
  sim.workers = [];
  sim.hero.x = -5000;
  sim.viewLeft = 0;
  sim.viewRight = 20000;
  return sim;
}

/** Every kind of person, each with what it holds and says. */
function kindsSheet(art: ArtBaker): SheetStage {
  const sim = emptyWorld();
  const y = sim.config.walkY;
  const stall = sim.config.stallY;
  const sheet = new SheetStage(art, sim, 'Người trên phố: mọi kiểu người và đồ cầm tay', 900, 1800, 1040);
  const row: Array<[string, PersonKind, Look, Fields, number?]> = [
    ['khách đi bộ', 'passer', looks.plain, { state: 'walking' }],
    ['khách gọi món', 'stall', looks.lady, { state: 'ordered', dishId: 'banhmi.thit', patience: 20, patienceMax: 30 }],
    ['khách mua vé', 'goods', looks.plain, { state: 'waving', goodsId: 'veso', patience: 8, patienceMax: 30, say: 'Cho một vé!' }],
    ['công an', 'police', looks.police, { state: 'guarding', uniform: 'cop' }],
    ['cảnh sát giao thông', 'police', looks.csgt, { state: 'directing', uniform: 'csgt' }],
    ['giang hồ', 'gang', looks.gang, { state: 'demanding', stopX: 0, angry: true, say: 'Tiền bảo kê đâu?', sayKey: 'gang.demand' }],
    ['người giao vé', 'supplier', looks.plain, { state: 'delivering', goodsId: 'veso' }],
    ['lao công', 'sweeper', looks.vendor, { state: 'sweeping', qty: 1 }],
    ['thợ điện', 'electric', looks.worker, { state: 'repairing' }],
    ['gánh hàng rong', 'npc', looks.vendor, { state: 'walking', vendor: 'ganh' }],
    ['ve chai', 'npc', looks.vendor, { state: 'walking', vendor: 'vechai' }],
    ['bán kem', 'npc', looks.plain, { state: 'walking', vendor: 'kem' }],
    ['em bé', 'resident', looks.kid, { state: 'walking', body: 'kid', say: 'Mẹ ơi!', sayKey: 'kid.call' }],
    ['cụ già', 'resident', looks.elder, { state: 'walking', body: 'elder' }],
    ['phu khuân vác', 'npc', looks.worker, { state: 'npc', holding: 'crate' }],
    ['thợ dựng quầy', 'npc', looks.worker, { state: 'npc', holding: 'table' }],
    ['chủ nhà', 'npc', looks.elder, { state: 'npc', holding: 'papers', say: 'Tiền nhà tháng này nhé', sayKey: 'lease.ask' }],
    ['thanh tra 1', 'npc', looks.officer, { state: 'npc', holding: 'papers', grumpy: true }],
    ['thanh tra 2', 'npc', looks.officer, { state: 'npc', holding: 'briefcase' }],
    ['cán bộ thuế', 'npc', looks.officer, { state: 'npc', holding: 'briefcase', say: 'Anh nộp thuế nhé', sayKey: 'tax.o.note' }],
    ['người mua lại', 'npc', looks.plain, { state: 'npc', holding: 'bundle' }],
    ['khách ngồi ghế', 'stall', looks.lady, { state: 'served', seated: true, dishId: 'banhmi.thit' }],
  ];
  row.forEach(([name, kind, look, fields], i) => {
    const x = 990 + (i % 11) * 155;
    const py = i < 11 ? stall + 60 : y + 360;
    add(sim, kind, look, x, py, fields);
    sheet.label(name, x, py + 12);
  });
  return sheet;
}

/** Riders on every vehicle, pillions among them, and a rider mounting. */
function ridersSheet(art: ArtBaker): SheetStage {
  const sim = emptyWorld();
  const road = sim.config.walkY + 160;
  const lane2 = road + 330;
  const sheet = new SheetStage(art, sim, 'Người lái và người ngồi sau trên mọi loại xe', 950, 2900, 1250);
  const bike = vehicle(sim, 'xemay', 1100, road, { model: 'wave', state: 'moving' });
  rider(sim, bike, looks.plain);
  rider(sim, bike, looks.lady, {}, true);
  const bike2 = vehicle(sim, 'xemay2', 1450, road, { model: 'sh', color: 0x3f7fb5, state: 'moving' });
  rider(sim, bike2, looks.worker);
  rider(sim, bike2, looks.kid, { body: 'kid' }, true);
  const bicycle = vehicle(sim, 'xedap', 1800, road, { color: 0x3aa17e, state: 'moving' });
  rider(sim, bicycle, looks.elder, { body: 'elder' });
  const cargo = vehicle(sim, 'xebagac', 2150, road, { color: 0x6b8f71 });
  rider(sim, cargo, looks.vendor);
  const sport = vehicle(sim, 'xemay', 2550, road, { model: 'exciter', color: 0x2e2a28, state: 'moving' });
  rider(sim, sport, looks.csgt, { kind: 'police', uniform: 'csgt' });
  const car = vehicle(sim, 'oto', 1300, lane2, { color: 0x5b8fb9 });
  rider(sim, car, looks.officer);
  const truck = vehicle(sim, 'xetai', 1900, lane2, { color: 0x3f7fb5 });
  rider(sim, truck, looks.worker);
  const bus = vehicle(sim, 'xebuyt', 2950, lane2, { color: 0x2f8f5a });
  rider(sim, bus, looks.plain);
  const parked = vehicle(sim, 'xemay', 3300, road, { model: 'vision', color: 0xf2c43d });
  add(sim, 'passer', looks.lady, 3300, road, { state: 'mounting', mounted: true, mountT: 0.25, vehicleId: parked.id });
  const parked2 = vehicle(sim, 'xedap', 3650, road, { color: 0xd9443a });
  add(sim, 'passer', looks.plain, 3650, road, { state: 'mounting', mounted: true, mountT: 0.75, vehicleId: parked2.id });
  for (const [text, x, yy] of [
    ['xe máy + người ngồi sau', 1100, road],
    ['xe tay ga + em bé', 1450, road],
    ['xe đạp', 1800, road],
    ['xe ba gác', 2150, road],
    ['CSGT trên xe', 2550, road],
    ['lên xe 25%', 3300, road],
    ['lên xe đạp 75%', 3650, road],
    ['ô tô', 1300, lane2],
    ['xe tải', 1900, lane2],
    ['xe buýt', 2950, lane2],
  ] as const) {
    sheet.label(text, x, yy + 10);
  }
  return sheet;
}

/** A wet street: umbrellas leaning apart, kids in the rain, a gust, ponchos. */
function rainSheet(art: ArtBaker): SheetStage {
  const sim = emptyWorld();
  sim.weather.rain = 0.9;
  const y = sim.config.walkY;
  const sheet = new SheetStage(art, sim, 'Trời mưa: dù, áo mưa, trẻ con dầm mưa, gió lật dù', 900, 2600, 1150);
  add(sim, 'passer', looks.plain, 1000, y, { state: 'walking' });
  add(sim, 'passer', looks.lady, 1060, y - 20, { state: 'walking' });
  add(sim, 'resident', looks.kid, 1300, y, { state: 'walking', body: 'kid', say: 'Mưa vui quá!', sayKey: 'kid.rain' });
  add(sim, 'resident', looks.kid, 1420, y + 10, { state: 'walking', body: 'kid' });
  add(sim, 'passer', looks.elder, 1650, y, { state: 'walking', react: { kind: 'shelter', t: 4, t0: 6, stay: true } });
  for (const [i, e] of [0.4, 1.2, 3].entries()) {
    add(sim, 'passer', looks.plain, 1950 + i * 300, y, { state: 'walking', react: { kind: 'gust', t: 6.2 - e, t0: 6.2, x: 1950 + i * 300 + 220, n: 1 } });
  }
  const bike = vehicle(sim, 'xemay', 3100, y + 240, { state: 'moving' });
  rider(sim, bike, looks.worker);
  rider(sim, bike, looks.lady, {}, true);
  for (const [text, x] of [
    ['dù tránh nhau', 1030],
    ['trẻ con không che dù', 1360],
    ['trú mưa', 1650],
    ['gió lật dù', 1950],
    ['dù bay', 2250],
    ['dù rơi', 2550],
  ] as const) {
    sheet.label(text, x, y + 12);
  }
  sheet.label('áo mưa', 3100, y + 250);
  return sheet;
}

/** The prize ceremony at the tower and at the agent, and hands passing things over. */
function ceremonySheet(art: ArtBaker): SheetStage {
  const sim = emptyWorld();
  const y = sim.config.walkY;
  const door = 1500;
  const sheet = new SheetStage(art, sim, 'Lễ trao giải, vỗ tay và trao tay', 1000, 2300, 1000).withHero().withCeremony();
  const winner = add(sim, 'goods', looks.lady, door + 160, y - 40, { state: 'ceremony', holding: null, say: 'Trúng rồi!', sayKey: 'winner.happy' });
  sim.ceremony = { mode: 'tower', t: 0, x: door, winnerId: winner.id, reward: 500, prize: 'Giải nhất', paid: false };
  sim.hero.x = door + 50;
  sim.hero.y = y - 40;
  sim.hero.pose = 'idle';
  sim.workers.push({
    id: 'goods-veso-0', slot: null, goodsId: 'veso', index: 0, x: door - 200, y: y - 30, dir: 1, pose: 'idle', task: null, work: null,
    servingId: null, dishId: null, look: { ...looks.vendor, head: 'cap', top: 'vest' }, name: 'Lan', rid: 0, hunger: 0, tired: 0, shift: 'working', shiftTimer: 0,
  });
  add(sim, 'npc', looks.vendor, 2950, y, { state: 'npc', holding: 'ticket' });
  add(sim, 'goods', looks.lady, 3060, y, { state: 'npc', dir: -1, holding: 'bill' });
  sheet.label('thảm đỏ, tấm séc, pháo giấy', door, y + 12);
  sheet.label('người bán vé vỗ tay', door - 260, y + 40);
  sheet.label('bán vé: trao vé, nhận tiền', 3000, y + 12);
  return sheet;
}

/** A lot towed away and an inspection at a stall, with a raid's camera and seized table. */
function towSheet(art: ArtBaker): SheetStage {
  const sim = emptyWorld();
  const y = sim.config.walkY;
  const sheet = new SheetStage(art, sim, 'Kéo xe và kiểm tra vệ sinh, dẹp vỉa hè', 950, 2400, 1100);
  const truck = vehicle(sim, 'xetai', 1300, y + 240, { model: 'tow', color: 0xf2b635 });
  rider(sim, truck, looks.worker);
  add(sim, 'npc', looks.worker, 1560, y + 200, { state: 'npc', holding: 'crate' });
  add(sim, 'npc', looks.plain, 1700, y, { state: 'npc', angry: true, say: 'Sao kéo xe tôi?', sayKey: 'tow.angry' });
  add(sim, 'police', looks.csgt, 1820, y, { state: 'guarding', uniform: 'csgt' });
  add(sim, 'npc', looks.officer, 2300, y - 40, { state: 'npc', holding: 'papers', say: 'Kiểm tra vệ sinh an toàn thực phẩm', sayKey: 'inspect.start' });
  add(sim, 'npc', looks.officer, 2420, y - 40, { state: 'npc', holding: 'briefcase', grumpy: true });
  add(sim, 'police', looks.police, 2750, y, { state: 'npc', raid: true, action: 'photo', uniform: 'cop' });
  add(sim, 'police', looks.police, 2880, y, { state: 'npc', raid: true, action: 'point', uniform: 'cop' });
  add(sim, 'npc', looks.militia, 3050, y, { state: 'npc', raid: true, holding: 'table' });
  sheet.label('xe cẩu kéo xe', 1300, y + 250);
  sheet.label('chủ xe cự cãi', 1700, y + 12);
  sheet.label('thanh tra giấy tờ, cặp', 2360, y - 28);
  sheet.label('đoàn dẹp: chụp ảnh, chỉ, khuân bàn', 2880, y + 12);
  return sheet;
}

/** Dogs, cats and rats walking, sitting, lying, sniffing and scratching. */
function animalsSheet(art: ArtBaker): SheetStage {
  const sim = emptyWorld();
  const y = sim.config.walkY;
  const sheet = new SheetStage(art, sim, 'Chó, mèo, chuột', 930, 1100, 1250);
  const row: Array<[string, 'dog' | 'cat' | 'rat', string, number, Fields]> = [
    ['chó Phú Quốc', 'dog', 'phuquoc', 0xc98a4b, { state: 'walking' }],
    ['chó corgi', 'dog', 'corgi', 0xe0a050, { state: 'walking' }],
    ['chó poodle', 'dog', 'poodle', 0xf2efe6, { seated: true }],
    ['chó đốm nằm', 'dog', 'dom', 0xf2efe6, { action: 'lie' }],
    ['chó đánh hơi', 'dog', '', 0x8a6a4a, { action: 'sniff' }],
    ['mèo mướp', 'cat', 'muop', 0xb0a090, { state: 'walking' }],
    ['mèo tam thể ngồi', 'cat', 'tamthe', 0xf2efe6, { seated: true }],
    ['mèo xiêm gãi', 'cat', 'xiem', 0xefe0c8, { seated: true, action: 'scratch' }],
    ['mèo nằm', 'cat', '', 0x3c3a38, { action: 'lie' }],
    ['chuột', 'rat', '', 0x8d8780, { state: 'walking' }],
    ['chuột ngồi', 'rat', '', 0x7b756e, { seated: true }],
  ];
  row.forEach(([name, species, breed, shirt, fields], i) => {
    const x = 1000 + (i % 6) * 170;
    const ay = i < 6 ? y - 120 : y + 100;
    add(sim, 'animal', { shirt, pants: shirt, head: 'hair', accent: shirt, top: 'tee' }, x, ay, { species, breed, ...fields });
    sheet.label(name, x, ay + 12);
  });
  return sheet;
}

/** A real seeded street stepped through a morning of trade. */
function streetSheet(art: ArtBaker): SheetStage {
  const sim = new Sim(undefined, SEED);
  sim.viewLeft = sim.hero.x - 1500;
  sim.viewRight = sim.hero.x + 1500;
  for (let i = 0; i < 60 * 40; i++) sim.update(1 / 60);
  return new SheetStage(art, sim, `Phố thật, hạt giống ${SEED}, sau 40 giây`, sim.hero.x - 1500, 3000, 880).withHero();
}

/** Draws far more leg drawings than the cache keeps, so it empties at least once. */
function flushLegCache(art: ArtBaker): number {
  const sim = emptyWorld();
  const sheet = new SheetStage(art, sim, '', 0, 1000);
  const before = legCache.size;
  for (let i = 0; i < 180; i++) add(sim, 'animal', { shirt: 0x100000 + i * 97, pants: 0, head: 'hair', accent: 0, top: 'tee' }, 100 + i, 1470, { species: 'dog' });
  let drawn = 0;
  for (let f = 0; f < 30; f++) {
    for (const p of sim.people) p.x += 5;
    sheet.frame(f / 60);
    drawn += sim.people.length * 3;
  }
  sheet.stage.destroy({ children: true });
  return before + drawn > LEG_CACHE_LIMIT && legCache.size < before + drawn ? 1 : 0;
}

/** Runs in a page: renders every figure sheet with the real views and answers the PNGs. */
export async function drawFigureSheets(): Promise<{ sheets: FigureSheet[]; legCacheEmptied: number }> {
  const app = new Application();
  await app.init({ width: SHEET_W, height: SHEET_H, background: 0xf6efdd, antialias: true, preference: 'webgl' });
  document.body.appendChild(app.canvas);
  // The sheets run on a clock of their own, one frame a sixtieth of a second,
  // so heads, blinks and bubbles come out the same on every run.
  let clock = 0;
  Rig.now = () => clock;
  SpeechBubble.now = () => clock * 1000;
  const art = new ArtBaker(browserArtHost);
  const legCacheEmptied = flushLegCache(art);
  const makers = [kindsSheet, ridersSheet, rainSheet, ceremonySheet, towSheet, animalsSheet, streetSheet];
  const sheets: FigureSheet[] = [];
  for (const make of makers) {
    handAnchors.clear();
    const sheet = make(art);
    for (let f = 0; f < FRAMES; f++) {
      clock += 1 / 60;
      if (sheet.sim.ceremony) sheet.sim.ceremony.t = 3.1 + f / 20;
      for (const p of sheet.sim.people) if (p.state === 'walking' && !p.mounted) p.x += p.dir * 1.2;
      for (const v of sheet.sim.vehicles) if (v.state === 'moving') v.odometer += 4;
      sheet.frame(1 + f / 60);
      art.flushAtlas();
    }
    app.renderer.render(sheet.stage);
    const canvas = app.renderer.extract.canvas({ target: sheet.stage, frame: new Rectangle(0, 0, SHEET_W, SHEET_H), resolution: 1 }) as HTMLCanvasElement;
    sheets.push({ title: sheet.title, png: canvas.toDataURL('image/png') });
    sheet.stage.destroy({ children: true });
    SpeechBubble.live.clear();
  }
  return { sheets, legCacheEmptied };
}
