import { installDebugPanel } from './dev';
import { installErrorHooks, reportError } from './errors';
import { keepInstallPrompt, referralCode, shouldShowGate, showInstallGate, showReferralToast } from './gate';
import { acquirePlayLock, onLockLost, showElsewhere } from './lock';
import { initRenderer, installCanvasGuard, provideRoundRect, watchContextLoss } from './render';

// The page's entry point. Until the boot sequence lands this shows the bare
// stage (the renderer's canvas filling #app over the page's own background)
// with the page-wide services around it: the canvas guard, the error
// overlay, the install gate, the single-window lock, the recovery from a
// lost WebGL context and the developer panel.

installCanvasGuard();
provideRoundRect();
keepInstallPrompt();

async function showStage(): Promise<void> {
  const mount = document.getElementById('app');
  if (!mount) throw new Error('page shell has no #app element');
  const gateMode = shouldShowGate();
  const app = await initRenderer();
  mount.append(app.canvas);
  installErrorHooks(reportError);
  watchContextLoss(app.canvas, {
    save: () => {},
    pageOpen: () => false,
    reloadOnPageClose: () => {},
    reload: () => location.reload(),
  });
  if (gateMode) {
    showInstallGate();
    return;
  }
  onLockLost(() => {
    app.ticker.stop();
    showElsewhere(true);
  });
  if (!(await acquirePlayLock())) showElsewhere(false);
  const code = referralCode();
  if (code) showReferralToast(code);
  installDebugPanel(() => ({ sim: null, scene: null }));
}

// Without a renderer the page keeps its plain background; the reason goes to the console.
showStage().catch((error: unknown) => console.error(error));
