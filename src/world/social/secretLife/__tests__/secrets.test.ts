import { describe, expect, it } from 'vitest';
import { checkBooks, type Sim } from '../../../index';
import { newWorld } from '../../../__tests__';
import { socialWorld } from '../../__tests__/socialFixture';
import { fixRandom, notes } from '../../../business/leases/__tests__';
import { authoredStories } from '../../stories';
import type { SecretDef, SecretScene } from '../../secrets';
import { authoredSecrets } from '../authoredSecrets';
import { secretTemplates } from '../secretTemplates';

/** Plays a secret's decision scene to its end and picks an action. */
function decide(sim: Sim, id: string, action: string): string | null {
  sim.decisionCutscene(id);
  return sim.chooseInCutscene(action);
}

function reveal(sim: Sim, def: SecretDef): void {
  sim.secrets[def.id] = { found: def.clues.map((c) => c.id) };
  sim.checkReveal(def.id);
}

describe('the secrets of the street', () => {
  it('names the generated secrets by attempt, the same in every world, without a draw of the world', () => {
    const a = newWorld(7);
    const b = newWorld(7);
    const ids = a.allSecrets.map((s) => s.id);
    expect(ids.slice(0, 4)).toEqual(['hutieu', 'affair', 'siblings', 'exes']);
    expect(b.rand()).toBe(a.rand());
    expect(newWorld(99).allSecrets.map((s) => s.id)).toEqual(ids);
    const generated = a.allSecrets.slice(4);
    const attempt = (id: string) => Number(/\d+$/.exec(id)?.[0]);
    expect(generated.map((s) => attempt(s.id))).toEqual([...generated.map((s) => attempt(s.id))].sort((x, y) => x - y));
    const expected: Array<[number, number[]]> = [[1, [1, 6]], [2, [7, 14]], [3, [15, 22]], [4, [23, 28]]];
    for (const [layer, [from, to]] of expected) {
      for (const s of generated.filter((g) => g.layer === layer)) {
        expect(attempt(s.id)).toBeGreaterThanOrEqual(from);
        expect(attempt(s.id)).toBeLessThanOrEqual(to);
      }
    }
    expect(generated.find((s) => s.id === 'rich1')?.layer ?? 1).toBe(1);
    expect(generated.length).toBeGreaterThan(20);
    for (const s of generated.filter((g) => (g.layer ?? 1) > 1)) expect(ids.indexOf(s.requires!)).toBeLessThan(ids.indexOf(s.id));
  });

  it('counts a teller\'s contacts of every kind but the hurts', () => {
    const sim = socialWorld();
    const rid = sim.residents[4].id;
    expect(sim.interactions(rid)).toBe(0);
    const contacts: Array<[string, number]> = [['talk', 1], ['hurt', 1], ['buy', 2], ['hurt', 2], ['secret', 3], ['talk', 4]];
    for (const [kind, expected] of contacts) {
      sim.soc.gain(rid, kind, 1, sim.day);
      expect(sim.interactions(rid)).toBe(expected);
    }
  });

  it('casts nobody twice and keeps the stories\' cast out of the secrets', () => {
    const sim = newWorld();
    const stories = new Set(Object.values(sim.story.cast).flatMap((c) => Object.values(c)));
    sim.allSecrets;
    const storyIds = new Set(Object.values(sim.story.cast).flatMap((c) => Object.values(c)));
    expect(storyIds.size).toBeGreaterThan(stories.size - 1);
    const authored = Object.values(sim.secretCast).flatMap((c) => Object.values(c));
    for (const rid of authored) expect(storyIds.has(rid)).toBe(false);
  });

  it('a layer-3 loan costs 3000k and pays back 3900k after 6 days, through the books', () => {
    const sim = socialWorld(5000, 10);
    const def = sim.allSecrets.find((s) => s.layer === 3 && s.id.startsWith('debt'))!;
    const lend = def.actions.find((a) => a.id === 'lend')!;
    expect(lend).toMatchObject({ cost: 3000, effect: 'lend:3900:6', label: 'Cho {A} mượn 3000k', detail: 'Mượn 3000k, 6 ngày sau trả 3900k.' });
    expect(sim.secretActionValue(def.id, 'lend')).toBe('3.000k → 6 ngày thu 3.900k (lời 900k)');
    reveal(sim, def);
    expect(decide(sim, def.id, 'lend')).toBeNull();
    expect(sim.coins).toBe(2000);
    expect(sim.cutscene?.action).toBe('lend');
    sim.finishCutscene(sim.cutscene?.key);
    expect(sim.loans).toEqual([{ due: sim.day + 6, amount: 3900, principal: 3000, text: sim.secretText(def.id, '{A} trả nợ') }]);
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
  });

  it.each([
    // [case, template, action, draw at the due day, cash back, what the player is told]
    ['a loan comes in at once with its interest', 'debt', 'lend', 0.9, 3900, (text: string) => `${text} · +3900k`],
    ['a hụi that holds pays out at once', 'hui', 'join', 0.9, 3900, (text: string) => `${text} · +3900k`],
    ['a failed hụi is told as a bust, not as a dodged debt', 'hui', 'join', 0.1, 0, () => 'Hụi bể! Mất trắng'],
  ])('on its due day %s, with no repayment visit', (_case, template, actionId, draw, back, told) => {
    const sim = socialWorld(5000, 10);
    const def = sim.allSecrets.find((s) => s.layer === 3 && s.id.startsWith(template))!;
    reveal(sim, def);
    expect(decide(sim, def.id, actionId)).toBeNull();
    sim.finishCutscene(sim.cutscene?.key);
    const [loan] = sim.loans;
    const before = sim.coins;
    const said = notes(sim);
    sim.day = loan.due;
    fixRandom(sim, [draw]);
    sim.collectLoans();
    expect([sim.coins - before, sim.repayQueue, sim.loans]).toEqual([back, [], []]);
    expect(said).toEqual([told(loan.text)]);
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
  });

  it.each([
    ['an action of no secret', 'nope', 'Chưa biết chuyện này'],
    ['an action costing more than the cash', 'invest', 'Cần 5000k tiền mặt'],
  ])('refuses %s and changes nothing', (_name, action, refusal) => {
    const sim = socialWorld(1000, 10);
    const def = sim.allSecrets[0];
    reveal(sim, def);
    sim.decisionCutscene(def.id);
    const before = sim.cutscene;
    expect(sim.chooseInCutscene(action)).toBe(refusal);
    expect(sim.cutscene).toBe(before);
    expect(sim.coins).toBe(1000);
    expect(sim.secrets[def.id].done).toBeUndefined();
  });

  it('refuses a second choice and a choice with no decision showing', () => {
    const sim = socialWorld(9000, 10);
    const def = sim.allSecrets[0];
    expect(sim.chooseInCutscene('invest')).toBe('Chưa biết chuyện này');
    reveal(sim, def);
    expect(decide(sim, def.id, 'invest')).toBeNull();
    sim.decisionCutscene(def.id);
    expect(sim.chooseInCutscene('invest')).toBe('Đã chọn rồi');
    expect(sim.coins).toBe(4000);
  });

  it('pays each layer\'s reward once', () => {
    const sim = socialWorld(100, 10);
    const rewards: unknown[] = [];
    sim.bus.on({ verb: 'secretDone' }, (e) => rewards.push(e.data));
    for (const def of sim.allSecrets.filter((s) => (s.layer ?? 1) <= 2)) reveal(sim, def);
    sim.checkLayers();
    expect(sim.layerDone).toEqual([1, 2]);
    expect(sim.rentShare).toBe(300);
    expect(rewards).toEqual([
      { story: 'layer1', text: 'Lộ hết tầng 1 · cả xóm tin quầy bạn · tiếng tăm +20%' },
      { story: 'layer2', text: 'Lộ hết tầng 2 · được sang lại căn nhà trọ · +300k mỗi sáng' },
    ]);
  });

  it('finds a clue when its scene finishes, reveals the secret at the last one and opens the decision', () => {
    const sim = socialWorld(1000, 10);
    const def = sim.allSecrets.find((s) => s.id === 'exes')!;
    const told: string[] = [];
    sim.bus.on({ verb: 'secretReveal' }, () => told.push('reveal'));
    sim.bus.on({ verb: 'secretClue' }, (e) => told.push(`clue ${e.data.n}/${e.data.of}`));
    sim.secrets.exes = { found: ['glare', 'kin'] };
    const f = def.clues[2];
    sim.playCutscene('exes', f.play as SecretScene, { clue: 'f' }, def.cast?.F ?? sim.secretCast.exes.F);
    expect(sim.cutscene).toMatchObject({ sid: 'exes', clue: 'f', place: 'cafe', dur: 24 });
    const key = sim.cutscene!.key;
    sim.finishCutscene('exes:other');
    expect(sim.cutscene?.key).toBe(key);
    sim.finishCutscene(key);
    expect(told).toEqual(['clue 3/3', 'reveal']);
    expect(sim.secrets.exes.revealed).toBe(sim.day);
    expect(sim.cutscene).toMatchObject({ sid: 'exes', action: 'decide', place: 'cafe' });
    expect(sim.cutscene?.choice?.map((c) => [c.id, c.value])).toEqual([['sit', 'Hai người thân hơn']]);
    expect(sim.rumors.map((r) => r.topic)).toContain('secret_exes');
  });
});

