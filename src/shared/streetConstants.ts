import type { Look } from './Look';

/** Drawing scale of people's figures, shared by world geometry and the views. */
export const figureScale = 0.72;

export type SpecialBlockKind = 'bank' | 'construction' | 'mall' | 'mallR' | 'police';

/** Landmark blocks by block number; they hold no house lots and no stall slots. */
export const specialBlocks: ReadonlyMap<number, SpecialBlockKind> = new Map<number, SpecialBlockKind>([
  [3, 'bank'],
  [6, 'construction'],
  [9, 'mall'],
  [10, 'mallR'],
  [12, 'police'],
]);

/** Agent debt (k) at or above which the countdown to bankruptcy runs. */
export const agentDebtLimit = 2000;

/** Tickets are given on credit only while the agent debt stays under this (k). */
export const agentCreditCap = 3000;

export const policeLook: Readonly<Look> = Object.freeze({
  shirt: 0x7d9b52,
  pants: 0x55643a,
  head: 'kepi',
  accent: 0xc8272d,
  top: 'police',
});

export const trafficPoliceLook: Readonly<Look> = Object.freeze({
  shirt: 0xe3c35a,
  pants: 0xd6b44a,
  head: 'kepiCsgt',
  accent: 0xfdfdfb,
  top: 'csgt',
});
