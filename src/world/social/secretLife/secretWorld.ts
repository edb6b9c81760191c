// The secrets on the street: who they are about, when they open, the step
// that brings tellers and witnessed scenes every 4 s, the teller's visit, and
// the day summary's teaser.

import { callName } from '../../../content';
import { capitalise } from '../../talk/fillLine';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { RelationKind } from '../relations/relations';
import type { SecretClue, SecretDef } from '../secrets';
import { achievements } from '../perks/achievementTable';
import { castAuthoredSecrets } from './authoredCast';
import { authoredSecrets } from './authoredSecrets';
import { generateSecrets } from './generateSecrets';
import { castOf, secretDef } from './secretScenes';
import { secretTexts as T } from './secretTexts';

declare module '../../Sim' {
  interface Sim {
    /** The authored secrets' cast, built once per world. */
    readonly secretCast: Record<string, Record<string, number>>;
    /** The authored secrets, then the generated ones; built once per world. */
    readonly allSecrets: SecretDef[];
    secretOpen(def: SecretDef): boolean;
    /** A secret's text with its cast's address forms, "ai đó" for anyone missing, capitalised. */
    secretText(secretId: string, text: string): string;
    /** How many contacts the player has had with the person. */
    interactions(rid: number): number;
    /** Who tells a clue: its role's cast member, or a relative of one; null for a witnessed clue. */
    clueTeller(secretId: string, clue: SecretClue): number | null;
    /** The tellers ready to tell the next clue of an open secret. */
    readyTellers(): number[];
    storyTeaser(): { text: string; tab: string } | null;
    storyVisitFree(): boolean;
    storyVisitBegin(personId: number, rid: number, secretId: string): void;
    tickStoryVisit(): void;
  }
}

const CHECK_EVERY = 4;
const DECISION_GAP = 180;
const DECISION_CHANCE = 0.2;
const SEE_CHANCE = 0.25;
const SEE_HOURS: [number, number] = [7, 21];
const TELLER_REACH = 480;
const CALL_READY = 40;
const CALL_WAITING = 150;
const CALL_CHANCE = 0.5;
const TOLD_GAIN = 3;
const VISIT_LONGEST = 150;
const FRIEND_TIER = 4;
const TEASER_TIERS = [1, 5];
const MONEY_KINDS = ['invest', 'lend', 'hui', 'gift'];
const CROWD = 'crowdbuy';

function live(sim: Sim): boolean {
  return !sim.demo && sim.intro === null && sim.phase === 'open';
}

function storyCastIds(sim: Sim): number[] {
  sim.director.castAll();
  return Object.values(sim.story.cast).flatMap((c) => Object.values(c));
}

/** Builds both caches at once: the generator needs everyone the authored cast took. */
function buildSecrets(sim: Sim): void {
  const kin = sim.baseKin;
  const authored = castAuthoredSecrets(sim.residents, kin, sim.noodleFamily().owner?.id ?? 0, storyCastIds(sim));
  sim.secretCastCache = authored.cast;
  const people = authoredSecrets.map((s) => ({ id: s.id, people: Object.values(authored.cast[s.id]) }));
  sim.allSecretsCache = [...authoredSecrets.map((s) => ({ ...s, layer: 1 })), ...generateSecrets(sim.residents, kin, authored.excluded, people)];
}

function nextClue(sim: Sim, def: SecretDef): SecretClue | undefined {
  const found = sim.secrets[def.id]?.found ?? [];
  return def.clues.find((c) => !found.includes(c.id) && (c.after ?? 0) <= found.length);
}

function tellerReady(sim: Sim, teller: number, clue: SecretClue): boolean {
  return sim.soc.tier(teller) >= (clue.tier ?? 0) && sim.interactions(teller) >= (clue.talks ?? 0);
}

/** The teller's people on the street. */
function tellerPeople(sim: Sim, teller: number): Person[] {
  return sim.people.filter((p) => p.rid === teller && p.state !== 'gone');
}

