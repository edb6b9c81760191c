import { describe, expect, it } from 'vitest';
import { stallCatalog } from '../../../../content';
import type { Sim } from '../../../index';
import {
  balance,
  fixRandom,
  neighbourShop,
  notes,
  obligationWorld,
  openStall,
  relations,
  rows,
  STEP,
  stepUntil,
  type NeighbourShop,
} from '../../leases/__tests__';
import type { TakeoverOffer } from '../index';

interface Scene extends NeighbourShop {
  sim: Sim;
}

/** A free lot in front of a neighbour's shop, its owner at that score. */
function takeoverWorld(score = 35, coins = 20000): Scene {
  const sim = obligationWorld(coins);
  sim.day = 12;
  const shop = neighbourShop(sim);
  relations(sim, { [shop.owner.id]: score });
  return { sim, ...shop };
}

function offered(scene: Scene): TakeoverOffer {
  scene.sim.takeoverDay();
  const offer = scene.sim.takeover.offer;
  if (!offer) throw new Error('no offer');
  return offer;
}

/** An accepted offer whose hand-over day has come, with `cash` in hand. */
function handoverDay(scene: Scene, cash: (offer: TakeoverOffer) => number): TakeoverOffer {
  const offer = offered(scene);
  scene.sim.answerTakeover('accept');
  scene.sim.day = offer.handover ?? 0;
  scene.sim.coins = cash(offer);
  return offer;
}

/** Plays the hand-over scene from its start to its end. */
function playHandover(sim: Sim): void {
  let started = false;
  stepUntil(
    sim,
    (dt) => {
      sim.updateTakeoverHandover(dt);
      sim.updatePeople(dt);
      started ||= sim.takeoverScene !== null;
    },
    () => started && sim.takeoverScene === null,
    120,
  );
}

describe('takeoverPrice', () => {
  it('prices the gear of a kind with base cost 250 at 1870, the stock at 80 portions and a month of rent', () => {
    const sim = obligationWorld();
    const def = { ...stallCatalog.get('comtam'), baseCost: 250 };
    expect(sim.takeoverPrice(3, def)).toEqual({
      gear: 1870,
      stock: Math.round(sim.avgCostOf('comtam') * 80),
      stockQty: 80,
      goodwill: 15530,
    });
  });
});

describe('takeoverDay', () => {
  it('has a shopkeeper of tier 3 offer the shop beside a free lot', () => {
    const scene = takeoverWorld();
    const told = notes(scene.sim);
    const offer = offered(scene);
    const price = scene.sim.takeoverPrice(scene.lot, stallCatalog.get(offer.stallId));
    const total = price.gear + price.stock + price.goodwill;
    // The shop's second adult helps in it, and is kept on with the shop.
    const helper = scene.sim.residentsOf(scene.house.key).find((r) => scene.sim.jobOf(r.id).startsWith('phụ tiệm '));
    expect(helper).toBeDefined();
    expect(offer).toMatchObject({
      key: scene.house.key,
      slot: scene.lot,
      shop: scene.house.shop.id,
      rid: scene.owner.id,
      helper: helper?.id,
      keep: true,
      price: total,
      deposit: Math.round(total * 0.2),
      day: 12,
      handover: null,
    });
    expect(told).toHaveLength(1);
    expect(told[0]).toMatch(/ \(tiệm .+\) tính sang lại quán — sẽ ghé nói chuyện$/);
  });

  it.each<[string, (scene: Scene) => void]>([
    ['a shopkeeper of tier 2', (s) => relations(s.sim, { [s.owner.id]: 29 })],
    ['a house declined until tomorrow', (s) => (s.sim.takeover.declined[s.house.key] = 13)],
    ['a house already taken over', (s) => s.sim.takeover.done.push(s.house.key)],
    ['a lot with a stall', (s) => openStall(s.sim, s.lot, 'xoi')],
    ['the street not open yet', (s) => s.sim.questsDone.clear()],
  ])('makes no offer with %s', (_name, prepare) => {
    const scene = takeoverWorld();
    prepare(scene);
    scene.sim.takeoverDay();
    expect(scene.sim.takeover.offer).toBeNull();
  });

  it('reminds the player of the hand-over once the deposit is paid', () => {
    const scene = takeoverWorld();
    const offer = offered(scene);
    scene.sim.answerTakeover('accept');
    const told = notes(scene.sim);
    scene.sim.takeoverDay();
    const sign = scene.sim.shopSign(offer.shop);
    const rest = (offer.price - offer.deposit).toLocaleString('vi-VN');
    expect(told).toEqual([`Đã cọc quán ${sign} — ngày 13 bàn giao, cần ${rest}k trả nốt`]);
  });
});

