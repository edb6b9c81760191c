/** The developer's time factor, read by the main loop every frame (0 stops the world, 8 runs it eight times as fast). */
export const devClock = { timeScale: 1 };
