import { activeSuspend, cachedRemoteConfig, devState, onDevState, onRemoteConfig, showSuspend, type RemoteConfig } from '../../platform/online';
import type { PagePause } from './PagePause';

/**
 * The maintenance pause follows the configuration's notice, else this
 * device's: at start from the cached configuration, then on every fresh one
 * and every change of the device's state.
 */
export function watchMaintenance(pause: PagePause): void {
  const apply = (config: RemoteConfig) => {
    const notice = activeSuspend(config) ?? devState().suspend;
    showSuspend(notice);
    pause.applySuspend(notice);
  };
  apply(cachedRemoteConfig());
  onRemoteConfig(apply);
  onDevState(() => apply(cachedRemoteConfig()));
}
