import { installPageGuards, startEarly } from './early';

// The page's entry point: the page-wide guards first, then the renderer and
// the fonts while the rest of the game's script arrives, then the boot sequence.
installPageGuards();
const early = startEarly();
import('./sequence')
  .then(({ boot }) => boot(early))
  // Without a renderer the page keeps its plain background; the reason goes to the console.
  .catch((error: unknown) => console.error(error));
