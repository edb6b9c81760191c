// The player's papers: receipts, contracts, fines, notices and certificates
// the business collects, kept in the order they came.

import { simFields, simMethods } from '../../extendSim';
import './allPapers';

export interface Paper {
  id: string;
  kind: PaperKind;
  org: string;
  title: string;
  day: number;
  date?: string;
  amount?: number;
  note?: string;
  /** Consumed: a closure paper that already gave a tax relief. */
  used?: boolean;
  /** The causes of a closure, first to last. */
  chain?: string[];
}

export type PaperKind = 'cert' | 'attp' | 'contract' | 'reloc' | 'close' | 'lease' | 'tax' | 'tow' | 'fine' | 'capital';

declare module '../../Sim' {
  interface Sim {
    papers: Paper[];
    /** Files a paper once; the folder drops its oldest passing papers beyond its size. */
    addPaper(paper: Paper): void;
    /** The food-safety certificate is held. */
    hasAttp(): boolean;
    /** The food-safety course was finished: no inspection is pending any more. */
    attpLearned(): void;
  }
}

const FOLDER_SIZE = 300;
export const ATTP_ID = 'attp';
/** Papers of these kinds are kept for good, whatever the folder's size. */
const permanentKinds: ReadonlySet<string> = new Set(['cert', 'attp', 'contract', 'reloc', 'close']);

simFields(() => ({ papers: [] }));

simMethods({
  addPaper(paper: Paper): void {
    if (this.demo || this.papers.some((p) => p.id === paper.id)) return;
    this.papers.push(paper);
    if (paper.id === ATTP_ID) this.attpDone = true;
    while (this.papers.length > FOLDER_SIZE) {
      const oldest = this.papers.findIndex((p) => !permanentKinds.has(p.kind));
      if (oldest < 0) break;
      this.papers.splice(oldest, 1);
    }
  },

  hasAttp(): boolean {
    return this.attpDone || this.papers.some((p) => p.id === ATTP_ID);
  },

  attpLearned(): void {
    this.inspect = null;
  },
});
