// What a secret's cut-scenes bring when they finish: a found clue and maybe
// the reveal with its decision, or the chosen action carried out; and the
// rewards of a whole layer revealed.

import { dishesOf, pairKey } from '../../../content';
import { simMethods } from '../../extendSim';
import { Sim } from '../../Sim';
import type { SecretDef } from '../secrets';
import { castOf, secretDef } from './secretScenes';
import { layerTexts as L, secretTexts as T, valueTexts as V } from './secretTexts';

/** Seconds a cut-scene may stay past its length (left on its end bar) before the world finishes it for the player. */
export const CUTSCENE_GRACE = 45;

declare module '../../Sim' {
  interface Sim {
    /**
     * Counts the time the world has kept its cut-scene and finishes one left
     * past its grace. The step calls it, and so does the page while the scene
     * holds the world, since no step runs then.
     */
    keepCutscene(dt: number): void;
    checkReveal(secretId: string): void;
    applySecretAction(secretId: string, actionId: string): void;
    checkLayers(): void;
    /** What an action brings, as its tag shows it; empty when nothing to say. */
    secretActionValue(secretId: string, actionId: string): string;
  }
}

const LAYERS = [1, 2, 3, 4];
const MAX_SUPPLY_DISCOUNT = 0.35;
const BOND_AT_LEAST = 3;
const SECRET_GAIN = 15;
const WEDDING_IN = 1.5;
const CROWD_STALLS = 2;
const pct = (share: number) => Math.round(share * 100);

/** The cast but the bridge, in cast order. */
function people(sim: Sim, def: SecretDef): number[] {
  return Object.entries(castOf(sim, def))
    .filter(([role]) => role !== 'bridge')
    .map(([, rid]) => rid);
}

function raiseBond(sim: Sim, a: number | undefined, b: number | undefined): void {
  if (a === undefined || b === undefined) return;
  const key = pairKey(a, b);
  sim.townMem.bonds.set(key, Math.max(sim.townMem.bonds.get(key) ?? 0, BOND_AT_LEAST));
}

function raiseAllReputation(sim: Sim, delta: number): void {
  for (const slot of sim.ownedSlots) sim.bumpRep(slot.index, delta);
}

function rumour(sim: Sim, topic: string): void {
  sim.rumors.push({ topic, day: sim.day, hour: sim.hour, told: 0 });
}

function servingStalls(sim: Sim) {
  return sim.ownedSlots.filter((s) => sim.slotServing(s.index) && s.stock > 0);
}

function averageDishPrice(sim: Sim): number {
  const dishes = sim.ownedSlots.flatMap((s) => (s.stallId ? dishesOf(s.stallId) : []));
  return dishes.length === 0 ? 0 : dishes.reduce((sum, d) => sum + d.price, 0) / dishes.length;
}

/** The parts of the authored secrets' actions that are their own. */
function storyPart(sim: Sim, def: SecretDef, actionId: string): void {
  const cast = castOf(sim, def);
  const gain = (role: string, kind: string, n: number) => cast[role] !== undefined && sim.soc.gain(cast[role], kind, n, sim.day);
  const hurt = (role: string, n: number) => cast[role] !== undefined && sim.soc.hurt(cast[role], n, sim.day);
  const key = `${def.id}/${actionId}`;
  if (key === 'affair/keep') gain('A', 'secret', SECRET_GAIN);
  else if (key === 'affair/tell') {
    gain('spouseA', 'help', 20);
    hurt('A', 25);
    hurt('B', 25);
    rumour(sim, 'jealous');
  } else if (key === 'siblings/meet') {
    gain('X', 'help', 30);
    gain('Y', 'help', 30);
    raiseAllReputation(sim, Sim.STORY_NUM.siblingsRep);
    sim.kinCache = null;
    rumour(sim, 'reunion');
  } else if (key === 'exes/sit') {
    raiseBond(sim, cast.M, cast.F);
    gain('M', 'help', 12);
    gain('F', 'help', 12);
  }
}

