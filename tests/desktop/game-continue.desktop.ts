// A game in the real shell survives a kill: the shipped page starts a new
// game, plays a few seconds and makes a save pass; the shell is then killed
// with SIGKILL (as a crash or a power cut would end it), and on the next
// start "Continue" brings back the same player, day and cash.

import assert from 'node:assert/strict';
import { playSession } from './playProbe';
import { killed } from './shellProcess';

export default async function gameContinue(executable: string): Promise<void> {
  assert.ok(process.env.DISPLAY, 'run under a display: xvfb-run -a node tests/desktop/run.mjs');
  await playSession(executable, 'continue', 'Bé Na', async (game) => {
    await game.phase('play');
    const first = game.start();
    const saved = await game.saved();
    await killed(first);

    await game.phase('continue');
    game.start();
    await game.continues(saved);
  });
}
