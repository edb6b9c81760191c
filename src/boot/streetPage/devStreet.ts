// The development page of the street (`npm run dev`, then open
// /src/scene/devPage/street.html): a new world's street filling the window,
// run by the main loop on the renderer's ticker. `?seed=` and `?hour=` pick
// the world; `?debug` shows the developer's intent tags.

import { openStreet } from './streetHarness';

const query = new URLSearchParams(location.search);
const street = await openStreet({
  seed: Number(query.get('seed') ?? 20260925),
  hour: query.has('hour') ? Number(query.get('hour')) : undefined,
  width: innerWidth,
  height: innerHeight,
});
street.app.renderer.resize(innerWidth, innerHeight);
addEventListener('resize', () => {
  street.app.renderer.resize(innerWidth, innerHeight);
  street.scene.resize();
});
street.app.ticker.add((ticker) => street.loop.tickFrame(ticker.deltaMS));
street.app.start();
