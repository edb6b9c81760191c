// The player's standing with the neighbourhood. The relationship book gets
// its body with the social life; until then nobody gains or loses standing.

import { simFields, simMethods } from '../extendSim';
import type { Person } from '../records';

export type ContactKind = 'buy' | 'talk' | 'help' | 'favor' | 'intro' | 'secret' | 'hurt';

export interface Relation {
  /** Score. */
  t: number;
  /** Contacts by kind; `hurt` counts the hurts. */
  k: Partial<Record<ContactKind, number>>;
  /** The day the record was made, and of the last gain. */
  first: number;
  last: number;
  /** Who introduced this person. */
  by?: number;
  /** Things known about the person, at most 8. */
  notes?: string[];
}

export interface SocialState {
  rel: Record<number, Relation>;
  intros: Array<[number, number, number]>;
  known: Record<string, string>;
  open?: Record<number, number>;
  seen?: Record<number, number>;
  /** Hidden ties of the circles that came to light, by index. */
  ties?: number[];
}

export interface RelationshipBook {
  get(id: number): Relation | undefined;
  tier(id: number): number;
  /** The new tier when it rose, else −1. */
  gain(id: number, kind: string, amount: number, day: number): number;
  hurt(id: number, amount: number, day: number): void;
  discover(a: number, b: number, label: string): boolean;
  acquaintances(): number[];
  trimmed(): SocialState;
}

export function newSocialState(): SocialState {
  return { rel: {}, intros: [], known: {} };
}

declare module '../Sim' {
  interface Sim {
    social: SocialState;
    socCache: RelationshipBook | null;
    /** The relationship book over `social`. */
    readonly soc: RelationshipBook;
    /** Relationships not renewed for more than 3 days lose points. */
    coolRelations(): void;
    /** A relationship gain for the person's resident ("buy", "talk" ...). */
    relate(person: Person, kind: string, amount: number): void;
    /** Records the first meeting with a member of the core cast. */
    meetSpecial(personId: number, kind: string, amount: number): void;
    /** Adds a positive amount to today's social-money tally. */
    socialGain(kind: string, amount: number): void;
    /** Money earned through social ties (reports only). */
    socialSale(person: Person, amount: number): void;
  }
}

/** Reads nothing and changes nothing until the book is built. */
const idleBook: RelationshipBook = {
  get: () => undefined,
  tier: () => 0,
  gain: () => -1,
  hurt: () => {},
  discover: () => false,
  acquaintances: () => [],
  trimmed: () => newSocialState(),
};

simFields(() => ({ social: newSocialState(), socCache: null }));

simMethods({
  get soc(): RelationshipBook {
    return idleBook;
  },
  coolRelations(): void {},
  relate(): void {},
  meetSpecial(): void {},
  socialGain(): void {},
  socialSale(): void {},
});
