import { describe, expect, it } from 'vitest';
import type { Sim } from '../../../index';
import { placeOfSlot } from '../rent';
import { balance, notes, obligationWorld, openStall, rows } from './fixture';

/** The landlord of lot 0, now a resident behind the lot. */
const landlord = (sim: Sim) => sim.leaseOwner(placeOfSlot(0)).name;

describe('leaseRent', () => {
  it.each([
    ['a cart of xôi at lot 0', 'xoi', 0, 1, undefined, 1320],
    ['an umbrella stall of cà phê at lot 3', 'caphe', 3, 2, undefined, 3370],
    ['an upgrade under way, priced at its target tier', 'xoi', 0, 2, 3, 9900],
    ['lot 12, no dearer than lot 10', 'xoi', 12, 1, undefined, 1980],
  ])('%s', (_name, stallId, lot, tier, upTo, rent) => {
    const sim = obligationWorld();
    openStall(sim, lot, stallId, tier);
    if (upTo !== undefined) sim.slots[lot].setup = { phase: 'delivering', t: 0, truck: null, porters: [], cover: 1, cx: 0, cy: 0, up: { to: upTo } };
    expect(sim.leaseRent(`slot.${lot}`)).toBe(rent);
  });

  it('charges a free lot nothing, the stand by its ticket level and a lot by its landlord’s multiplier', () => {
    const sim = obligationWorld();
    expect(sim.leaseRent('slot.1')).toBe(0);
    expect([0, 1, 2, 3, 7].map((level) => (sim.goodsLevels.set('veso', level), sim.leaseRent('booth')))).toEqual([
      600, 1500, 4500, 12000, 12000,
    ]);
    openStall(sim, 0, 'xoi');
    sim.leases.good['slot.0'] = { base: 10, strikes: 1, mult: 2.5, last: 1 };
    expect(sim.leaseRent('slot.0')).toBe(3300);
  });
});

describe('leaseName', () => {
  it('names the stand, a lot by its stall and house number, and a lot without a stall', () => {
    const sim = obligationWorld();
    openStall(sim, 0, 'xoi');
    expect([sim.leaseName('booth'), sim.leaseName('slot.0'), sim.leaseName('slot.1')]).toEqual([
      'chỗ tủ vé số',
      'chỗ quầy Xôi (số 4)',
      'chỗ quầy quầy (số 6)',
    ]);
  });
});

