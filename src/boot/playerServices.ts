// What the start-up calls of the player services, in its order: the push
// operations on the window, the bug report's hook, a device move named in
// the address, the notification watch, the move off the former host (or the
// device pill elsewhere), the local notifications and the web update flow.

import { deviceId, openBulletin } from '../platform/online';
import { isFormerHost, isMainHome, startHostMove } from '../platform/hostMove';
import { openDeviceMove, receiveByLink, showDevicePill } from '../platform/move';
import { startLocalNotifications } from '../platform/notify';
import { enablePush, pushState, showPushPanel, syncPush, watchPush } from '../platform/push';
import { setReportHook, showBugDialog, showStatusReport, statusReport, uploadBugReport, type ReportInfo } from '../platform/report';
import { BUILD_ID, startWebUpdates } from '../platform/updates';
import type { Sim } from '../world';

/** The notification watch starts this long after the page. */
const watchPushAfterMs = 3000;

export interface PlayerServicesHost {
  /** The running world, or null while none runs. */
  world(): Sim | null;
  /** Saves the running game at once (before an update, or as the former host closes). */
  saveNow(): unknown;
  /** The install gate is shown instead of the game. */
  gateShown: boolean;
  /** What the status dump needs of the renderer, or null while no scene exists. */
  reportInfo(): ReportInfo | null;
  /** The HUD's mark of an open report, which keeps a second one from opening. */
  reportOpen: { get(): boolean; set(open: boolean): void };
}

function openReportFor(host: PlayerServicesHost): void {
  const world = host.world();
  const info = host.reportInfo();
  if (!world || !info || host.reportOpen.get()) return;
  const dump = statusReport(world, info);
  const closed = () => host.reportOpen.set(false);
  host.reportOpen.set(true);
  showBugDialog(
    (note) => uploadBugReport(world, dump, note, BUILD_ID),
    () => showStatusReport(dump, closed),
    closed,
  );
}

/** Starts the services; resolves with the remover of the title screen's device pill (a no-op where there is none). */
export async function startPlayerServices(host: PlayerServicesHost): Promise<() => void> {
  Object.defineProperty(window, '__push', {
    value: { enablePush, pushState, showPushPanel, syncPush, deviceId, openBulletin },
    configurable: true,
  });
  setReportHook(() => openReportFor(host));
  if (isMainHome()) await receiveByLink();
  if (!host.gateShown) setTimeout(() => void watchPush(), watchPushAfterMs);
  let removePill: () => void = () => {};
  if (isFormerHost()) removePill = startHostMove(BUILD_ID, host.saveNow);
  else if (isMainHome() && !host.gateShown) removePill = showDevicePill(() => openDeviceMove(BUILD_ID));
  startLocalNotifications(host.world);
  startWebUpdates(host.saveNow);
  return removePill;
}
