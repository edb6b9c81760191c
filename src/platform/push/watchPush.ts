import { notifyPermitted } from '../localNotify';
import { inNativeShell } from '../shell';
import { forgetAtServer, noteNativeAnswer, registeredHere } from './enablePush';
import { reportNotifState } from './pushState';
import { browserPermission, pushSupported } from './pushSupport';
import { syncPush } from './syncPush';

let watching = false;

/**
 * Checks the permission and the subscription: keeps a granted one
 * registered, drops the server's copy once the permission is gone. The
 * first call also runs it again whenever the page becomes visible.
 */
export async function watchPush(): Promise<void> {
  if (!watching) {
    watching = true;
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible') void watchPush();
    });
  }
  if (inNativeShell()) {
    const granted = await notifyPermitted();
    noteNativeAnswer(granted);
  } else if (pushSupported()) {
    if (browserPermission() === 'granted') await syncPush();
    else if (registeredHere()) await forgetAtServer();
  }
  reportNotifState();
}
