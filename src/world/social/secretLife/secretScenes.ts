// The cut-scenes of the secrets and the bankruptcy: building a record from a
// scene script, the told and witnessed clues, the decision with its choices,
// the chosen action's scene, and what finishing each of them brings.

import { callName } from '../../../content';
import type { Look } from '../../../shared';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Cutscene, CutsceneActor, CutsceneChoice } from '../cutscenes';
import type { SceneLine, SecretAction, SecretClue, SecretDef, SecretScene, Witness } from '../secrets';
import { placeOfText } from './placeOfText';
import { autoActionLines, bankruptLines as B, decisionLines as D, heroStageName, secretTexts as T, tellerLines } from './secretTexts';
import { pick } from '../../core/pick';
import { residentLook } from '../../business/leases';

/** What a cut-scene shows: a clue being found or an action being carried out. */
export interface SceneOrigin {
  clue?: string;
  action?: string;
}

declare module '../../Sim' {
  interface Sim {
    /** Stores a cut-scene built from a script: actors by resident id, lines [speaker, text, at, pose] with −1 the player. */
    cutFrom(
      secretId: string,
      actorIds: Array<number | null>,
      lines: SceneLine[],
      dur: number,
      place: string,
      night: boolean,
      origin: SceneOrigin,
      kin?: number,
      witness?: Witness,
    ): void;
    playCutscene(secretId: string, scene: SecretScene, origin: SceneOrigin, tellerId?: number): void;
    startSecretScene(secretId: string, scene: SecretScene, origin: SceneOrigin): void;
    tellerCutscene(secretId: string, clue: SecretClue, tellerId: number): void;
    decisionCutscene(secretId: string, place?: string, night?: boolean): void;
    autoActionScene(def: SecretDef, action: SecretAction): SecretScene;
    /** The player's pick in a decision scene's list; null, or why not. */
    chooseInCutscene(actionId: string): string | null;
    /** The game-over scene. */
    playBankrupt(): void;
  }
}

const TOPS = ['shirt', 'tee', 'polo'];
const HERO_LOOK: Look = { shirt: 0x2f3b5c, pants: 0x2f3b4c, head: 'hairNeat', accent: 0xd9544d, top: 'vest' };
const NIGHT_FROM = 17.5;
const NIGHT_HOUR = 18;
const DAWN_HOUR = 5.5;
const NIGHT_WORDS = ['khuya', 'đêm', 'tối'];
const TELLER = { opener: 0.5, text: 3.2, minRead: 3.6, maxRead: 6, readBase: 1.4, perChar: 0.055, gap: 0.4, closer: 3, end: 6 };
const DECISION = { think: 0.5, ask: 5, answer: 10, dur: 14 };
const AUTO = { lines: [0.4, 3.6, 6.8], dur: 10.5 };
const QUIET_PLACES = new Set(['gift', 'trust']);
const BANKRUPT_DUR = 17;

function lookOf(sim: Sim, rid: number | null): Look {
  const r = rid === null ? null : sim.resident(rid);
  return residentLook(r, { top: r ? TOPS[r.id % TOPS.length] : 'tee' });
}

function nightByHour(hour: number): boolean {
  return hour >= NIGHT_HOUR || hour < DAWN_HOUR;
}

export function secretDef(sim: Sim, id: string): SecretDef | undefined {
  return sim.allSecrets.find((s) => s.id === id);
}

export function castOf(sim: Sim, def: SecretDef): Record<string, number> {
  return def.cast ?? sim.secretCast[def.id] ?? {};
}

