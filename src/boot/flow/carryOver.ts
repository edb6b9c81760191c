// What a new game takes over from the page's storage: the relationship ties
// of the last game, the closure of an earlier business (its papers and a tax
// relief) and a start bonus. Each key is read once and removed.

import { parseOrNull, readKey, removeKey, type StorageSource } from '../../platform/store';
import type { Paper, Sim, Ties } from '../../world';
import { CLOSURE_CHAIN_KEPT, CLOSURE_TAX_RELIEF, INVESTOR_ACCOUNT, INVESTOR_SOURCE, flowKeys, flowTexts } from './flowTexts';

type NewWorld = Pick<Sim, 'applyTies' | 'addPaper' | 'receive' | 'relieveFirstTaxes'>;

/** Reads and removes a key; a storage that throws reads as empty. */
function takeKey(storage: StorageSource, key: string): string | null {
  const text = readKey(storage, key);
  removeKey(storage, key);
  return text;
}

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value);

/** The ties given, else those stored by the last game, applied to the new world. */
export function carryTies(sim: NewWorld, storage: StorageSource, given: Ties | null): void {
  const stored = takeKey(storage, flowKeys.ties);
  const ties = given ?? (parseOrNull(stored) as Ties | null);
  if (isRecord(ties)) sim.applyTies(ties);
}

/** An earlier closure's papers come along as used, with a new closure paper and half the first tax. */
export function carryClosure(sim: NewWorld, storage: StorageSource, now: number): void {
  const record = parseOrNull(takeKey(storage, flowKeys.closure));
  if (!isRecord(record)) return;
  const earlier = Array.isArray(record.prev) ? record.prev : [];
  for (const paper of earlier) {
    if (isRecord(paper) && typeof paper.id === 'string' && paper.id && paper.kind === 'close') {
      sim.addPaper({ ...(paper as unknown as Paper), day: 1, used: true });
    }
  }
  const days = typeof record.day === 'number' && record.day > 0 ? record.day : 1;
  const paper: Paper = {
    id: `close.bankrupt.${now}`,
    kind: 'close',
    org: flowTexts.closureOrg,
    title: flowTexts.closureTitle,
    day: 1,
    note: flowTexts.closureNote(days),
  };
  if (typeof record.date === 'string') paper.date = record.date;
  if (Array.isArray(record.chain)) paper.chain = record.chain.slice(0, CLOSURE_CHAIN_KEPT).map(String);
  sim.addPaper(paper);
  sim.relieveFirstTaxes(CLOSURE_TAX_RELIEF);
}

/** A positive stored start bonus is paid in by the investor. */
export function carryStartBonus(sim: NewWorld, storage: StorageSource): void {
  const text = readKey(storage, flowKeys.startBonus);
  const amount = Number(text);
  if (text === null || !(amount > 0)) return;
  removeKey(storage, flowKeys.startBonus);
  sim.receive(INVESTOR_SOURCE, flowTexts.startBonus, amount, { account: INVESTOR_ACCOUNT });
}
