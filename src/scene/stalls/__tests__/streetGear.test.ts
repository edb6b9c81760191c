// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { recordCanvases, testArt } from '../../../figures/__tests__';
import { gearKey, neighbourGear } from '../../../shops';
import { SidewalkGearView } from '../SidewalkGearView';
import { StreetFog } from '../StreetFog';
import { layers, openWorld, textsIn } from './stallFixture';

recordCanvases();

describe('StreetFog', () => {
  it('stands across the street until the street opens, its sign lettered in perspective', () => {
    const sim = openWorld(false);
    const { depth, overlay } = layers();
    const fog = new StreetFog(testArt(), depth, overlay, sim);
    fog.update();
    expect(fog.gate.visible).toBe(true);
    const y = (sim.config.stallY + sim.config.curbY) / 2 - 40;
    expect([fog.gate.x, fog.gate.y, fog.gate.zIndex, fog.gate.scale.x]).toEqual([sim.config.gateX, y, y, 0.55]);
    expect(textsIn(fog.gate)).toEqual(['PHỐ CHƯA MỞ', 'xong màn vé số']);
    sim.questsDone.add('veso.man1');
    fog.update();
    expect(fog.gate.visible).toBe(false);
  });
});

describe('SidewalkGearView', () => {
  function gearWorld() {
    const sim = openWorld();
    sim.viewLeft = 1000;
    sim.viewRight = 4000;
    const house = sim.houses(sim.viewLeft - 400, sim.viewRight + 400).find((h) => sim.gearOf(h).length > 0)!;
    const { depth } = layers();
    const view = new SidewalkGearView(sim, testArt(), depth);
    return { sim, house, view, depth };
  }

  it('builds each piece of the shops in view once, standing at its place', () => {
    const { sim, house, view } = gearWorld();
    view.update();
    const piece = sim.gearOf(house)[0];
    const item = view.items.get(gearKey(house.key, 0))!;
    expect([item.x, item.y, item.zIndex, item.scale.x]).toEqual([piece.x, piece.y, piece.y, 1]);
    expect(item.visible).toBe(sim.gearOut(house, 0));
    view.update();
    expect(view.items.get(gearKey(house.key, 0))).toBe(item);
  });

  it('draws a piece a shopkeeper carries at the carry point, and a put-away piece hidden', () => {
    const { house, view } = gearWorld();
    const key = gearKey(house.key, 0);
    neighbourGear.set(key, { shown: true, carry: { x: 1234, y: 1300, z: 1310 } });
    view.update();
    const item = view.items.get(key)!;
    expect([item.x, item.y, item.zIndex, item.scale.x, item.visible]).toEqual([1234, 1300, 1310, 0.8, true]);
    neighbourGear.set(key, { shown: false });
    view.update();
    expect([item.scale.x, item.visible]).toEqual([1, false]);
    neighbourGear.delete(key);
  });

  it('drops the pieces of houses that left the view', () => {
    const { sim, house, view, depth } = gearWorld();
    view.update();
    const before = view.items.size;
    expect(before).toBeGreaterThan(0);
    sim.viewLeft = 20000;
    sim.viewRight = 21000;
    view.update();
    expect(view.items.has(gearKey(house.key, 0))).toBe(false);
    expect(depth.children.length).toBe(view.items.size);
  });

  it('letters a shop\'s A-board with its sign, a word a line', () => {
    const { sim, view } = gearWorld();
    sim.viewLeft = 0;
    sim.viewRight = 14000;
    view.update();
    const withSign = sim.houses(-400, 14400).find((h) => sim.gearOf(h).some((p) => p.kind === 'sign'))!;
    const index = sim.gearOf(withSign).findIndex((p) => p.kind === 'sign');
    expect(textsIn(view.items.get(gearKey(withSign.key, index))!)).toEqual([withSign.shop.sign.split(/\s+/).join('\n')]);
  });
});
