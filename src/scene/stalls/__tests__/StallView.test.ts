// @vitest-environment happy-dom
import { describe, expect, it, vi } from 'vitest';
import { ArtBaker } from '../../../art';
import { fakeArtHost } from '../../../art/__tests__';
import { dishIndex, stallCatalog } from '../../../content';
import type { Slot, Worker } from '../../../world';
import { recordCanvases, sellerAt } from '../../../figures/__tests__';
import { colourOf, openWorld, stallAt, textsIn } from './stallFixture';

recordCanvases();

type Setup = NonNullable<Slot['setup']>;
const setupOf = (fields: Partial<Setup>): Setup => ({ phase: 'covered', t: 0, truck: null, porters: [], cover: 1, cx: 0, cy: 0, ...fields });

describe('StallView on an empty lot', () => {
  it('offers no rent before the street opens', () => {
    const { slot, view } = stallAt({ stallId: null }, openWorld(false));
    view.update(slot, 1);
    expect(view.priceBox.visible).toBe(false);
    expect(view.empty.visible).toBe(true);
  });

  it('offers the first kind that may be built at its price, green when it can be paid', () => {
    const { sim, slot, view } = stallAt({ stallId: null });
    const offer = sim.buildOptions(slot.index).find((o) => !o.locked)!;
    sim.coins = offer.price + 1;
    view.update(slot, 1);
    expect(view.priceBox.visible).toBe(true);
    expect(view.priceText!.text).toBe(`Thuê vỉa hè · ${offer.price}k`);
    expect(view.priceText!.tint).toBe(0x4d7c3f);
    sim.coins = 0;
    view.update(slot, 1.1);
    expect(view.priceText!.tint).toBe(0x9a6a1f);
  });

  it('shows a free lot while every kind is locked behind a small stall', () => {
    const sim = openWorld();
    Object.assign(sim.slots[1], { stallId: 'xoi', tier: 1 });
    const { slot, view } = stallAt({ stallId: null }, sim);
    view.update(slot, 1);
    expect(view.priceText!.text).toBe('Chỗ trống');
  });

  it('taps through to the scene', () => {
    const { slot, view, taps } = stallAt({ stallId: null });
    view.front.emit('pointertap', {} as never);
    expect(taps).toEqual([slot.index]);
  });
});