describe('answerTakeover', () => {
  it.each([
    ['tier 3 at odds 0.35', 35, 0.34, true],
    ['tier 3 above its odds', 35, 0.36, false],
    ['tier 5 at odds 0.55', 55, 0.54, true],
    ['tier 5 above its odds', 55, 0.56, false],
  ])('haggles with a shopkeeper of %s', (_name, score, draw, agreed) => {
    const scene = takeoverWorld(score);
    const offer = offered(scene);
    const price = offer.price;
    fixRandom(scene.sim, [draw]);
    const text = scene.sim.answerTakeover('haggle');
    expect(offer.price).toBe(agreed ? Math.round(price * 0.85) : price);
    expect(offer.deposit).toBe(Math.round(offer.price * 0.2));
    expect(text.endsWith(agreed ? 'k' : ' phật lòng: "Giá vậy là mềm lắm rồi con!"')).toBe(true);
    expect(scene.sim.answerTakeover('haggle')).toBe('Đã trả giá rồi');
  });

  it('takes a close acquaintance’s word for a tenth off, once', () => {
    const scene = takeoverWorld();
    const offer = offered(scene);
    expect(scene.sim.answerTakeover('friend')).toBe('Chưa có người quen thân với chủ tiệm để nhờ');
    const friend = scene.owner.friends[0] ?? scene.sim.residentsOf(scene.house.key).find((r) => r.id !== scene.owner.id)?.id;
    if (friend === undefined) throw new Error('the owner has nobody');
    relations(scene.sim, { [scene.owner.id]: 35, [friend]: 45 });
    scene.sim.knownIds = () => new Set([friend]);
    const price = offer.price;
    expect(scene.sim.answerTakeover('friend')).toMatch(/ nói giúp: bớt còn .+k$/);
    expect(offer.price).toBe(Math.round(price * 0.9));
    expect(scene.sim.answerTakeover('friend')).toBe('Đã nhờ người quen rồi');
  });

  it('takes the deposit on account 1386 with its paper, and sets the hand-over for tomorrow', () => {
    const scene = takeoverWorld();
    const offer = offered(scene);
    const sign = scene.sim.shopSign(offer.shop);
    scene.sim.coins = offer.deposit - 1;
    expect(scene.sim.answerTakeover('accept')).toBe(`Chưa đủ ${offer.deposit.toLocaleString('vi-VN')}k tiền cọc`);
    scene.sim.coins = offer.deposit;
    expect(scene.sim.answerTakeover('accept')).toBe(`Đã đặt cọc ${offer.deposit.toLocaleString('vi-VN')}k — sáng mai bàn giao`);
    expect(rows(scene.sim, `takeover.${offer.key}`).map((r) => [r.amount, r.dr, r.cr])).toEqual([[offer.deposit, '1386', '111']]);
    expect(scene.sim.papers.at(-1)).toMatchObject({ id: `takeover.cọc.${offer.key}`, title: `Giấy nhận cọc sang nhượng quán ${sign}` });
    expect([offer.handover, scene.sim.coins, scene.sim.takeoverAsk]).toEqual([13, 0, false]);
  });

  it('takes the deposit once: a repeated answer neither pays it again nor changes the price it was paid on', () => {
    const scene = takeoverWorld();
    const offer = offered(scene);
    const { price, deposit } = offer;
    scene.sim.answerTakeover('accept');
    const coins = scene.sim.coins;
    fixRandom(scene.sim, [0]);
    expect(['accept', 'haggle', 'friend'].map((answer) => scene.sim.answerTakeover(answer))).toEqual(['', '', '']);
    expect([scene.sim.coins, balance(scene.sim, '1386'), offer.price, offer.deposit]).toEqual([coins, deposit, price, deposit]);
  });

  it('cancels an offer put off for five days, and a declined one, blocking the house for 30 days', () => {
    const later = takeoverWorld();
    const offer = offered(later);
    later.sim.day = 16;
    later.sim.answerTakeover('later');
    expect(later.sim.takeover.offer).toBe(offer);
    later.sim.day = 17;
    later.sim.answerTakeover('later');
    expect(later.sim.takeover.offer).toBeNull();

    const declined = takeoverWorld();
    const told = notes(declined.sim);
    offered(declined);
    declined.sim.answerTakeover('decline');
    expect([declined.sim.takeover.offer, declined.sim.takeover.declined[declined.house.key]]).toEqual([null, 42]);
    expect(told.at(-1)).toMatch(/^Đã từ chối sang lại quán của /);
  });
});

