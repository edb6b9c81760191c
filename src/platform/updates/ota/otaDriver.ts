// Inside the desktop shell the page keeps its own bundle current: it confirms
// the running bundle once it has run a while, offers a bundle already waiting,
// and installs each newer published bundle through the shell, then offers it.

import { apiBase, buildStamp, cachedRemoteConfig, fetchRemoteConfig, makerOrigin, onRemoteConfig, type RemoteConfig } from '../../online';
import { inNativeShell, invoke } from '../../shell';
import { BUILD_ID } from '../../site';
import { offerUpdate } from '../offerUpdate';
import { updateTexts as T } from '../texts';
import { showStoreNotice } from './showStoreNotice';

/** A bundle that keeps the page running this long is confirmed. */
export const confirmAfterMs = 8000;
export const firstFetchAfterMs = 3000;

interface OtaStatus {
  core: number;
  current: string | null;
  pending: string | null;
  trial: string | null;
}

let busy = false;
let handledBuild = '';
let offered = false;

/** Offers to switch to the waiting bundle, once per page run. */
export function offerOtaApply(): void {
  if (offered) return;
  offered = true;
  offerUpdate(async () => (await invoke('ota_apply').catch(() => false)) === true);
}

/** The archive's address: absolute as given, else on the maker's origin, never the page's own. */
function archiveUrl(url: string): string {
  return url.startsWith('http') ? url : `${apiBase() || makerOrigin() || ''}${url}`;
}

async function install(record: NonNullable<RemoteConfig['ota']>): Promise<void> {
  const status = (await invoke('ota_status').catch(() => null)) as OtaStatus | null;
  if (!status) return;
  if (status.pending === record.build) return offerOtaApply();
  if (record.core > status.core) {
    showStoreNotice(T.newerShellInStore);
    handledBuild = record.build;
    return;
  }
  try {
    await invoke('ota_install', {
      build: record.build,
      url: archiveUrl(record.zip.url),
      sha256: record.zip.sha256,
      sig: record.zip.sig,
      minCore: record.core,
    });
    handledBuild = record.build;
    offerOtaApply();
  } catch (error) {
    console.warn('[ota]', error);
  }
}

/** Installs the configuration's bundle when it is newer and not yet handled in this run. */
export async function checkOta(config: RemoteConfig): Promise<void> {
  const record = config.ota;
  if (busy || !record?.zip || !record.build || record.build === handledBuild) return;
  const published = buildStamp(record.build);
  const running = buildStamp(BUILD_ID);
  if (published && running && published <= running) return;
  busy = true;
  try {
    await install(record);
  } finally {
    busy = false;
  }
}

/** Called once by the start-up; does nothing outside the shell. */
export function startOta(): void {
  if (!inNativeShell()) return;
  setTimeout(() => void invoke('ota_confirm').catch(() => {}), confirmAfterMs);
  invoke('ota_status')
    .then((status) => {
      if ((status as OtaStatus | null)?.pending) offerOtaApply();
    })
    .catch(() => {});
  onRemoteConfig((config) => void checkOta(config));
  void checkOta(cachedRemoteConfig());
  setTimeout(() => void fetchRemoteConfig(), firstFetchAfterMs);
}