simMethods({
  keepCutscene(dt: number): void {
    const cut = this.cutscene;
    if (!cut) return;
    cut.t += dt;
    if (cut.t > cut.dur + CUTSCENE_GRACE) this.finishCutscene();
  },

  finishCutscene(key?: string): void {
    const cut = this.cutscene;
    if (!cut || (key !== undefined && cut.key !== key)) return;
    this.cutscene = null;
    if (cut.sid === 'bankrupt') {
      this.bankruptShown = true;
      return;
    }
    const def = cut.sid ? secretDef(this, cut.sid) : undefined;
    if (!def) return;
    if (cut.clue) {
      const progress = (this.secrets[def.id] ??= { found: [] });
      if (!progress.found.includes(cut.clue)) progress.found.push(cut.clue);
      const clue = def.clues.find((c) => c.id === cut.clue);
      this.emit('game', 'secretClue', 0, { story: def.id, n: progress.found.length, of: def.clues.length, text: clue ? this.secretText(def.id, clue.text) : '' });
      this.checkReveal(def.id);
      if (progress.revealed !== undefined && !progress.done && def.actions.length > 0) this.decisionCutscene(def.id, cut.place, cut.night);
    } else if (cut.action && cut.action !== 'decide') {
      this.applySecretAction(def.id, cut.action);
    }
  },

  checkReveal(secretId: string): void {
    const def = secretDef(this, secretId);
    const progress = this.secrets[secretId];
    if (!def || !progress || progress.revealed !== undefined) return;
    if (!def.clues.every((c) => progress.found.includes(c.id))) return;
    progress.revealed = this.day;
    this.emit('game', 'secretReveal', 0, { story: secretId, title: def.title, text: this.secretText(secretId, def.reveal) });
    this.checkLayers();
    rumour(this, `secret_${secretId}`);
  },

  applySecretAction(secretId: string, actionId: string): void {
    const def = secretDef(this, secretId);
    const action = def?.actions.find((a) => a.id === actionId);
    if (!def || !action) return;
    const N = Sim.STORY_NUM;
    const cast = castOf(this, def);
    storyPart(this, def, actionId);
    const [kind, amount, days] = (action.effect ?? '').split(':');
    const n = Number(amount);
    const result = this.secretText(secretId, action.result);
    if (kind === 'invest') this.rentShare += n;
    else if (kind === 'lend' || kind === 'hui') {
      this.loans.push({
        due: this.day + Number(days),
        amount: n,
        principal: action.cost ?? 0,
        text: this.secretText(secretId, kind === 'lend' ? T.payback : T.huiPayout),
        ...(kind === 'hui' ? { risk: N.huiRisk } : {}),
      });
    } else if (kind === 'gift') {
      this.receive('story', result, n);
      this.socialGain('gift', n);
    } else if (kind === 'bond' || kind === 'child' || kind === 'match') {
      const folk = people(this, def);
      for (const rid of folk) this.soc.gain(rid, 'help', N.bondGain, this.day);
      raiseBond(this, folk[0], folk[1]);
      if (kind === 'match') this.evAt.wedding = this.hour + WEDDING_IN;
      if (kind === 'child') this.kinCache = null;
    } else if (kind === 'trust') {
      const rid = cast[amount] ?? cast.A;
      if (rid !== undefined) this.soc.gain(rid, 'secret', SECRET_GAIN, this.day);
    } else if (kind === 'crowdbuy') {
      for (const slot of servingStalls(this).slice(0, CROWD_STALLS)) {
        for (let i = 0; i < N.crowdN; i++) {
          const guest = this.spawnStallCustomer(slot, true);
          if (guest) this.socialGuests.add(guest.id);
        }
      }
      raiseAllReputation(this, N.crowdRep);
    }
    const value = this.secretActionValue(secretId, actionId);
    const text = value && !/\d+k/.test(result) ? `${result}${T.valueJoin}${value}` : result;
    this.emit('game', 'secretDone', 0, { story: secretId, text });
  },

  checkLayers(): void {
    const N = Sim.STORY_NUM;
    for (const layer of LAYERS) {
      if (this.layerDone.includes(layer)) continue;
      const inLayer = this.allSecrets.filter((s) => (s.layer ?? 1) === layer);
      if (inLayer.length === 0 || !inLayer.every((s) => this.secrets[s.id]?.revealed !== undefined)) continue;
      this.layerDone.push(layer);
      let text: string;
      if (layer === 1) {
        raiseAllReputation(this, N.layer1Rep);
        text = L[1](pct(N.layer1Rep));
      } else if (layer === 2) {
        this.rentShare += N.layer2Rent;
        text = L[2](N.layer2Rent);
      } else if (layer === 3) {
        this.discount.supply = Math.min(MAX_SUPPLY_DISCOUNT, this.discount.supply + N.layer3Supply);
        text = L[3](pct(N.layer3Supply));
      } else {
        this.receive('story', L.giftBooking, N.layer4Gift);
        this.socialGain('gift', N.layer4Gift);
        text = L[4](N.layer4Gift);
      }
      this.emit('game', 'secretDone', 0, { story: `layer${layer}`, text });
    }
  },

  secretActionValue(secretId: string, actionId: string): string {
    const def = secretDef(this, secretId);
    const action = def?.actions.find((a) => a.id === actionId);
    if (!def || !action) return '';
    const N = Sim.STORY_NUM;
    const [kind, amount, days] = (action.effect ?? '').split(':');
    const n = Number(amount);
    const cost = action.cost ?? 0;
    switch (kind) {
      case 'invest':
        return V.invest(cost, n);
      case 'lend':
        return V.lend(cost, Number(days), n);
      case 'hui':
        return V.hui(cost, Number(days), n, pct(N.huiRisk));
      case 'gift':
        return V.gift(n);
      case 'crowdbuy': {
        const guests = N.crowdN * Math.min(CROWD_STALLS, Math.max(1, this.ownedSlots.length));
        return V.crowdbuy(guests, guests * averageDishPrice(this), pct(N.crowdRep));
      }
      case 'match':
        return V.match;
      case 'bond':
      case 'child': {
        const folk = people(this, def).length;
        return V.closer(folk > 0 ? folk : 2);
      }
      case 'trust':
        return V.trust;
    }
    if (`${secretId}/${actionId}` === 'siblings/meet') return V.siblings(pct(N.siblingsRep));
    if (`${secretId}/${actionId}` === 'exes/sit') return V.exes;
    if (`${secretId}/${actionId}` === 'affair/tell') return V.tell;
    return '';
  },
});
