export type AgeGroup = 'kid' | 'adult' | 'elder';

/** A person of the neighbourhood: generated residents, circle people and the core cast. */
export interface Resident {
  /** 1..2500 generated, 2501 and up circle people, above 9000 the core cast. */
  id: number;
  name: string;
  /** How everybody addresses a core-cast character; replaces the generated form. */
  call?: string;
  female: boolean;
  age: AgeGroup;
  /** Key of the street house the resident lives in, or null. */
  home: string | null;
  hair: string;
  shirt: number;
  talkative: number;
  grumpy: number;
  generous: number;
  /** At most 10 ids, never the resident's own; not necessarily mutual. */
  friends: number[];
}
