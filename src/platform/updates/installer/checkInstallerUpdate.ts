// Inside a native shell, at most every 12 hours: is the installer on the
// maker's host newer than this shell? Then it is offered in a dialog.

import { makerFetch } from '../../online';
import { readStoredNumber, readText, writeText } from '../../pageStorage';
import { getVersion, inNativeShell } from '../../shell';
import { noticeQueue } from '../../../ui/overlays';
import { nativeCheckKey, nativeSkipKey } from '../storageKeys';
import { installerChannel } from './installerChannel';
import { newerVersion } from './newerVersion';
import { showInstallerUpdate, type InstallerRecord } from './showInstallerUpdate';

export const checkEveryMs = 12 * 3600_000;

export async function checkInstallerUpdate(): Promise<void> {
  if (!inNativeShell()) return;
  const { store, dir } = installerChannel();
  if (store !== 'direct' || !dir || Date.now() - readStoredNumber(nativeCheckKey) < checkEveryMs) return;
  try {
    const shellVersion = await getVersion();
    const response = await makerFetch(`/tai/${dir}/version`);
    const record = (await response.json()) as InstallerRecord;
    writeText(nativeCheckKey, String(Date.now()));
    const version = record?.version;
    if (typeof version !== 'string' || !version || !newerVersion(version, shellVersion)) return;
    if (readText(nativeSkipKey) === version) return;
    noticeQueue(() => showInstallerUpdate(shellVersion, record, dir));
  } catch {
    // No network or no record: the next start checks again.
  }
}
