// The uploaded report and the hash that keeps the same data from being sent
// twice.

import type { Sim } from '../../world';
import { sha256Hex } from '../bytes';
import type { MapDump } from './mapDump';

export interface BugReport {
  v: 1;
  at: number;
  build: string;
  device: string;
  uid: number | null;
  name: string;
  report: string;
  ua: string;
  save: string | null;
  world: string | null;
  map: MapDump;
  note: string;
}

/** What the hash covers, in its order. */
export interface ReportData {
  save: string | null;
  world: string | null;
  map: MapDump;
  note: string;
}

export const noteLimit = 500;

/** The player's note as it is sent: trimmed, at most 500 characters. */
export const cleanNote = (note: string): string => note.trim().slice(0, noteLimit);

export const reportHash = (data: ReportData): Promise<string> =>
  sha256Hex(JSON.stringify({ save: data.save, world: data.world, map: data.map, note: data.note }));

export interface ReportIdentity {
  build: string;
  device: string;
  uid: number | null;
  ua: string;
}

export function bugReport(world: Sim, report: string, data: ReportData, who: ReportIdentity, at = Date.now()): BugReport {
  return {
    v: 1,
    at,
    build: who.build,
    device: who.device,
    uid: who.uid,
    name: world.playerName,
    report,
    ua: who.ua,
    save: data.save,
    world: data.world,
    map: data.map,
    note: data.note,
  };
}
