// `npm run bench:sim [name…]`: runs the listed scenarios (all by default)
// and prints their figures.

import { scenarios } from './scenarios/index';
import { measure, report } from './simBench';

export function main(argv: readonly string[]): void {
  const chosen = argv.length > 0 ? scenarios.filter((s) => argv.includes(s.name)) : scenarios;
  if (chosen.length === 0) {
    console.log(`no such scenario; known: ${scenarios.map((s) => s.name).join(', ')}`);
    return;
  }
  for (const scenario of chosen) console.log(report(measure(scenario)));
}
