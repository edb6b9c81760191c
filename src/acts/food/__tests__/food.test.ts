// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Container, Texture, TextureSource } from 'pixi.js';
import '../..';
import { ActPlayer } from '../../ActPlayer';
import { actProps } from '../../props/actProps';
import { effectsMasked } from '../../effectMask';
import { FakeBaker, fakeRig, frameOf, playThrough, recordingGraphics, testContext } from '../../__tests__/actFixture';
import { actOf, candidates } from '../../__tests__/candidates';
import { counterReach, effectMask, foodCounterTop, holdSized } from '../foodKit';
import { foodProps } from '../foodProps';

afterEach(() => vi.restoreAllMocks());
const art = new FakeBaker();

describe('food kit', () => {
  it('holds a 60-px texture at size 12 with scale 12 × 1.45 / (60 × 0.72)', () => {
    const rig = fakeRig();
    holdSized(testContext({ rig }), new Texture({ source: new TextureSource({ width: 60, height: 20 }) }), 12);
    expect(rig.frontScale).toBeCloseTo((12 * 1.45) / (60 * 0.72));
    holdSized(testContext({ rig }), null);
    expect(rig.front).toBeNull();
  });

  it('reaches the counter at arm length, and stops 36 px below the shoulder when it is too low', () => {
    const near = testContext({ x: 500, y: 1000, counterTop: 882, dir: 1 });
    const hand = counterReach(near, 'front');
    expect(hand.y).toBe(foodCounterTop(near) - 8);
    expect(Math.hypot(hand.x - 516, hand.y - 908)).toBeCloseTo(36);
    const low = testContext({ x: 500, y: 800, counterTop: 882 });
    expect(counterReach(low, 'front')).toEqual({ x: 516, y: 800 - 92 + 36 });
  });

  it('masks below the counter top from tier 3 and lifts the mask going back to tier 2', () => {
    const layer = new Container();
    const player = new ActPlayer(layer);
    const frame = (tier: number) => frameOf({ dur: 1 }, testContext({ tier }), 0, 0, player.fx);
    effectMask(frame(2));
    expect(effectsMasked(player.fx)).toBe(false);
    effectMask(frame(3));
    expect(effectsMasked(player.fx)).toBe(true);
    effectMask(frame(2));
    expect(effectsMasked(player.fx)).toBe(false);
  });

  it('keeps its cloth apart from the shared cloth of the same colour', () => {
    expect(foodProps.foodRag(art, 0xf2f0ea)).not.toBe(actProps.rag(art, 0xf2f0ea));
    expect(foodProps.foodRag(art).label).not.toMatch(/^act-rag-/);
  });
});

describe('food stall acts', () => {
  it('caphe at tier 2 has the grinder, milk coffee and salted cream but not the pearls', () => {
    const two = candidates('caphe', 12, 0, 2);
    expect(two).toEqual(expect.arrayContaining(['caphe.egrind', 'caphe.bacxiu', 'caphe.foam']));
    expect(two).not.toContain('caphe.pearls');
    expect(candidates('caphe', 12, 0, 3)).toContain('caphe.pearls');
  });

  it.each([
    [0.2, 'sad', 'Hơi ngọt, bớt đường chút…'],
    [0.4, 'laugh', 'Ừm… đậm đà!'],
    [0.6, 'laugh', 'Chuẩn vị Sài Gòn!'],
    [0.9, 'laugh', 'Chuẩn vị Sài Gòn!'],
  ])('caphe.taste with r %s is %s and says "%s"', (r, mood, line) => {
    const rig = fakeRig();
    expect(playThrough(actOf('caphe.taste'), testContext({ art, rig }), r)[0]).toBe(line);
    expect(rig.mood).toBe(mood);
  });

  it('in rain a food stall pulls the tarp and wipes the counter, and forgets the heat', () => {
    const wet = candidates('nuocmia', 13, 0.8);
    expect(wet).toEqual(expect.arrayContaining(['nuocmia.tarp', 'nuocmia.rainwipe']));
    for (const id of ['nuocmia.sweat', 'nuocmia.hatfan', 'nuocmia.wetcloth']) expect(wet).not.toContain(id);
    expect(candidates('nuocmia', 13, 0)).toEqual(expect.arrayContaining(['nuocmia.sweat', 'nuocmia.hatfan', 'nuocmia.wetcloth']));
  });

  it('banhmi.cat leaves no cat on the counter after 0.85', () => {
    const act = actOf('banhmi.cat');
    const catKey = 'animal3-cat-15770458-muop';
    const drawnAt = (k: number) => {
      const fx = recordingGraphics();
      act.play(frameOf(act, testContext({ art }), k * act.dur, 0.5, fx));
      return fx.textures.some((t) => t.label === catKey);
    };
    expect(drawnAt(0.3)).toBe(true);
    expect(drawnAt(0.84)).toBe(true);
    expect(drawnAt(0.86)).toBe(false);
  });

  it('lifts a food act’s mask when the same player goes on to the ticket stand', () => {
    vi.spyOn(Math, 'random').mockReturnValue(0);
    const player = new ActPlayer(new Container());
    const stall = testContext({ art, tier: 3 });
    player.force = 'caphe.phin';
    player.update('caphe', true, 0.1, stall);
    expect(effectsMasked(player.fx)).toBe(true);
    player.update('caphe', false, 0.1, stall);
    expect(effectsMasked(player.fx)).toBe(false);
    player.force = 'veso.count';
    player.update('veso', true, 0.1, testContext({ art, tier: 3 }));
    expect(player.cur?.id).toBe('veso.count');
    expect(effectsMasked(player.fx)).toBe(false);
  });
});
