// Seeded worlds for the panels' development page: each holds what one panel
// or card reads, the parts of the social life and the street events not
// built yet given as the world's own operations, the way they will be.

import { chapterTitles } from '../../content';
import { defaultWorldConfig } from '../../shared';
import { type AngelVisit, type Crash, type ForecastRow, type OfferVisit, type Raid, Sim, type StoryBeat, type SurpriseVisit } from '../../world';
import type { TakeoverOffer } from '../../world/business/takeovers';

const SEED = 20260925;
const STREET_QUEST = 'veso.man1';

/** The demo seed's world a few seconds into its first day, the street open and every chapter told. */
export function panelWorld(coins = 1234): Sim {
  const sim = new Sim(defaultWorldConfig, SEED);
  for (let i = 0; i < 60 * 4; i++) sim.update(1 / 60);
  sim.questsDone.add(STREET_QUEST);
  sim.storiesSeen.push(...Object.values(chapterTitles));
  sim.coins = coins;
  return sim;
}

/** A stall of a kind on a lot, open for trade. */
export function withStall(sim: Sim, index: number, stallId: string, tier = 1, stock = 40): void {
  while (sim.slots.length <= index) sim.addSlot();
  const slot = sim.slots[index];
  Object.assign(slot, { stallId, tier, stock, setup: null, tablesOut: tier });
  sim.stallsOpened.add(stallId);
  sim.ensureFreeSlots();
}

/** People on the street with faces, for the panels' speakers. */
function streetFolk(sim: Sim): number[] {
  return sim.people.filter((p) => p.look).map((p) => p.id);
}

/** Lots of two kinds, one of them twice, with a day's trade. */
export function tradingWorld(): Sim {
  const sim = panelWorld(2600);
  withStall(sim, 0, 'xoi', 2);
  withStall(sim, 1, 'caphe');
  withStall(sim, 2, 'xoi');
  sim.slots[0].extraTables = 2;
  sim.slots[0].standee = true;
  sim.goodsStaff.veso = 1;
  sim.today.goods.veso = { sold: 14, revenue: 168, cost: 98, lost: 0, expired: 0, expiredCost: 0, wage: 24 };
  sim.today.bySlot[0] = { stallId: 'xoi', revenue: 240, served: 16, lost: 0, tips: 0, cost: 90, soldOut: 0, wage: 30 };
  return sim;
}

/** The trading lots, none of whose upgrades waits for its owners' agreement. */
export function plainLotWorld(): Sim {
  const sim = tradingWorld();
  Object.assign(sim, { dealGate: () => ({ need: false, ready: true, note: '', people: [], wait: 0 }) });
  return sim;
}

/** A deal that the world's gate holds back: an owner known and short of tier, a partner unknown, two introducers. */
export function dealWorld(): Sim {
  const sim = tradingWorld();
  Object.assign(sim, {
    dealGate: (target: { kind: string }) =>
      target.kind === 'upgrade'
        ? {
            need: true,
            ready: false,
            note: 'Cần thân hơn: bà Hạnh',
            people: [
              { rid: 12, role: 'owner', need: 3, tier: 2, clue: 2 },
              { rid: 40, role: 'partner', need: 3, tier: 0, clue: 0 },
            ],
            wait: 0,
          }
        : { need: false, ready: true, note: '', people: [], wait: 0 },
    dealLeads: () => new Map([[12, [{ rid: 7, label: '' }, { rid: 21, label: '' }]]]),
    dealRequested: () => false,
    focusDeal: () => {},
  });
  return sim;
}

/** Twelve things coming today, the first happening now. */
export function forecastWorld(): Sim {
  const sim = panelWorld();
  const icons = ['raid', 'rain', 'gang', 'draw', 'win', 'power', 'sweep', 'angel', 'truck', 'sun', 'cold', 'moon'];
  const labels = ['Ra quân', 'Mưa giông', 'Giang hồ', 'Xổ số', 'Trúng thưởng', 'Cúp điện', 'Quét đường', 'Nhà đầu tư', 'Xe hàng', 'Nắng gắt', 'Lạnh', 'Dọn hàng'];
  const rows: ForecastRow[] = icons.map((icon, k) => ({
    id: icon,
    icon,
    label: labels[k],
    p: [1, 0.82, 0.55, 1, 0.3, 0.45, 1, 0.2, 1, 0.6, 0.1, 1][k],
    confirmed: [true, false, false, true, false, false, true, false, true, false, false, true][k],
    secs: [0, 120, 300, 18, 900, 400, 600, 1200, 60, 800, 1500, 2400][k],
    at: [null, 13, 15, 16.25, 17, 15.5, 19, 20, 12.5, 14, 21, 21][k],
    now: k === 0,
  }));
  sim.forecast = () => rows;
  return sim;
}

/** Debt of 1500k against 600k of cash. */
export function debtWorld(): Sim {
  const sim = panelWorld(600);
  sim.agentDebt = 1500;
  return sim;
}

