// The web edition's update flow: the service worker, the version checks and
// the switch to a newer build. Started by `startWebUpdates` (updates/), which
// hands it the controls of the update offer.

export { startBrowserFlow, type UpdateControls } from './browserFlow';
export { updateAndReload } from './updateAndReload';