describe('leaseDay', () => {
  /** A lot of xôi taken on day 5, the world standing at the given day with that cash. */
  function takenOnDay5(day: number, coins: number) {
    const sim = obligationWorld(coins);
    openStall(sim, 0, 'xoi');
    sim.leases.from = { booth: 1, 'slot.0': 5 };
    sim.day = day;
    return sim;
  }

  it('pays the first rent of a lot taken on day 5 on day 35, with its receipt and note', () => {
    const sim = takenOnDay5(35, 2000);
    const told = notes(sim);
    expect(sim.leaseDay()).toBeNull();
    expect(sim.coins).toBe(2000 - 1320);
    expect(rows(sim, 'lease.slot.0')).toEqual([
      {
        key: 'lease.slot.0',
        text: `Tiền thuê chỗ quầy Xôi (số 4) tháng 1 (trả ${landlord(sim)})`,
        amount: 1320,
        dr: '6421',
        cr: '111',
      },
    ]);
    expect(sim.papers.map((p) => [p.id, p.title, p.amount, p.note])).toEqual([
      ['lease.slot.0.1.35', 'Biên nhận tiền thuê tháng 1', 1320, `chỗ quầy Xôi (số 4) · ${landlord(sim)} nhận`],
    ]);
    expect(told).toContain('Đã trả tiền thuê chỗ quầy Xôi (số 4) tháng 1: 1.320k');
    expect(sim.leases.paid).toBe(1);
  });

  it.each([34, 36, 64])('asks no rent of that lot on day %i', (day) => {
    const sim = takenOnDay5(day, 2000);
    sim.leaseDay();
    expect(rows(sim, 'lease.slot.0')).toEqual([]);
  });

  it('owes the rent from day 35 when cash is short, and queues the lot for the tow on day 41', () => {
    const sim = takenOnDay5(35, 100);
    sim.leaseDay();
    expect(sim.leases.debts).toEqual([{ place: 'slot.0', month: 1, amount: 1320, since: 35, ext: 0, asks: 0, seen: 0 }]);
    expect(rows(sim, 'lease.slot.0')).toEqual([
      {
        key: 'lease.slot.0',
        text: `Tiền thuê chỗ quầy Xôi (số 4) tháng 1 chưa trả (nợ ${landlord(sim)})`,
        amount: 1320,
        dr: '6421',
        cr: '3388',
      },
    ]);
    expect(balance(sim, '3388')).toBe(1320);
    for (let day = 36; day <= 40; day++) {
      sim.day = day;
      sim.leaseDay();
      expect(sim.leases.tows).toEqual([]);
    }
    sim.day = 41;
    sim.leaseDay();
    expect(sim.leaseLeft(sim.leases.debts[0])).toBe(-1);
    expect(sim.leases.tows).toEqual(['slot.0']);
  });

  it('pays an owed rent on the first morning the cash allows, and settles the payable', () => {
    const sim = takenOnDay5(35, 100);
    sim.leaseDay();
    sim.day = 36;
    sim.coins = 1500;
    sim.leaseDay();
    expect(sim.leases.debts).toEqual([]);
    expect(sim.coins).toBe(180);
    expect(rows(sim, 'lease.slot.0').at(-1)).toEqual({
      key: 'lease.slot.0',
      text: `Trả nợ tiền thuê chỗ quầy Xôi (số 4) tháng 1 cho ${landlord(sim)} (tự trả khi đủ tiền)`,
      amount: 1320,
      dr: '3388',
      cr: '111',
    });
    expect(balance(sim, '3388')).toBe(0);
    expect(sim.papers.at(-1)?.id).toBe('lease.slot.0.1.36');
  });

  it('an extension keeps a lot off the tow queue until it runs out', () => {
    const sim = takenOnDay5(35, 100);
    sim.leaseDay();
    sim.leases.debts[0].ext = 3;
    sim.day = 41;
    sim.leaseDay();
    expect(sim.leases.tows).toEqual([]);
    sim.day = 44;
    sim.leaseDay();
    expect(sim.leases.tows).toEqual(['slot.0']);
  });

  it('ends the game when the stand’s rent runs past its deadline', () => {
    const sim = obligationWorld(0);
    sim.day = 31;
    expect(sim.leaseDay()).toBeNull();
    sim.day = 37;
    expect(sim.leaseDay()).toBe('Nợ tiền thuê chỗ tủ vé số 600k quá hạn — chủ nhà thu hồi mặt bằng');
  });

  it('forgets the start days and debts of places no longer rented', () => {
    const sim = takenOnDay5(35, 100);
    sim.leaseDay();
    sim.slots[0].stallId = null;
    sim.day = 36;
    sim.leaseDay();
    expect(sim.leases.from).toEqual({ booth: 1 });
    expect(sim.leases.debts).toEqual([]);
  });

  it('pays the other dues after the rents', () => {
    const sim = takenOnDay5(36, 700);
    sim.owes.push({ key: 'fine.attp', text: 'tiền phạt', amount: 500, acct: '3388' });
    sim.adjust('811', '3388', 'fine.attp', 'Phạt', 500);
    sim.leaseDay();
    expect(sim.owes).toEqual([]);
    expect(sim.coins).toBe(200);
  });

  it('does nothing in the demo world or during the prologue', () => {
    const demo = takenOnDay5(35, 2000);
    demo.demo = true;
    demo.leaseDay();
    const prologue = takenOnDay5(35, 2000);
    prologue.prologue = { id: 'debt', fired: 0, collapsed: false, debt: 0, spent: 0 };
    prologue.leaseDay();
    expect([demo.coins, prologue.coins]).toEqual([2000, 2000]);
  });
});

describe('leaseMigrate', () => {
  it.each([
    ['early in a game', 10, { booth: 1, 'slot.0': 11, 'slot.2': 12 }],
    ['after the first month', 40, { booth: 11, 'slot.0': 12, 'slot.2': 13 }],
  ])('spreads the places of an old save one a day, %s', (_name, day, from) => {
    const sim = obligationWorld();
    openStall(sim, 0, 'xoi');
    openStall(sim, 2, 'caphe');
    sim.day = day;
    sim.leaseMigrate();
    expect(sim.leases.from).toEqual(from);
  });
});
