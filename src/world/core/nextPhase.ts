/** The scene goes on to the phase, its clock back at 0. */
export function nextPhase<S extends { phase: string; t: number }>(scene: S, phase: S['phase']): void {
  scene.phase = phase;
  scene.t = 0;
}
