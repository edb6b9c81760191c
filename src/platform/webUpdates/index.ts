// The web edition's update flow: the service worker, the version checks and
// the switch to a newer build. Started through `startWebUpdates` (updates/).

export { startBrowserFlow, type UpdateControls } from './browserFlow';
export { updateAndReload } from './updateAndReload';
