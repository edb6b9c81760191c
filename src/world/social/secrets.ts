// The records of the neighbourhood secrets and the world fields of their
// progress; the secrets themselves live in ./secretLife.

import { simFields } from '../extendSim';

/** How the hero witnesses a scene: passing by, hiding, or jumping in at `out` seconds. */
export interface Witness {
  mode: 'pass' | 'hide' | 'jump';
  enter: number;
  out?: number;
}

/** A line of a scene: [speaker index into the actors, −1 for the hero; text; start second; pose]. */
export type SceneLine = [speaker: number, text: string, at: number, pose: string];

/** A scene of a secret: told in a cut-scene, witnessed on the street, or played by an action. */
export interface SecretScene {
  /** Role names; "kin:" + a role for a relative of that role's resident. */
  actors: string[];
  dur: number;
  place?: string;
  /** The hours a witnessed scene may happen in, [from, to). */
  hours?: [number, number];
  witness?: Witness;
  lines: SceneLine[];
}

export interface SecretClue {
  id: string;
  note: string;
  /** A role name, or "kin:" + a role; absent for a clue that is witnessed. */
  teller?: string;
  /** Contacts with the teller, and the teller's tier, it takes. */
  talks?: number;
  tier?: number;
  /** Clues found before this one comes. */
  after?: number;
  place: string;
  text: string;
  play?: SecretScene;
  see?: SecretScene;
}

export interface SecretAction {
  id: string;
  label: string;
  detail: string;
  /** Paid when chosen (k). */
  cost?: number;
  result: string;
  state: string;
  /** "invest:N", "lend:N:D", "hui:N:D", "gift:N", "bond", "child", "match", "trust:<role>" or "crowdbuy". */
  effect?: string;
  scene?: SecretScene;
}

/** What a generated secret of a deeper layer needs to open. */
export interface SecretNeed {
  revealed: number;
  day?: number;
  worth?: number;
  friends?: number;
}

export interface SecretDef {
  id: string;
  hint: string;
  title: string;
  clues: SecretClue[];
  reveal: string;
  actions: SecretAction[];
  layer?: number;
  /** The secret whose cast holds this one's bridge. */
  requires?: string;
  need?: SecretNeed;
  /** Role → resident id, with the role "bridge". */
  cast?: Record<string, number>;
}

/** How far the player got with a secret: the clues found in order, the day of the reveal, the action chosen. */
export interface SecretProgress {
  found: string[];
  revealed?: number;
  done?: string;
}

declare module '../Sim' {
  interface Sim {
    secrets: Record<string, SecretProgress>;
    secretT: number;
    /** When each teller was last called, by resident id. */
    secretPullAt: Record<number, number>;
    /** The authored secrets' cast: secret id → role → resident id. */
    secretCastCache: Record<string, Record<string, number>> | null;
    allSecretsCache: SecretDef[] | null;
    /** Steps the neighbourhood secrets every 4 s of the open day. */
    updateSecrets(dt: number): void;
  }
}

simFields(() => ({ secrets: {}, secretT: 4, secretPullAt: {}, secretCastCache: null, allSecretsCache: null }));