describe('the catalogs hold together', () => {
  const placeholders = (text: string) => [...text.matchAll(/\{(\w+)\}/g)].map((m) => m[1]);

  it('every story role, placeholder and cross-story beat resolves', () => {
    const ids = new Set(authoredStories.map((s) => s.id));
    for (const story of authoredStories) {
      const roles = new Set(story.roles.map((r) => r.name));
      const beats = new Set(story.beats.map((b) => b.id));
      for (const role of story.roles) for (const other of [role.sameHome, role.nextDoor, role.rel?.[0]]) if (other) expect(roles.has(other), other).toBe(true);
      const resolves = (name: string, own: Set<string>, find: (s: (typeof authoredStories)[number]) => Set<string>) => {
        const [other, inner] = name.split('/');
        if (inner === undefined) return own.has(name);
        const s = authoredStories.find((x) => x.id === other);
        return ids.has(other) && s !== undefined && find(s).has(inner);
      };
      for (const beat of story.beats) {
        const texts = [beat.note ?? '', beat.prompt ?? '', ...(beat.lines ?? []), ...(beat.spots ?? []).map((s) => s.note)];
        for (const o of beat.options ?? []) texts.push(o.label, o.detail ?? '', o.note ?? '');
        for (const role of texts.flatMap(placeholders)) expect(role === 'me' || roles.has(role), `${story.id}/${beat.id} {${role}}`).toBe(true);
        for (const role of [beat.actor, beat.target].filter((r): r is string => r !== undefined)) {
          expect(resolves(role, roles, (s) => new Set(s.roles.map((r) => r.name))), role).toBe(true);
        }
        const need = beat.need ?? {};
        for (const b of [...(need.beats ?? []), ...(need.after ?? []).map(([x]) => x)]) {
          expect(resolves(b, beats, (s) => new Set(s.beats.map((x) => x.id))), `${story.id}: ${b}`).toBe(true);
        }
      }
    }
  });

  it('every secret scene speaker, role and placeholder resolves', () => {
    const check = (roles: Set<string>, texts: string[], scenes: Array<SecretScene | undefined>, where: string) => {
      for (const role of texts.flatMap(placeholders)) expect(role === 'x' || roles.has(role), `${where} {${role}}`).toBe(true);
      for (const scene of scenes.filter((s): s is SecretScene => s !== undefined)) {
        for (const actor of scene.actors) expect(roles.has(actor.replace('kin:', '')), `${where} ${actor}`).toBe(true);
        for (const [who, text] of scene.lines) {
          expect(who >= -1 && who < scene.actors.length, `${where} line ${text}`).toBe(true);
          for (const role of placeholders(text)) expect(role === 'x' || roles.has(role), `${where} {${role}}`).toBe(true);
        }
      }
    };
    const sim = newWorld();
    for (const def of authoredSecrets) {
      const roles = new Set(Object.keys(sim.secretCast[def.id]));
      check(roles, [def.reveal, ...def.actions.flatMap((a) => [a.label, a.detail, a.result, a.state])], [...def.clues.flatMap((c) => [c.play, c.see]), ...def.actions.map((a) => a.scene)], def.id);
      for (const clue of def.clues) if (clue.teller) expect(roles.has(clue.teller.replace('kin:', ''))).toBe(true);
    }
    for (const t of secretTemplates) {
      const roles = new Set([...t.roles.map((r) => r.name), 'bridge']);
      check(roles, [t.reveal, ...t.actions.flatMap((a) => [a.label, a.detail, a.result, a.state])], [...t.clues.map((c) => c.play), ...t.actions.map((a) => a.scene)], t.id);
    }
  });
});