/** The raid's warning with tables and a sign board out, then the raid itself. */
export function raidWorld(phase: 'warn' | 'raid'): Sim {
  const sim = tradingWorld();
  sim.coins = 380;
  if (phase === 'warn') sim.raidWarn = true;
  else sim.raid = { phase: 'choice', t: 0, truck: null, crew: [], fine: 500, slots: [0, 2], neighbors: [] } as Raid;
  return sim;
}

/** A motorbike in a stall, two customers down. */
export function crashWorld(): Sim {
  const sim = tradingWorld();
  const [driver, a, b] = streetFolk(sim);
  sim.crash = { phase: 'deal', damage: 320, victims: [a, b], driver, slot: 0 } as unknown as Crash;
  return sim;
}

/** The gang at the stand. */
export function gangWorld(): Sim {
  const sim = tradingWorld();
  sim.incident = { kind: 'extortion', amount: 390, gangIds: streetFolk(sim).slice(3, 5) };
  return sim;
}

/** A wedding invitation waiting for its answer. */
export function surpriseWorld(): Sim {
  const sim = tradingWorld();
  sim.coins = 90;
  sim.surpriseCard = true;
  sim.surpriseVisit = { def: 'cuoi', rid: 12, lines: ['Thằng út nhà tui cưới vợ rồi đó!', 'Dạ… vui quá, con chúc mừng!', 'Thiệp đây, tới ăn cỗ cho vui nghen!'] } as SurpriseVisit;
  Object.assign(sim, {
    surpriseNow: () => ({
      title: 'Bà Hạnh mời đám cưới',
      rid: 12,
      amount: 300,
      opts: [
        { id: 'big', label: 'Mừng dày', detail: '', need: 300 },
        { id: 'small', label: 'Mừng cho có', detail: '', need: 105 },
        { id: 'skip', label: 'Không đi', detail: '', need: 0 },
      ],
    }),
    surpriseAnswers: () => [
      { id: 'big', cost: 1, gain: 12, fam: 5 },
      { id: 'small', cost: 0.35, gain: 1 },
      { id: 'skip', gain: -12, fam: -5 },
    ],
    chooseSurprise: () => null,
  });
  return sim;
}

/** A story's choice: a neighbour asks the player to keep a secret. */
export function storyWorld(): Sim {
  const sim = tradingWorld();
  const beat = { id: 'b3', kind: 'choice', actor: 'me', prompt: 'con gái {me} nhờ bạn giữ bí mật với {ba}: chuyện cô ấy bỏ học đi làm thêm.' } as StoryBeat;
  const names: Record<string, string> = { me: 'bà Hạnh', ba: 'ông Tâm' };
  sim.story.cast.bimat = { me: 12, ba: 21 };
  sim.storyChoice = {
    story: 'bimat',
    beat,
    options: [
      { id: 'giu', label: 'Giữ kín cho {me}', trust: [['me', 'favor', 25], ['ba', 'hurt', -5]] },
      { id: 'noi', label: 'Kể cho {ba} nghe', trust: [['ba', 'favor', 12], ['me', 'hurt', -22]], ends: true },
      { id: 'giup', label: 'Cho mượn tiền học', money: -400, trust: [['me', 'favor', 10]] },
    ],
  };
  // The real director, showing this made-up story's title and names.
  const shown = Object.create(sim.director, {
    defs: { value: { bimat: { title: 'Chuyện nhà bà Hạnh' } } },
    text: { value: (_story: string, template: string) => template.replace(/\{(\w+)\}/g, (_m, role: string) => names[role] ?? role) },
  });
  Object.defineProperty(sim, 'director', { get: () => shown });
  return sim;
}

/** A game lost to the agent's debt after nine days. */
export function overWorld(): Sim {
  const sim = tradingWorld();
  sim.day = 9;
  sim.gameOver = 'Nợ đại lý quá hạn 10 ngày';
  sim.bankruptShown = true;
  return sim;
}

/** The investor's visit with a package. */
export function angelWorld(): Sim {
  const sim = tradingWorld();
  sim.angel.skips = 1;
  sim.angelVisit = { personId: -1, phase: 'offer', t: 0, ctx: 'crowd', url: 'https://www.facebook.com/quenvale.game/posts/pfbid02vXqLm8uTn4', meetX: 0, meetY: 0 } as AngelVisit;
  Object.assign(sim, {
    angelPackage: () => ({ id: 'tangtruong', name: 'Gói Tăng Trưởng', amount: 1500, color: 0x3f7fb5, pitch: 'Đủ mở thêm một quầy mới.' }),
    acceptAngel: () => {},
    skipAngel: () => {},
  });
  return sim;
}

/** A shipper's offer that costs more than the cash. */
export function offerWorld(): Sim {
  const sim = tradingWorld();
  sim.coins = 120;
  sim.offerVisit = { id: 'ship', rid: 7, personId: -1, phase: 'offer', t: 0, age: 0, meetX: 0, meetY: 0, exitX: 0 } as OfferVisit;
  Object.assign(sim, {
    offerNow: () => ({
      def: { id: 'ship', role: 'Anh giao hàng', icon: 'bike', tint: '#3f7fb5', headline: 'Giao đồ ăn cho văn phòng' },
      rid: 7,
      deal: { gain: '+25% khách gọi mang đi', note: 'Chạy đơn cho quầy 5 ngày', cost: 150, days: 5, worth: 260 },
    }),
    acceptOffer: () => null,
    skipOffer: () => {},
  });
  return sim;
}

