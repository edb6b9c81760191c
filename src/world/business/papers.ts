// The player's papers: receipts, permits and notices the business collects.

import { simFields } from '../extendSim';

export interface Paper {
  id: string;
  kind: string;
  org: string;
  title: string;
  day: number;
  date?: string;
  amount?: number;
  note?: string;
  used?: boolean;
  chain?: string;
}

declare module '../Sim' {
  interface Sim {
    papers: Paper[];
  }
}

simFields(() => ({ papers: [] }));
