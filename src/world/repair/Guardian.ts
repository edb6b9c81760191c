// Runs named repair checks at fixed periods and counts what each fixed. A
// check that throws is skipped for that period; the world goes on.

import { worldTexts } from '../core/texts';

export interface RepairCheck {
  /** Vietnamese label, shown in the summary and reported to analytics. */
  name: string;
  /** Period in seconds of simulation. */
  every: number;
  /** Fixes what it finds; returns how many things it fixed. */
  run: () => number;
  /** Seconds since the last run. */
  t: number;
  fixed: number;
}

/** Told of every fix with the check's name and its total so far; the boot sends it to analytics. */
export type FixHook = (name: string, fixed: number) => void;

export class Guardian {
  checks: RepairCheck[] = [];

  /** Staggers checks of one period so that they do not all run in the same step. */
  add(check: Pick<RepairCheck, 'name' | 'every' | 'run'>): void {
    const t = (this.checks.length * 0.37) % check.every;
    this.checks.push({ ...check, t, fixed: 0 });
  }

  /** Runs the checks that are due; `onFix` is the world's hook. */
  update(dt: number, onFix: FixHook | null = null): void {
    // By index: run every step, and a for-of loop makes an iterator while the code is cold.
    for (let i = 0; i < this.checks.length; i++) {
      const check = this.checks[i];
      check.t += dt;
      if (check.t < check.every) continue;
      check.t = 0;
      try {
        const fixed = check.run();
        if (fixed > 0) {
          check.fixed += fixed;
          onFix?.(check.name, check.fixed);
        }
      } catch (error) {
        console.warn('guardian:', check.name, error);
      }
    }
  }

  summary(): string {
    const done = this.checks.filter((c) => c.fixed > 0).map((c) => `${c.name} ${c.fixed}`);
    return done.length > 0 ? worldTexts.repairSummaryHead + done.join(' · ') : worldTexts.repairSummaryNone;
  }
}