describe('StallView with a stall', () => {
  it.each([
    [30, 60, '30/60 phần', 0x3f5f86],
    [16, 60, '16/60 phần', 0x3f5f86],
    [15, 60, '15/60 phần', 0xd9544d],
    [0, 60, 'HẾT HÀNG', 0xd9544d],
  ])('at stock %d of %d shows "%s"', (stock, _capacity, text, colour) => {
    const { slot, view, sim } = stallAt({ stock });
    view.update(slot, 1);
    expect(view.stockTag.visible).toBe(true);
    expect(view.stockTag.text).toBe(text);
    expect(colourOf(view.stockTag.words!)).toBe(colour);
    expect([view.stockTag.x, view.stockTag.y]).toEqual([sim.counterX(slot), sim.config.stallY - 190]);
  });

  it('shows the stock pill exactly while the lot sells', () => {
    const { slot, view, sim } = stallAt();
    slot.paused = true;
    view.update(slot, 1);
    expect(view.stockTag.visible).toBe(false);
    slot.paused = false;
    sim.phase = 'summary';
    view.update(slot, 1.1);
    expect(view.stockTag.visible).toBe(false);
  });

  it('puts the scaffold up while a shop is built, its bar filling over six seconds', () => {
    const { slot, view, sim } = stallAt({ tier: 3, setup: setupOf({ phase: 'build', t: 3, cover: 0, up: { to: 3 } }) });
    view.update(slot, 1);
    expect(view.scaffold!.visible).toBe(true);
    expect([view.scaffold!.x, view.scaffold!.y, view.scaffold!.zIndex]).toEqual([sim.counterX(slot), sim.config.stallY + 8, sim.config.stallY + 12]);
    expect(view.scaffold!.filled).toBe(117);
    slot.setup!.t = 9;
    view.update(slot, 1.1);
    expect(view.scaffold!.filled).toBe(234);
    slot.setup!.phase = 'fit';
    view.update(slot, 1.2);
    expect(view.scaffold!.visible).toBe(false);
  });

  it('rolls a closed shop\'s shutter down a quarter a second and up again when it opens', () => {
    const { slot, view, sim } = stallAt({ tier: 3 });
    sim.phase = 'summary';
    for (let t = 0; t <= 2.001; t += 0.05) view.update(slot, t);
    expect(view.roller.visible).toBe(true);
    expect(view.roller.rollerOpen).toBeCloseTo(0.5, 1);
    expect(view.roller.drop).toBeCloseTo(135, -1);
    expect([view.roller.rollerW, view.roller.rollerDx]).toEqual([330, -59]);
    sim.phase = 'open';
    for (let t = 2.05; t <= 5; t += 0.05) view.update(slot, t);
    expect(view.roller.rollerOpen).toBe(1);
  });

  it('fits a building\'s shutter to its width and puts no shutter on a cart', () => {
    const building = stallAt({ tier: 4 });
    building.view.update(building.slot, 1);
    expect([building.view.roller.rollerW, building.view.roller.rollerDx]).toEqual([450, 0]);
    const cart = stallAt({ tier: 1 });
    cart.view.update(cart.slot, 1);
    expect(cart.view.roller.visible).toBe(false);
  });

  it('covers a closed small stall with a tarp in its awning colour', () => {
    const { slot, view, sim, art } = stallAt({ tier: 2 });
    view.update(slot, 1);
    expect(view.cover.visible).toBe(false);
    sim.phase = 'summary';
    view.update(slot, 1.1);
    expect(view.cover.visible).toBe(true);
    expect(art.keyOf.get(view.cover.texture)).toBe(`tarp-${stallCatalog.get('phobo').awning}`);
    expect(view.cover.scale.x).toBeCloseTo(414 / 420);
    expect(view.cover.scale.y).toBeCloseTo(255 / 300);
  });

  it('unfolds the booth tarp with the setup\'s cover', () => {
    const { slot, view, art } = stallAt({ setup: setupOf({ phase: 'unveil', cover: 0.5 }) });
    view.update(slot, 1);
    expect(art.keyOf.get(view.cover.texture)).toBe('booth-tarp');
    expect(view.cover.scale.x).toBeCloseTo((414 / 340) * 0.775);
    expect(view.cover.scale.y).toBeCloseTo((320 / 380) * 0.675);
    expect([view.cover.x, view.cover.rotation, view.cover.alpha]).toEqual([-110, -0.175, 1]);
    slot.setup!.cover = 0.2;
    view.update(slot, 1.1);
    expect(view.cover.alpha).toBeCloseTo(0.5);
  });

  it('follows a delivered stall on the street, hidden at carry x 0, then rebuilds it at its lot', () => {
    const { slot, view, sim } = stallAt({ setup: setupOf({ phase: 'delivering', cx: 0, cy: 0 }) });
    view.update(slot, 1);
    expect(view.front.visible).toBe(false);
    Object.assign(slot.setup!, { phase: 'carry', cx: 3000, cy: 1700 });
    view.update(slot, 1.1);
    expect([view.front.visible, view.front.x, view.front.y, view.front.zIndex]).toEqual([true, 3000, 1730, 1710]);
    expect(view.signs.front.visible).toBe(false);
    const built = vi.spyOn(view.pins, 'pin');
    slot.setup!.phase = 'covered';
    view.update(slot, 1.2);
    expect([view.front.x, view.front.y, view.front.zIndex]).toEqual([sim.counterX(slot), sim.config.stallY, sim.config.stallY]);
    expect(built).toHaveBeenCalledTimes(1);
    expect(view.signs.front.visible).toBe(true);
  });

  it('names a shop after the stall and the player in upper case, and renames it with the player', () => {
    const { slot, view, sim } = stallAt({ tier: 3 });
    sim.playerName = 'Mai';
    view.update(slot, 1);
    expect(textsIn(view.back)).toEqual(['PHỞ BÒ MAI']);
    sim.playerName = 'Lan Anh';
    view.update(slot, 1.1);
    expect(textsIn(view.back)).toEqual(['PHỞ BÒ LAN ANH']);
  });

  it('adds the full name under a building\'s band, and a paper sign over a cart', () => {
    const building = stallAt({ tier: 4 });
    building.view.update(building.slot, 1);
    expect(textsIn(building.view.back)).toEqual([`PHỞ BÒ ${building.sim.playerName.toUpperCase()}`, 'Quán phở bò']);
    const cart = stallAt({ tier: 1 });
    cart.view.update(cart.slot, 1);
    expect(textsIn(cart.view.back)).toEqual([]);
    expect(textsIn(cart.view.signs.front)).toEqual(['Phở bò']);
  });

  it('rebuilds a drawing that holds a placeholder at most every two seconds, and stops once it is real', () => {
    const host = fakeArtHost();
    const art = new ArtBaker(host);
    host.noCanvas = true;
    const { slot, view } = stallAt({ tier: 3 }, openWorld(), art);
    const built = vi.spyOn(view.pins, 'pin');
    for (let t = 0; t < 1.99; t += 0.1) view.update(slot, t);
    expect(built).toHaveBeenCalledTimes(1);
    view.update(slot, 2.0);
    expect(built).toHaveBeenCalledTimes(2);
    view.update(slot, 3.5);
    expect(built).toHaveBeenCalledTimes(2);
    host.noCanvas = false;
    art.retryPending(1e9);
    view.update(slot, 4.0);
    expect(built).toHaveBeenCalledTimes(3);
    expect(art.isPending(view.picture.texture)).toBe(false);
    for (let t = 4.1; t < 12; t += 0.5) view.update(slot, t);
    expect(built).toHaveBeenCalledTimes(3);
    expect(view.pins.pinned).toContain(view.picture.texture);
  });

  it('shows the setup timer above the counter, higher while a shop is built', () => {
    const { slot, view, sim } = stallAt({ tier: 3, setup: setupOf({ phase: 'build', t: 1, up: { to: 3 } }) });
    view.update(slot, 1);
    expect(view.timer.visible).toBe(true);
    expect(view.timer.text).toBe(sim.setupLabel(slot));
    expect(view.timer.y).toBe(sim.config.stallY - 520);
    slot.setup!.phase = 'sweep';
    view.update(slot, 1.1);
    expect(view.timer.y).toBe(sim.config.stallY - 420);
  });

  it('pops the cooking dish at each step and fills the bar by the time done', () => {
    const dish = stallCatalog.get('phobo').dishes[0];
    const steps = [
      { kind: 'take', label: 'a', time: 1 },
      { kind: 'scoop', label: 'b', time: 1 },
      { kind: 'hand', label: 'c', time: 2 },
    ];
    const { slot, view } = stallAt({ station: { dishId: dish.id, forCustomer: 1, work: { steps, step: 1, t: 0.02 } } });
    view.update(slot, 1);
    expect(view.working.visible).toBe(true);
    expect(view.working.scale.x).toBeCloseTo(1.4 * (1 + 1.6 * 0.1));
    expect(view.progress.visible).toBe(true);
    slot.station.work!.t = 0.5;
    view.update(slot, 1.1);
    expect(view.working.scale.x).toBeCloseTo(1.4);
    expect(dishIndex.get(dish.id)).toBe(dish);
    slot.station.work = null;
    view.update(slot, 1.2);
    expect(view.working.visible).toBe(false);
  });

  it('puts a dish in the hands of each of the lot\'s staff working on one', () => {
    const { slot, view, sim } = stallAt();
    const dish = stallCatalog.get('phobo').dishes[0];
    const worker: Worker = { ...sellerAt(sim, 2000), id: 'slot-0-0', slot: 0, goodsId: null, dishId: dish.id, work: { steps: [], step: 0, t: 0 } };
    sim.workers = [worker, { ...worker, id: 'slot-1-0', slot: 1, x: 2500 }];
    view.update(slot, 1);
    const shown = view.staffDishes.sprites.filter((s) => s.visible);
    expect(shown.map((s) => [s.x, s.y, s.scale.x])).toEqual([[2000, sim.config.stallY - 78, 0.6]]);
    worker.work = null;
    view.update(slot, 1.1);
    expect(view.staffDishes.sprites.filter((s) => s.visible)).toHaveLength(0);
  });

  it('goes back to the empty lot when the stall is sold, releasing its pins', () => {
    const { slot, view } = stallAt({ tier: 3 });
    view.update(slot, 1);
    expect(view.pins.pinned.length).toBeGreaterThan(0);
    slot.stallId = null;
    view.update(slot, 1.1);
    expect(view.pins.pinned).toEqual([]);
    expect(view.empty.visible).toBe(true);
    expect(textsIn(view.back)).toEqual([]);
  });
});