/** The one of them on foot near the hero and in no offer visit. */
function tellerNearHero(sim: Sim, people: readonly Person[]): Person | undefined {
  const offerPerson = sim.offerVisit?.personId;
  return people.find((p) => !p.mounted && p.id !== offerPerson && Math.abs(p.x - sim.hero.x) <= TELLER_REACH);
}

/** Whether at least n secrets are revealed; counting stops once they are. */
function revealedAtLeast(sim: Sim, n: number): boolean {
  if (n <= 0) return true;
  let revealed = 0;
  for (const id in sim.secrets) if (sim.secrets[id].revealed !== undefined && ++revealed >= n) return true;
  return false;
}

/** One check of one secret; true when it started something and the check ends. */
function checkSecret(sim: Sim, def: SecretDef): boolean {
  const progress = sim.secrets[def.id];
  if (progress?.revealed !== undefined) {
    if (def.actions.length > 0 && !progress.done && !sim.cutscene && !sim.ev && sim.elapsed - sim.decisionAt > DECISION_GAP && sim.rand() < DECISION_CHANCE) {
      sim.decisionCutscene(def.id);
      return true;
    }
    return false;
  }
  if (!sim.secretOpen(def)) return false;
  const clue = nextClue(sim, def);
  if (!clue) return false;
  if (clue.see) {
    const [from, to] = clue.see.hours ?? SEE_HOURS;
    if (!sim.ev && !sim.cutscene && sim.hour >= from && sim.hour < to && sim.rand() < SEE_CHANCE) sim.playCutscene(def.id, clue.see, { clue: clue.id });
    return false;
  }
  const teller = sim.clueTeller(def.id, clue);
  if (teller === null) return false;
  const ready = tellerReady(sim, teller, clue);
  const here = tellerPeople(sim, teller);
  const near = tellerNearHero(sim, here);
  if (ready && near && !(near.sayTimer > 0) && !sim.cutscene) {
    if (sim.storyVisit?.rid === teller) sim.storyVisit = null;
    sim.soc.gain(teller, 'secret', TOLD_GAIN, sim.day);
    if (clue.play) sim.playCutscene(def.id, clue.play, { clue: clue.id }, teller);
    else sim.tellerCutscene(def.id, clue, teller);
    return true;
  }
  // Customers come only while the stalls sell, so a teller is called only then.
  if (sim.selling && here.length === 0) {
    const since = sim.elapsed - (sim.secretPullAt[teller] ?? -Infinity);
    if (since >= (ready ? CALL_READY : CALL_WAITING) && (!ready || sim.storyVisitFree()) && sim.rand() < CALL_CHANCE) {
      sim.secretPullAt[teller] = sim.elapsed;
      const pid = sim.stageCustomer(teller);
      if (ready && pid !== null) sim.storyVisitBegin(pid, teller, def.id);
    }
  }
  return false;
}

