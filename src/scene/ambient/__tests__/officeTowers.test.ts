// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { dialogueLines } from '../../../content';
import type { Sim } from '../../../world';
import { recordCanvases } from '../../../figures/__tests__';
import { OfficeTowerLife, tenantCap } from '../towers/OfficeTowerLife';
import { COLUMNS, panesOf, PANE_W } from '../towers/towerPanes';
import { towerLines } from '../towers/towerTexts';
import { ambientLayers, ambientWorld, building, testArt, VIEW_LEFT, VIEW_RIGHT } from './ambientWorld';

recordCanvases();

const FRAME = 1 / 20;

function towers(sim: Sim) {
  const layers = ambientLayers();
  const life = new OfficeTowerLife(testArt(), sim, layers.back, layers.overlay);
  return {
    life,
    /** Runs for the seconds; `each` sees every frame's tenants. */
    run(seconds: number, each?: () => void, left = VIEW_LEFT, right = VIEW_RIGHT) {
      for (let t = 0; t < seconds; t += FRAME) {
        life.update(FRAME, left, right);
        each?.();
      }
    },
  };
}

describe('OfficeTowerLife', () => {
  it.each([
    [1, 3],
    [2, 5],
    [3, 5],
  ])('with %d buildings in view keeps at most %d tenants, never more than 3 in one building', (count, cap) => {
    expect(tenantCap(count)).toBe(cap);
    const sim = ambientWorld(11);
    [2, 3, 4].slice(0, count).forEach((i) => building(sim, i));
    const { life, run } = towers(sim);
    let most = 0;
    run(120, () => {
      // A spawn is tried every frame, so the caps are reached.
      life.timer = 0;
      most = Math.max(most, life.tenants.length);
      for (const slot of [2, 3, 4]) expect(life.tenants.filter((t) => t.slot === slot).length).toBeLessThanOrEqual(3);
    });
    expect(most).toBe(cap);
  });

  it('has no tenants without a building in or near the view', () => {
    const sim = ambientWorld(11);
    building(sim, 2);
    const { life, run } = towers(sim);
    run(60, undefined, 8000, 10000);
    expect(life.tenants).toHaveLength(0);
  });

  it('puts a pair in two neighbouring panes, never across the last column, and each figure in a pane of its own', () => {
    const sim = ambientWorld(12);
    building(sim, 2);
    const { life, run } = towers(sim);
    const columnX = panesOf(2216).map((p) => p.x);
    let pairs = 0;
    run(240, () => {
      life.timer = 0;
      for (const t of life.tenants) {
        if (t.w === PANE_W) {
          expect(columnX).toContain(t.x);
          continue;
        }
        pairs++;
        const leftPane = t.x - PANE_W / 2;
        expect(columnX.indexOf(leftPane) % COLUMNS).toBeLessThan(COLUMNS - 1);
      }
    });
    expect(pairs).toBeGreaterThan(0);
  });

  it('lets its tenants sink out within 0.3 s once the building is no longer one', () => {
    const sim = ambientWorld(11);
    building(sim, 2);
    const { life, run } = towers(sim);
    run(30);
    expect(life.tenants.length).toBeGreaterThan(0);
    sim.slots[2].tier = 3;
    run(0.35);
    expect(life.tenants).toHaveLength(0);
  });

  it('calls a nameless player "chủ" and a colleague "con Hạnh" when there is no staff, and leaves no blank', () => {
    const sim = ambientWorld(11);
    sim.playerName = '';
    sim.workers.length = 0;
    building(sim, 2);
    building(sim, 3);
    const { life, run } = towers(sim);
    const said = new Set<string>();
    run(600, () => {
      life.timer = 0;
      for (const t of life.tenants) {
        said.add(t.say);
        if (t.reply) said.add(t.reply);
      }
    });
    const texts = [...said];
    expect(texts.filter((text) => /[{}]/.test(text))).toEqual([]);
    expect(texts.some((text) => text.includes('Sếp chủ'))).toBe(true);
    expect(texts.some((text) => text.includes('con Hạnh'))).toBe(true);
  });
});

describe('the towers’ lines', () => {
  it('are the ten tower lines, registered in the dialogue lines as they are written', () => {
    expect(Object.keys(towerLines)).toEqual([
      'tower.count',
      'tower.phone',
      'tower.boxes',
      'tower.eat',
      'tower.nap',
      'tower.wipe',
      'tower.water',
      'tower.chat',
      'tower.paper',
      'tower.selfie',
    ]);
    for (const [key, texts] of Object.entries(towerLines)) expect(dialogueLines.get(key).texts).toEqual(texts);
    expect(dialogueLines.get('tower.water').texts).toEqual(['Cây sếp quý hơn nhân viên nữa!', 'Tưới cho nó xanh, chứ lương tui thì héo!']);
  });
});
