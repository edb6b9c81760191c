import { beforeLeave } from './beforeLeave';

/** Shows the about page, which is one of the game's own files, in the game's page. */
export function showAbout(): void {
  beforeLeave();
  location.assign('/about.html');
}
