// The apply action behind the banner's button, and the offer of an update
// that something outside this module applies (the desktop bundle driver).

import { inNativeShell } from '../shell';
import { startBrowserFlow } from '../webUpdates';
import { updateTexts as T } from './texts';
import { placeBanner, setUpdateText } from './updateBanner';
import { setUpdateStatus } from './updateStatus';

export type SaveHook = () => unknown;

let applyAction: () => Promise<void> = async () => {};
let saveHook: SaveHook = () => {};
let updating = false;

async function runSaveHook(): Promise<void> {
  try {
    await saveHook();
  } catch {
    // A save that fails never stops an update.
  }
}

/** Marks an update as started, says so and saves; false, saving nothing, when one runs already. */
async function beginUpdate(): Promise<boolean> {
  if (updating) return false;
  updating = true;
  setUpdateStatus('updating');
  setUpdateText(T.saving);
  await runSaveHook();
  return true;
}

/** Runs the current apply action. */
export const applyUpdate = (): Promise<void> => applyAction();

/** Shows the banner, whose button runs the current apply action. */
export const showUpdateBanner = (): void => placeBanner(() => void applyUpdate());

/**
 * Offers an update that `apply` carries out: saves first, reloads on true,
 * and on false asks for a restart of the app.
 */
export function offerUpdate(apply: () => Promise<boolean>): void {
  applyAction = async () => {
    if (!(await beginUpdate())) return;
    const applied = await apply().catch(() => false);
    if (applied) {
      location.reload();
      return;
    }
    updating = false;
    setUpdateStatus('available');
    setUpdateText(T.restartToUpdate);
  };
  setUpdateStatus('available');
  showUpdateBanner();
}

/**
 * Starts the update flow with the hook that saves before an update. Inside
 * the shell bundles are the bundle driver's: the page build is the latest.
 * A browser without service workers runs no checks.
 */
export function startWebUpdates(hook: SaveHook): void {
  saveHook = hook;
  if (inNativeShell()) {
    setUpdateStatus('latest');
    return;
  }
  if (!globalThis.navigator?.serviceWorker) return;
  startBrowserFlow({
    setApplyAction: (action) => (applyAction = action),
    applyUpdate,
    showBanner: showUpdateBanner,
    showMandatory: () => setUpdateText(T.mandatory),
    setStatus: setUpdateStatus,
    runSaveHook,
    beginUpdate,
    updating: () => updating,
  });
}
