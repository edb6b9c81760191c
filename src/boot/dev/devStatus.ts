import { roundHalfUp } from '../../shared';
import { devTexts } from './devTexts';
import { ticketCounts } from './devSituations';
import type { DevWorld } from './devWorld';

/** "H:MM" of a game hour. */
export function clockText(hour: number): string {
  const minutes = Math.floor(hour * 60 + 1e-6);
  return `${Math.floor(minutes / 60)}:${String(minutes % 60).padStart(2, '0')}`;
}

/** The panel's status line for a world. */
export function devStatus(sim: DevWorld, timeScale: number): string {
  const { stock, carried } = ticketCounts(sim);
  return devTexts.status({
    day: sim.day,
    clock: clockText(sim.hour),
    phase: sim.phase,
    intro: sim.intro !== null,
    timeScale,
    people: sim.people.length,
    vehicles: sim.vehicles.length,
    cash: roundHalfUp(sim.coins),
    debt: Math.ceil(sim.agentDebt),
    stock,
    carried,
    rain: sim.weather.rain,
    left: roundHalfUp(sim.viewLeft),
    right: roundHalfUp(sim.viewRight),
  });
}