describe('the hand-over', () => {
  it('with the rest in cash: the price split over gear, stock and the place, and the shop open at tier 3', () => {
    const scene = takeoverWorld();
    const { sim } = scene;
    const offer = handoverDay(scene, (o) => o.price - o.deposit);
    playHandover(sim);
    const slot = sim.slots[offer.slot];
    expect([slot.stallId, slot.tier, slot.stock, sim.takeover.offer, sim.coins]).toEqual([offer.stallId, 3, 80, null, 0]);

    const g = offer.gear;
    const k = Math.min(offer.price - g, Math.round(80 * sim.avgCostOf(offer.stallId)));
    const u = offer.price - g - k;
    const sign = sim.shopSign(offer.shop);
    expect([...rows(sim, `stall.${offer.slot}`), ...rows(sim, `takeover.${offer.key}`)].map((r) => [r.text, r.amount, r.dr, r.cr])).toEqual([
      [`Sang nhượng quán ${sign}: đồ nghề`, g, '211', '111'],
      [`Sang nhượng quán ${sign}: 80 phần hàng tồn`, k, '156', '111'],
      [`Đặt cọc sang nhượng quán ${sign} (${sim.takeoverOwnerName(offer)})`, offer.deposit, '1386', '111'],
      [`Cọc sang nhượng quán ${sign} trừ vào tiền mặt bằng + khách quen`, offer.deposit, '242', '1386'],
      [`Sang nhượng quán ${sign}: mặt bằng + khách quen`, u - offer.deposit, '242', '111'],
    ]);
    expect(balance(sim, '1386')).toBe(0);
    expect(sim.books.assets[`stall.${offer.slot}`]).toEqual({ cost: g, dep: 0 });
    expect(sim.takeover.amort[`slot.${offer.slot}`]).toEqual({ left: 12, per: Math.round(u / 12) });
    expect(sim.owes).toEqual([]);
    expect(sim.papers.map((p) => p.id)).toContain(`takeover.bb.${offer.key}`);

    sim.day += 30;
    sim.leaseDay();
    expect(rows(sim, `takeover.slot.${offer.slot}`)).toEqual([
      {
        key: `takeover.slot.${offer.slot}`,
        text: `Phân bổ tiền sang nhượng ${sim.leaseName(`slot.${offer.slot}`)} (tháng 1/12)`,
        amount: Math.round(u / 12),
        dr: '6422',
        cr: '242',
      },
    ]);
  });

  it('with half the rest: settled on a note of debt paid from the dues', () => {
    const scene = takeoverWorld();
    const offer = handoverDay(scene, (o) => Math.ceil((o.price - o.deposit) / 2));
    playHandover(scene.sim);
    const owed = offer.price - offer.deposit - Math.ceil((offer.price - offer.deposit) / 2);
    expect(scene.sim.slots[offer.slot].stallId).toBe(offer.stallId);
    expect(scene.sim.owes).toEqual([
      { key: `takeover.${offer.key}`, text: `tiền sang nhượng quán ${scene.sim.shopSign(offer.shop)} còn thiếu`, amount: owed, acct: '3388' },
    ]);
    expect(balance(scene.sim, '3388')).toBe(owed);
    expect(scene.sim.papers.find((p) => p.id === `takeover.no.${offer.key}`)?.amount).toBe(owed);
  });

  it('one k short of half: put off two days the first time, and half the deposit lost the second', () => {
    const scene = takeoverWorld();
    const { sim } = scene;
    const offer = handoverDay(scene, (o) => Math.ceil((o.price - o.deposit) / 2) - 1);
    const cash = sim.coins;
    playHandover(sim);
    expect([offer.delayed, offer.handover, sim.slots[offer.slot].stallId]).toEqual([true, 15, null]);
    sim.day = 15;
    playHandover(sim);
    const back = Math.round(offer.deposit / 2);
    expect(sim.takeover.offer).toBeNull();
    expect(sim.coins).toBe(cash + back);
    expect(rows(sim, `takeover.${offer.key}`).slice(-2).map((r) => [r.amount, r.dr, r.cr])).toEqual([
      [back, '111', '1386'],
      [offer.deposit - back, '811', '1386'],
    ]);
    expect(balance(sim, '1386')).toBe(0);
    expect(sim.takeover.declined[offer.key]).toBe(45);
  });

  it('refunds the whole deposit when the lot was built on meanwhile', () => {
    const scene = takeoverWorld();
    const offer = handoverDay(scene, () => 100);
    openStall(scene.sim, offer.slot, 'xoi');
    scene.sim.updateTakeoverHandover(STEP);
    expect([scene.sim.takeover.offer, scene.sim.coins, balance(scene.sim, '1386')]).toEqual([null, 100 + offer.deposit, 0]);
  });

  it('applies a deposit larger than the place’s part to the gear', () => {
    const scene = takeoverWorld();
    const { sim } = scene;
    const offer = offered(scene);
    offer.goodwill = 1000;
    offer.price = offer.gear + offer.stock + offer.goodwill;
    offer.deposit = 1500;
    sim.answerTakeover('accept');
    sim.coins = offer.price;
    sim.takeoverSettle(offer);
    const sign = sim.shopSign(offer.shop);
    expect(rows(sim).filter((r) => r.cr === '1386').map((r) => [r.text, r.amount, r.dr])).toEqual([
      [`Cọc sang nhượng quán ${sign} trừ vào tiền mặt bằng + khách quen`, 1000, '242'],
      [`Cọc sang nhượng quán ${sign} trừ vào đồ nghề`, 500, '211'],
    ]);
    expect(sim.books.assets[`stall.${offer.slot}`].cost).toBe(offer.gear);
    expect(sim.coins).toBe(offer.deposit);
  });

  it('pays no part twice when the deposit exceeds the place and the gear together', () => {
    const scene = takeoverWorld();
    const { sim } = scene;
    const offer = offered(scene);
    offer.goodwill = 10;
    offer.price = offer.gear + offer.stock + offer.goodwill;
    offer.deposit = offer.gear + 510;
    sim.answerTakeover('accept');
    const cash = offer.price;
    sim.coins = cash;
    sim.takeoverSettle(offer);
    const sign = sim.shopSign(offer.shop);
    expect(rows(sim).filter((r) => r.cr === '1386').map((r) => [r.text, r.amount, r.dr])).toEqual([
      [`Cọc sang nhượng quán ${sign} trừ vào tiền mặt bằng + khách quen`, 10, '242'],
      [`Cọc sang nhượng quán ${sign} trừ vào đồ nghề`, offer.gear, '211'],
      [`Cọc sang nhượng quán ${sign} trừ vào hàng tồn`, 500, '156'],
    ]);
    expect(sim.books.assets[`stall.${offer.slot}`].cost).toBe(offer.gear);
    expect(sim.coins).toBe(cash - (offer.price - offer.deposit));
  });
});

describe('the shopkeeper’s visit', () => {
  it('comes to tell the offer and puts up the card', () => {
    const scene = takeoverWorld();
    const { sim } = scene;
    const offer = offered(scene);
    stepUntil(sim, (dt) => sim.updateTakeoverVisit(dt), () => sim.takeoverAsk, 60);
    const owner = sim.personById(sim.takeoverVisit?.pid);
    expect(owner?.say).toBe('Quen biết lâu rồi, sang cho con thì cô chú yên tâm. Nguyên đồ nghề, hàng, khách quen luôn.');
    expect(offer.seen).toBe(12);
    sim.answerTakeover('accept');
    sim.updateTakeoverVisit(STEP);
    expect(owner?.say).toBe('Vậy sáng mai qua quán, cô chú bàn giao nghen!');
    stepUntil(sim, (dt) => sim.updateTakeoverVisit(dt), () => sim.takeoverVisit === null, 30);
    expect(sim.takeoverVisit).toBeNull();
  });
});