simMethods({
  get secretCast(): Record<string, Record<string, number>> {
    if (!this.secretCastCache) buildSecrets(this);
    return this.secretCastCache as Record<string, Record<string, number>>;
  },

  get allSecrets(): SecretDef[] {
    if (!this.allSecretsCache) buildSecrets(this);
    return this.allSecretsCache as SecretDef[];
  },

  secretOpen(def: SecretDef): boolean {
    if (def.requires && this.secrets[def.requires]?.revealed === undefined) return false;
    const need = def.need;
    if (!need) return true;
    if (!revealedAtLeast(this, need.revealed)) return false;
    if (need.day !== undefined && this.day < need.day) return false;
    if (need.worth !== undefined && this.netWorth() < need.worth) return false;
    if (need.friends && this.soc.topTier() < FRIEND_TIER) return false;
    return true;
  },

  secretText(secretId: string, text: string): string {
    const def = secretDef(this, secretId);
    const cast = def ? castOf(this, def) : {};
    const filled = text.replace(/\{(\w+)\}/g, (_whole, role: string) => {
      const r = cast[role] === undefined ? null : this.resident(cast[role]);
      return r ? callName(r) : T.someone;
    });
    return capitalise(filled);
  },

  interactions(rid: number): number {
    const k = this.soc.get(rid)?.k;
    let sum = 0;
    if (!k) return sum;
    // Own keys in the order they were made, as a list of the entries would give them.
    for (const kind of Object.keys(k) as RelationKind[]) if (kind !== 'hurt') sum += k[kind] ?? 0;
    return sum;
  },

  clueTeller(secretId: string, clue: SecretClue): number | null {
    const def = secretDef(this, secretId);
    if (!clue.teller || !def) return null;
    const cast = castOf(this, def);
    if (!clue.teller.startsWith('kin:')) return cast[clue.teller] ?? null;
    const of = cast[clue.teller.slice(4)];
    if (of === undefined) return null;
    const family = this.familyOf(of).filter((r) => r.age !== 'kid');
    const trusted = family.find((r) => this.soc.tier(r.id) >= (clue.tier ?? 0));
    return (trusted ?? family[0])?.id ?? null;
  },

  updateSecrets(dt: number): void {
    this.tickStoryVisit();
    this.secretT -= dt;
    if (this.secretT > 0) return;
    this.secretT = CHECK_EVERY;
    if (!live(this)) return;
    for (const def of this.allSecrets) if (checkSecret(this, def)) return;
  },

  readyTellers(): number[] {
    const out = new Set<number>();
    for (const def of this.allSecrets) {
      if (this.secrets[def.id]?.revealed !== undefined || !this.secretOpen(def)) continue;
      const clue = nextClue(this, def);
      const teller = clue ? this.clueTeller(def.id, clue) : null;
      if (clue && teller !== null && tellerReady(this, teller, clue)) out.add(teller);
    }
    return [...out];
  },

  storyTeaser(): { text: string; tab: string } | null {
    for (const def of this.allSecrets) {
      const progress = this.secrets[def.id];
      if (progress?.revealed === undefined || progress.done) continue;
      const kindOf = (effect?: string) => (effect ?? '').split(':')[0];
      const action = def.actions.find((a) => MONEY_KINDS.includes(kindOf(a.effect))) ?? def.actions.find((a) => kindOf(a.effect) === CROWD);
      if (action) return { text: T.teaserWaiting(this.secretText(def.id, action.label), this.secretActionValue(def.id, action.id)), tab: 'stories' };
    }
    const perk = achievements.find((a) => a.action && this.perk(a.id) && this.perkWait(a.id) === 0);
    if (perk?.action) return { text: T.teaserPerk(perk.action.label, this.perkValue(perk.id)), tab: 'achievements' };
    const tellers = this.readyTellers();
    if (tellers.length > 0) return { text: T.teaserTellers(tellers.length), tab: 'stories' };
    const [low, high] = TEASER_TIERS;
    const best = this.soc
      .acquaintances()
      .filter((id) => this.resident(id)?.age !== 'kid' && this.soc.tier(id) >= low && this.soc.tier(id) <= high)
      .sort((a, b) => (this.soc.get(b)?.t ?? 0) - (this.soc.get(a)?.t ?? 0))[0];
    const r = best === undefined ? null : this.resident(best);
    if (!r || best === undefined) return null;
    return { text: T.teaserFriend(callName(r), this.tierPerk(this.soc.tier(best) + 1)), tab: 'people' };
  },

  storyVisitFree(): boolean {
    return this.storyVisit === null && this.elapsed - this.storyVisitAt > this.secondsPerHour;
  },

  storyVisitBegin(personId: number, rid: number, secretId: string): void {
    this.storyVisit = { pid: personId, rid, sid: secretId, at: this.elapsed };
    this.storyVisitAt = this.elapsed;
    const r = this.resident(rid);
    this.emit('game', 'storyVisit', personId, { name: r ? callName(r) : '', x: this.personById(personId)?.x ?? 0 });
  },

  tickStoryVisit(): void {
    const visit = this.storyVisit;
    if (!visit) return;
    const p = this.personById(visit.pid);
    const over = !p || p.state === 'gone' || p.state === 'leaving' || this.elapsed - visit.at > VISIT_LONGEST;
    if (over || this.secrets[visit.sid]?.revealed !== undefined) this.storyVisit = null;
  },
});
