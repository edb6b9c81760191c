// The layered secrets made from the templates: 28 attempts in layers of 6, 8,
// 8 and 6, each secret's bridge a person of a secret of the layer before, its
// clues harder and its money actions larger the deeper it lies.

import type { Resident } from '../../../content';
import { hash01 } from '../../../shared';
import type { Kinship } from '../kinship';
import type { SecretAction, SecretClue, SecretDef, SecretNeed, SecretScene } from '../secrets';
import { CastPicker } from './castPicks';
import { secretTemplates, type RoleContext, type SecretTemplate } from './secretTemplates';
import { generatedTexts as G } from './secretTexts';

/** A secret as the next layer builds on it: its id and the people its bridge may be. */
export interface SecretPeople {
  id: string;
  people: number[];
}

const LAYER_ATTEMPTS = [6, 8, 8, 6];
const MAX_TIER = 6;
const BRIDGE_TALKATIVE = 0.5;
const MONEY_EFFECTS = new Set(['invest', 'lend', 'hui']);
const LAYER_NEEDS: Array<SecretNeed | undefined> = [
  undefined,
  { revealed: 2 },
  { revealed: 6, day: 7 },
  { revealed: 10, day: 12, worth: 10000, friends: 1 },
];

const grownTalker = (r: Resident) => r.age !== 'kid' && r.talkative > BRIDGE_TALKATIVE;

function withX(text: string, x: string): string {
  return text.split('{x}').join(x);
}

function sceneWithX(scene: SecretScene | undefined, x: string): SecretScene | undefined {
  return scene && { ...scene, lines: scene.lines.map(([who, text, at, pose]) => [who, withX(text, x), at, pose]) };
}

function scaleClue(clue: SecretClue, index: number, v: number, x: string): SecretClue {
  const out: SecretClue = { ...clue, id: clue.id || `c${index}`, text: withX(clue.text, x), play: sceneWithX(clue.play, x), see: sceneWithX(clue.see, x) };
  if (clue.tier !== undefined) out.tier = Math.min(MAX_TIER, clue.tier + v - 1);
  else if (v >= 3) out.tier = v - 1;
  if (clue.talks !== undefined) out.talks = clue.talks * v;
  else if (v >= 2) out.talks = 2 * v;
  return out;
}

function scaleAction(action: SecretAction, v: number, x: string): SecretAction {
  const [kind, amount, days] = (action.effect ?? '').split(':');
  if (!MONEY_EFFECTS.has(kind)) return { ...action, result: withX(action.result, x), scene: sceneWithX(action.scene, x) };
  const cost = (action.cost ?? 0) * v;
  const n = Number(amount) * v;
  const d = Number(days);
  const texts =
    kind === 'invest'
      ? { result: G.investResult(n), detail: G.investDetail(cost, n) }
      : kind === 'lend'
        ? { result: G.lendResult(d, n), detail: G.lendDetail(cost, d, n) }
        : { result: G.huiResult(d, n), detail: G.huiDetail(cost, d, n) };
  return {
    ...action,
    label: action.label.replace(/\d[\d.]*k/, `${cost}k`),
    cost,
    effect: kind === 'invest' ? `invest:${n}` : `${kind}:${n}:${d}`,
    ...texts,
  };
}

/** Casts a template's roles; null when one cannot be cast (its picks stay excluded). */
function castRoles(template: SecretTemplate, prefix: string, picker: CastPicker, context: Omit<RoleContext, 'cast'>): Record<string, number> | null {
  const cast: Record<string, number> = {};
  const c: RoleContext = { ...context, cast };
  for (const role of template.roles) {
    const key = `${prefix}/${role.name}`;
    const { who, test } = role;
    const id = role.derive ? role.derive(c) : picker.pick(key, who!, (r) => who!(r, c), test && ((r) => test(r, c)));
    if (id === null) return null;
    cast[role.name] = id;
  }
  return cast;
}

/**
 * The generated secrets in attempt order. Ids run with the attempt counter,
 * so an attempt that cannot cast still uses up its number.
 */
export function generateSecrets(
  residents: readonly Resident[],
  kin: Kinship,
  excluded: Iterable<number>,
  authored: readonly SecretPeople[],
): SecretDef[] {
  const picker = new CastPicker(residents, excluded);
  // The tests look people up for every candidate; the first record of an id is the one a scan would find.
  const byId = new Map<number, Resident>();
  for (const r of residents) if (!byId.has(r.id)) byId.set(r.id, r);
  const context = { kin, resident: (id: number) => byId.get(id) ?? null };
  const made: SecretDef[] = [];
  let before: SecretPeople[] = [...authored];
  let c = 0;
  LAYER_ATTEMPTS.forEach((attempts, l) => {
    const v = l + 1;
    const kept: SecretPeople[] = [];
    for (let i = 0; i < attempts; i++) {
      const template = secretTemplates[(c + 3 * l) % secretTemplates.length];
      const prefix = `gen/${c}`;
      c++;
      const id = `${template.id}${c}`;
      const cast = castRoles(template, prefix, picker, context);
      if (!cast) continue;
      let requires: string | undefined;
      if (l === 0) {
        const bridge = picker.pick(`${prefix}/bridge`, grownTalker, grownTalker);
        if (bridge === null) continue;
        cast.bridge = bridge;
      } else {
        const base = before.length > 0 ? before[i % before.length] : undefined;
        if (!base || base.people.length === 0) continue;
        cast.bridge = base.people[Math.floor(hash01(`${prefix}/bridge`) * base.people.length)];
        requires = base.id;
      }
      const x = template.vary[Math.floor(hash01(`${prefix}/x`) * template.vary.length)];
      made.push({
        id,
        hint: template.hint,
        title: template.title,
        clues: template.clues.map((clue, index) => scaleClue(clue, index, v, x)),
        reveal: withX(template.reveal, x),
        actions: template.actions.map((action) => scaleAction(action, v, x)),
        layer: v,
        requires,
        need: LAYER_NEEDS[l],
        cast,
      });
      kept.push({ id, people: Object.entries(cast).filter(([role]) => role !== 'bridge').map(([, rid]) => rid) });
    }
    before = l === 0 ? [...authored, ...kept] : kept.length > 0 ? kept : before;
  });
  return made;
}
