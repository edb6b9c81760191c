// The achievements tab's reading of the world: for each achievement whether
// it is got, its perk's value, its progress and the wait before its favour.

import { type Achievement, achievements, type Sim } from '../../world';

export interface AchievementView {
  def: Achievement;
  got: boolean;
  /** What a good perk got gives now, empty when that is only its text. */
  perkValue: string;
  /** Of one not got: how far along it is, when it counts. */
  progress: readonly [number, number] | null;
  /** Days before its favour may be asked again; Infinity while it is in use. */
  wait: number;
}

function progressOf(sim: Sim, a: Achievement): [number, number] | null {
  try {
    return a.progress?.(sim) ?? null;
  } catch {
    return null;
  }
}

/** Every achievement, in the table's order. */
export function achievementsView(sim: Sim): AchievementView[] {
  return achievements.map((def) => {
    const got = sim.perk(def.id);
    return {
      def,
      got,
      perkValue: got && def.perk && !def.bad ? sim.perkValue(def.id) : '',
      progress: got ? null : progressOf(sim, def),
      wait: got && def.action ? sim.perkWait(def.id) : 0,
    };
  });
}
