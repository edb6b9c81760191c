// The player services as the start-up starts them, in its order: before the
// title the push operations on the window, the bug report's hook and a
// device move named in the address; once the page runs, the web update flow
// and the local notifications. The push watch starts with the online
// services (`watchPushLater`) and the move pills with the title
// (`startMovePill`).

import { openBulletin } from '../platform/online';
import { deviceId } from '../platform/device';
import { isMainHome } from '../platform/hostMove';
import { receiveByLink } from '../platform/move';
import { startLocalNotifications } from '../platform/notify';
import { enablePush, pushState, showPushPanel, syncPush } from '../platform/push';
import { setReportHook, showBugDialog, showStatusReport, statusReport, uploadBugReport, type ReportInfo } from '../platform/report';
import { startWebUpdates } from '../platform/updates';
import { BUILD_ID } from '../platform/site';
import type { Sim } from '../world';
import { publish } from '../platform/publish';

export interface PlayerServicesHost {
  /** The running world, or null while none runs. */
  world(): Sim | null;
  /** What the status dump needs of the renderer, or null while no scene exists. */
  reportInfo(): ReportInfo | null;
  /** The HUD's mark of an open report, which keeps a second one from opening. */
  reportOpen: { get(): boolean; set(open: boolean): void };
}

export interface PageServicesHost {
  world(): Sim | null;
  /** Saves the running game at once and keeps the copies an update may need. */
  saveBeforeUpdate(): void;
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

/** Before the title: push on the window, the report hook, and on the main home a device move by link, received before the saves are read. */
export async function startPlayerServices(host: PlayerServicesHost): Promise<void> {
  publish({ __push: { enablePush, pushState, showPushPanel, syncPush, deviceId, openBulletin } });
  setReportHook(() => openReportFor(host));
  if (isMainHome()) await receiveByLink();
}

/** Once the page runs: the web update flow (which registers the service worker) and the local notifications. */
export function startPageServices(host: PageServicesHost): void {
  startWebUpdates(() => host.saveBeforeUpdate());
  startLocalNotifications(host.world);
}
