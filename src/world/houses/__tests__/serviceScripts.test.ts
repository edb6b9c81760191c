import { beforeAll, describe, expect, it, vi } from 'vitest';
import { dialogueLines, loadContent, stallCatalog } from '../../../content';
import { lotWorker, openStall, person, tradeWorld } from '../../business/__tests__';
import { serviceScenes } from '../serviceScriptTable';
import { serviceSceneOf } from '../serviceScripts';

const BANNER_COLOURS = [0xd9544d, 0xd9822b, 0x3c3a38, 0x3e8e41];

describe('serviceSceneFor', () => {
  it.each<[string, string | undefined, string | null]>([
    ['t.cattoc', undefined, 't.cattoc'],
    ['t.cattoc', 'cattoc.cat', 't.cattoc'],
    ['t.suaxe', 'suaxe.va', 't.suaxe'],
    ['t.maydo', undefined, 't.maydo'],
    ['t.kinhmat', 'kinh.do', 't.kinhmat'],
    ['t.kinhmat', 'kinh.ram', null],
    ['t.kinhmat', undefined, 't.kinhmat'],
    ['t.vpp', 'vpp.photo', 't.vpp'],
    ['t.vpp', 'vpp.tap', null],
    ['s.xoi', undefined, null],
  ])('%s with dish %s gives %s', (stall, dish, expected) => {
    expect(serviceSceneOf(stall, dish)?.stall ?? null).toBe(expected);
  });

  it('answers through the world too', () => {
    const sim = tradeWorld(0);
    expect(sim.serviceSceneFor('t.vpp', 'vpp.photo')?.prop).toBe('none');
    expect(sim.serviceSceneFor('t.vpp', 'vpp.but')).toBeNull();
  });
});

describe('the service records', () => {
  beforeAll(() => loadContent());

  it('serve five stalls that exist, with dishes those stalls sell', () => {
    expect(serviceScenes.map((s) => s.stall)).toEqual(['t.cattoc', 't.suaxe', 't.maydo', 't.kinhmat', 't.vpp']);
    for (const scene of serviceScenes) {
      const dishes = stallCatalog.get(scene.stall).dishes.map((d) => d.id);
      expect(dishes).toEqual(expect.arrayContaining([...(scene.dishes ?? [])]));
    }
  });

  it('speak only registered lines, by a known speaker, within their scene', () => {
    const wrong: string[] = [];
    for (const scene of serviceScenes) {
      for (const key of [scene.ask, scene.happy, scene.meh, scene.bye]) {
        if (!dialogueLines.has(key)) wrong.push(`${scene.stall}: ${key}`);
      }
      for (const ev of scene.events) {
        for (const [at, who, key] of ev.lines ?? []) {
          if (!dialogueLines.has(key) || !'scq'.includes(who) || at < 0 || at >= ev.end) {
            wrong.push(`${scene.stall}.${ev.id}: ${at} ${who} ${key}`);
          }
        }
        if (ev.drama && (!BANNER_COLOURS.includes(ev.drama[2]) || ev.drama[0] >= ev.end)) {
          wrong.push(`${scene.stall}.${ev.id}: banner`);
        }
      }
    }
    expect(wrong).toEqual([]);
  });

  it('end every queue scene with the server answering the waiting customer', () => {
    for (const scene of serviceScenes) {
      const queue = scene.events.find((e) => e.id === 'queue');
      expect(queue?.lines?.map(([, who]) => who)).toEqual(['q', 's']);
      expect(queue?.drama?.[1]).toBe('CHỜ LÂU QUÁ!');
    }
  });
});

describe('a repair played with the real record', () => {
  beforeAll(() => loadContent());

  it.each([
    ['the player', false],
    ['a worker', true],
  ])('served by %s chooses a tripping scene only with a worker', (_who, withWorker) => {
    const chosen = new Set<string>();
    const sim = tradeWorld(0);
    openStall(sim, 0, 't.suaxe');
    const w = withWorker ? lotWorker({ x: 1250 }) : null;
    if (w) sim.workers.push(w);
    const p = person(sim, 'stall', { slotIndex: 0, state: 'ordered', dishId: 'suaxe.va', x: 1300, y: 1300 });
    const rand = vi.spyOn(sim, 'rand');
    for (let i = 0; i < 40; i++) {
      const draws = [0.1, (i + 0.5) / 40];
      rand.mockImplementation(() => draws.shift() ?? 0.5);
      delete sim.serviceSt[0];
      sim.serviceServe(sim.slots[0], p, w, 'suaxe.va', 0.1);
      const st = sim.serviceSt[0];
      if (st?.ev) chosen.add(st.ev);
    }
    expect(chosen.has('screw')).toBe(withWorker);
    expect(chosen.size).toBe(withWorker ? 8 : 7);
  });
});
