// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { recordCanvases } from '../../../figures/__tests__';
import { cardCount } from '../TicketCards';
import { colourOf, openWorld, standOf, textsIn } from './stallFixture';

recordCanvases();

const levelIndex = { cabinet: 0, umbrella: 1, agency: 2, tower: 3 } as const;

function standAt(level: keyof typeof levelIndex, stock = 20) {
  const sim = openWorld();
  sim.goodsLevels.set('veso', levelIndex[level]);
  sim.stock.set('veso', stock);
  sim.playerName = 'Mai';
  const stand = standOf(sim);
  stand.view.update(1);
  return stand;
}

describe('GoodsDisplay', () => {
  it.each([
    ['cabinet', 800, 0.68, false],
    ['umbrella', 800, 0.68, false],
    ['agency', 424 + 253, 518 / 420, true],
    ['tower', 424 + 253, 518 / 460, true],
  ] as const)('stands the %s at x %d, scale %d, with the corner plate: %s', (level, x, scale, plate) => {
    const { view, sim } = standAt(level);
    expect([view.front.x, view.front.y, view.back.x, view.back.y]).toEqual([x, sim.config.stallY, x, 1180]);
    expect(view.front.scale.x).toBeCloseTo(scale);
    expect(view.plate.visible).toBe(plate);
    expect(view.picture.scale.y).toBeCloseTo(plate ? 0.55 : 1);
  });

  it('hangs the corner house\'s number plate at the agency\'s and the tower\'s heights', () => {
    expect([standAt('agency').view.plate.x, standAt('agency').view.plate.y]).toEqual([468, 930]);
    expect(standAt('tower').view.plate.y).toBe(918);
  });

  it.each([
    ['cabinet', [], ['VÉ SỐ MAI']],
    ['umbrella', [], ['VÉ SỐ MAI']],
    ['agency', ['ĐẠI LÝ VÉ SỐ', 'MAI'], ['VÉ SỐ MAI']],
    ['tower', ['CÔNG TY XỔ SỐ KIẾN THIẾT', 'MAI', 'XỔ SỐ KIẾN THIẾT MAI'], ['XSKT MAI']],
  ] as const)('letters the %s with the player\'s name in upper case', (level, back, front) => {
    const { view } = standAt(level);
    expect(textsIn(view.back).filter((t) => !t.startsWith('TRÚNG'))).toEqual(back);
    expect(textsIn(view.front).filter((t) => !t.includes('tờ') && t !== 'HẾT VÉ')).toEqual(front);
  });

  it('rebuilds every sign with a new name', () => {
    const { view, sim } = standAt('agency');
    sim.playerName = 'Lan';
    view.update(1.1);
    expect(textsIn(view.back)).toContain('LAN');
  });

  it.each([
    ['cabinet', 0, 0],
    ['cabinet', 1, 1],
    ['cabinet', 50, 8],
    ['cabinet', 100, 15],
    ['cabinet', 400, 15],
    ['umbrella', 400, 21],
    ['agency', 2000, 24],
  ] as const)('the %s with %d tickets shows %d cards', (level, stock, cards) => {
    const { view } = standAt(level, stock);
    expect(view.display.children).toHaveLength(cards);
  });

  it('lays the cards in rows, each higher, further right and turned a little more', () => {
    const { view } = standAt('cabinet', 100);
    const [first, , , , , second] = view.display.children;
    expect([first.x, first.y, first.rotation]).toEqual([-96, -136, -0.06]);
    expect([second.x, second.y]).toEqual([-91, -142]);
    expect(second.rotation).toBeCloseTo(0);
  });

  it('redraws the cards only when the rounded stock share changes', () => {
    const { view, sim } = standAt('cabinet', 50);
    const cards = view.display.children[0];
    sim.stock.set('veso', 50.2);
    view.update(1.1);
    expect(view.display.children[0]).toBe(cards);
    sim.stock.set('veso', 60);
    view.update(1.2);
    expect(view.display.children[0]).not.toBe(cards);
  });

  it.each([
    [20, '20 tờ', 0x3f5f86],
    [0, 'HẾT VÉ', 0xd9544d],
  ])('counts %d tickets on the cabinet as "%s"', (stock, text, colour) => {
    const { view } = standAt('cabinet', stock);
    expect(view.count.visible).toBe(true);
    expect(view.count.text).toBe(text);
    expect(colourOf(view.count.words!)).toBe(colour);
    expect(view.count.y).toBe(-130 - 88);
  });

  it('shows no count at the agency', () => {
    expect(standAt('agency').view.count.visible).toBe(false);
  });

  it('scrolls the LED ticker left at 90 px a second, re-entering on the right as it leaves on the left', () => {
    const { view } = standAt('agency');
    const led = view.led!;
    const loop = (led.text.width + 370) / 90;
    led.update(0);
    expect(led.text.x).toBeCloseTo(370);
    led.update(1);
    expect(led.text.x).toBeCloseTo(280);
    led.update(loop - 1e-6);
    expect(led.text.x).toBeCloseTo(-led.text.width, 2);
    led.update(loop + 1e-6);
    expect(led.text.x).toBeCloseTo(370, 2);
    expect(standAt('tower').view.led).toBeNull();
  });

  it('throws the tarp over a closed cabinet and takes it off with the cover', () => {
    const { view, sim } = standAt('cabinet');
    expect(view.tarp).toBeNull();
    sim.boothCover = 1;
    view.update(1.1);
    expect(view.tarp!.visible).toBe(true);
    expect(view.tarp!.scale.x).toBeCloseTo((0.9 * 320) / 340);
    expect(view.tarp!.scale.y).toBeCloseTo((0.82 * 350) / 380);
    sim.boothCover = 0;
    view.update(1.2);
    expect(view.tarp!.visible).toBe(false);
  });

  it('carries the stand along while it is not placed, without the arrow, then puts it back', () => {
    const { view, sim } = standAt('cabinet');
    sim.booth = { placed: false, x: 500, y: 1400 };
    view.update(1.1, true);
    expect([view.front.x, view.front.y, view.front.zIndex, view.arrow.visible]).toEqual([500, 1400, 1511, false]);
    sim.booth = { placed: false, x: 0, y: 0 };
    view.update(1.2, true);
    expect(view.front.visible).toBe(false);
    sim.booth = { placed: true, x: 0, y: 0 };
    view.update(1.3, true);
    expect([view.front.visible, view.front.x, view.front.y, view.arrow.visible]).toEqual([true, 800, sim.config.stallY, true]);
    expect(view.arrow.x).toBe(820);
  });

  it('counts cards as the share of the batch times three rows', () => {
    expect(cardCount('umbrella', 0.5)).toBe(11);
    expect(cardCount('tower', 2)).toBe(24);
  });
});