/** The landlord's terms for lot 0's next tier. */
export function dealCardWorld(): Sim {
  const sim = tradingWorld();
  sim.coins = 300;
  Object.assign(sim, {
    dealNow: () => ({
      target: { kind: 'upgrade', slot: 0, tier: 3 },
      rids: [12, 40],
      no: 14,
      options: [
        { id: 'firm', label: 'Giá chắc', detail: 'Ký liền, không mặc cả', price: 700 },
        { id: 'favor', label: 'Nhờ người quen', detail: 'Có ông Tâm nói giùm', price: 560 },
        { id: 'haggle', label: 'Trả giá', detail: 'Hên xui, có khi mất lòng', price: 420 },
      ],
    }),
    chooseDeal: () => null,
  });
  return sim;
}

/** A shop owner going home, whose accept the world refuses. */
export function takeoverWorld(): Sim {
  const sim = tradingWorld();
  sim.coins = 260;
  sim.takeover.offer = {
    key: 'h12', slot: 3, shop: 'tap', stallId: 't.tap', rid: 12, helper: 21, reason: 'con cái đón về quê', gear: 180, stock: 95, stockQty: 40,
    goodwill: 320, price: 595, deposit: 119, keep: true, day: sim.day, seen: sim.day, haggled: false, helped: false, handover: null,
    delayed: false, settled: false,
  } as TakeoverOffer;
  sim.takeoverAsk = true;
  sim.answerTakeover = (answer: string) => (answer === 'accept' ? 'Chủ tiệm muốn nghĩ thêm một đêm' : '');
  return sim;
}

/** The tax officer on the period's last day, more owed than the cash holds. */
export function taxWorld(): Sim {
  const sim = tradingWorld();
  sim.coins = 260;
  sim.taxVisit = { pid: -1, sub: 0, st: 0, stage: 4, answer: null };
  sim.taxAsk = true;
  sim.taxOwed = () => 412.3;
  sim.taxForceIn = () => 1;
  return sim;
}

/** Lot 0's landlord, angry, with a talk that is hard to win. */
export function gripeWorld(): Sim {
  const sim = tradingWorld();
  sim.coins = 120;
  const place = 'slot.0';
  sim.gripeVisit = { place, pid: -1, sub: 0, st: 0, level: 1, answer: null, ok: false, side: 1 };
  sim.gripeAsk = true;
  sim.gripeTerms = () => ({ level: 1, raise: 0.25, pay: 180, odds: 0.45, rent: 120, newRent: 150 });
  sim.landlordMood = () => ({ rid: 12, t: 40, base: 60, ratio: 0.34, g: {} as never });
  return sim;
}

/** Rent overdue at lot 0, asked off twice already, another place owing too. */
export function leaseWorld(): Sim {
  const sim = tradingWorld();
  sim.coins = 150;
  sim.leaseVisit = { place: 'slot.0', month: 2, pid: -1, sub: 0, st: 0, answer: null, ok: false, side: 1 };
  sim.leases.debts.push(
    { place: 'slot.0', month: 2, amount: 240, since: sim.day - 3, ext: 8, asks: 2, seen: sim.day },
    { place: 'slot.1', month: 2, amount: 160, since: sim.day - 1, ext: 0, asks: 0, seen: sim.day },
  );
  sim.leaseAsk = true;
  return sim;
}

/** A finished day of trade with wages, tickets returned and an alarm about the agent's debt. */
export function summaryWorld(): Sim {
  const sim = tradingWorld();
  sim.phase = 'summary';
  sim.agentDebt = 2310;
  sim.debtDay = sim.day - 8;
  sim.lastDay = {
    day: sim.day,
    bySlot: {
      0: { stallId: 'xoi', revenue: 540, served: 38, lost: 2, tips: 12, cost: 210, soldOut: 0, wage: 60 },
      1: { stallId: 'caphe', revenue: 180, served: 15, lost: 2, tips: 0, cost: 95, soldOut: 0, wage: 40 },
      2: { stallId: 'xoi', revenue: 60, served: 4, lost: 0, tips: 0, cost: 80, soldOut: 0 },
    },
    goods: { veso: { sold: 64, revenue: 768, cost: 560, lost: 3, expired: 6, expiredCost: 42, refund: 30, wage: 48 } },
    wages: 148,
    rewards: 50,
    staffPay: [
      { at: 's0', name: 'Lan', hours: 8, amount: 40 },
      { at: 's0', name: 'Tuấn', hours: 4.5, amount: 20 },
      { at: 's1', name: 'Mai', hours: 8, amount: 40, quit: true },
      { at: 'gveso', name: 'Bé Tí', hours: 6, amount: 48 },
    ],
    social: { guests: 26, gift: 10 },
  };
  Object.assign(sim, { storyTeaser: () => ({ text: '2 người sắp kể chuyện cho bạn nghe', tab: 'stories' }) });
  return sim;
}
