/** Whether a speaking mouth is open at time t: about three flaps a second, out of step between seeds. */
export function talkFlap(t: number, seed: number): boolean {
  return Math.sin(19 * t + 1.7 * seed) > -0.15;
}
