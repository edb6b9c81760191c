/** Runs an audio-context call whose refusal (thrown or rejected) changes nothing for the game. */
export function quietly(call: () => Promise<unknown>, onRefused: () => void = () => {}): void {
  try {
    call().catch(onRefused);
  } catch {
    onRefused();
  }
}