simMethods({
  cutFrom(
    secretId: string,
    actorIds: Array<number | null>,
    lines: SceneLine[],
    dur: number,
    place: string,
    night: boolean,
    origin: SceneOrigin,
    kin?: number,
    witness?: Witness,
  ): void {
    const actors: CutsceneActor[] = actorIds.map((rid) => {
      const r = rid === null ? null : this.resident(rid);
      return { rid: r ? r.id : null, name: r ? callName(r) : '', look: lookOf(this, r ? r.id : null) };
    });
    const heroAt = actors.length;
    if (witness || lines.some(([who]) => who === -1)) actors.push({ rid: null, hero: true, name: this.playerName || heroStageName, look: HERO_LOOK });
    const records = lines
      .map(([who, text, at, pose]) => ({ who: who === -1 ? heroAt : who, text: text ? this.secretText(secretId, text) : '', at, pose }))
      .sort((a, b) => a.at - b.at);
    const cut: Cutscene = {
      key: `${secretId}:${origin.clue ?? origin.action}:${this.day}:${Math.round(this.hour * 60)}`,
      sid: secretId,
      clue: origin.clue,
      action: origin.action,
      place,
      night,
      actors,
      lines: records,
      dur,
      t: 0,
      kin,
      witness,
    };
    this.cutscene = cut;
    this.emit('game', 'cutscene', 0, { story: secretId });
  },

  playCutscene(secretId: string, scene: SecretScene, origin: SceneOrigin, tellerId?: number): void {
    const def = secretDef(this, secretId);
    if (!def) return;
    const cast = castOf(this, def);
    const clue = origin.clue ? def.clues.find((c) => c.id === origin.clue) : undefined;
    const action = origin.action ? def.actions.find((a) => a.id === origin.action) : undefined;
    const about = clue ? `${clue.note} ${clue.text}` : action ? `${action.label} ${action.detail}` : '';
    let place = clue?.place ?? scene.place ?? placeOfText(about);
    if (action && !scene.place && place === 'street') place = 'home';
    const night =
      (scene.hours !== undefined && scene.hours[0] >= NIGHT_FROM) ||
      (clue !== undefined && NIGHT_WORDS.some((w) => `${clue.note} ${clue.text}`.includes(w))) ||
      nightByHour(this.hour);
    const actors = scene.actors.map((role) => {
      if (!role.startsWith('kin:')) return cast[role] ?? null;
      if (tellerId !== undefined && clue?.teller === role) return tellerId;
      const of = cast[role.slice(4)];
      return of === undefined ? null : (this.familyOf(of)[0]?.id ?? null);
    });
    const kin = clue?.teller?.startsWith('kin:') ? tellerId : undefined;
    this.cutFrom(secretId, actors, scene.lines, scene.dur, place, night, origin, kin, scene.witness);
  },

  startSecretScene(secretId: string, scene: SecretScene, origin: SceneOrigin): void {
    this.playCutscene(secretId, scene, origin);
  },

  tellerCutscene(secretId: string, clue: SecretClue, tellerId: number): void {
    const text = clue.text;
    const u = TELLER.text + Math.max(TELLER.minRead, Math.min(TELLER.maxRead, TELLER.readBase + TELLER.perChar * text.length)) + TELLER.gap;
    const lines: SceneLine[] = [
      [0, pick(this, tellerLines.openers), TELLER.opener, 'talk'],
      [0, text, TELLER.text, 'talk'],
      [-1, pick(this, tellerLines.reactions), u, 'talk'],
      [0, pick(this, tellerLines.closers), u + TELLER.closer, 'talk'],
    ];
    const place = clue.place || placeOfText(`${clue.note} ${clue.text}`);
    const night = NIGHT_WORDS.some((w) => `${clue.note} ${clue.text}`.includes(w)) || nightByHour(this.hour);
    this.cutFrom(secretId, [tellerId], lines, u + TELLER.end, place, night, { clue: clue.id }, clue.teller?.startsWith('kin:') ? tellerId : undefined);
  },

  decisionCutscene(secretId: string, place?: string, night?: boolean): void {
    const def = secretDef(this, secretId);
    if (!def) return;
    const cast = castOf(this, def);
    const mainRole = Object.keys(cast).find((role) => role !== 'bridge');
    const main = mainRole === undefined ? null : cast[mainRole];
    const lines: SceneLine[] = [[-1, D.think, DECISION.think, 'talk']];
    if (main !== null) lines.push([0, D.asks, DECISION.ask, 'sad'], [-1, D.answers, DECISION.answer, 'talk']);
    else lines.push([-1, D.alone, DECISION.ask, 'talk']);
    this.cutFrom(secretId, main === null ? [] : [main], lines, DECISION.dur, place ?? 'back', night ?? nightByHour(this.hour), { action: 'decide' });
    const cut = this.cutscene as Cutscene;
    cut.key = `${secretId}:decide:${this.day}:${Math.round(this.hour * 60)}`;
    cut.choice = def.actions.map(
      (a): CutsceneChoice => ({
        id: a.id,
        label: this.secretText(secretId, a.label),
        detail: this.secretText(secretId, a.detail),
        cost: a.cost ?? 0,
        value: this.secretActionValue(secretId, a.id),
      }),
    );
    this.decisionAt = this.elapsed;
  },

  autoActionScene(def: SecretDef, action: SecretAction): SecretScene {
    const kind = (action.effect ?? '').split(':')[0];
    const [actor, player, thanks] = autoActionLines[kind] ?? autoActionLines.other;
    const cast = castOf(this, def);
    const main = Object.keys(cast).find((role) => role !== 'bridge') ?? 'A';
    return {
      actors: [main],
      dur: AUTO.dur,
      place: QUIET_PLACES.has(kind) ? 'back' : 'cafe',
      lines: [
        [0, actor, AUTO.lines[0], 'talk'],
        [-1, player, AUTO.lines[1], 'talk'],
        [0, thanks, AUTO.lines[2], 'laugh'],
      ],
    };
  },

  chooseInCutscene(actionId: string): string | null {
    const cut = this.cutscene;
    if (!cut?.choice || !cut.sid) return T.unknown;
    const def = secretDef(this, cut.sid);
    const action = def?.actions.find((a) => a.id === actionId);
    const progress = this.secrets[cut.sid];
    if (!def || !action) return T.unknown;
    if (progress?.done) return T.chosen;
    const cost = action.cost ?? 0;
    if (cost > this.coins) return T.needCash(cost);
    (this.secrets[def.id] ??= { found: [] }).done = action.id;
    if (cost > 0) {
      const kind = (action.effect ?? '').split(':')[0];
      const loan = kind === 'lend' || kind === 'hui';
      this.spend(loan ? 'loanOut' : 'rentInvest', this.secretText(def.id, action.label), cost, { account: loan ? '138' : '228' });
    }
    const scene = action.scene ?? this.autoActionScene(def, action);
    const { place, night } = cut;
    this.cutscene = null;
    this.playCutscene(def.id, { ...scene, place: scene.place ?? place }, { action: action.id });
    const next = this.cutscene as Cutscene | null;
    if (next && night) next.night = true;
    return null;
  },

  playBankrupt(): void {
    const reason = (this.gameOver ?? '').toLowerCase();
    const cause = reason.includes('an toàn thực phẩm')
      ? B.food
      : reason.includes('tiền thuê') || reason.includes('mặt bằng')
        ? B.rent
        : reason.includes('thuế')
          ? B.tax
          : B.agent;
    this.cutFrom(
      'bankrupt',
      [],
      [
        [-1, B.denial, 0.6, 'sad'],
        [-1, cause, 3.2, 'sad'],
        [-1, B.lost, 6.2, 'kneel'],
        [-1, B.sorry, 10, 'kneel'],
        [-1, B.rise, 13.6, 'angry'],
      ],
      BANKRUPT_DUR,
      'night',
      true,
      { action: 'bankrupt' },
    );
  },
});
