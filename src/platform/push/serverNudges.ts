// The come-back nudges of a browser, handed to the maker's server when the
// page is hidden (it sends them as pushes later) and withdrawn on return.

import { deviceId } from '../device';
import { dropKey, readStoredNumber, readText, writeText } from '../pageStorage';
import type { NotifyText } from '../notify';
import { postPush } from './pushApi';
import { browserPermission, pushSupported } from './pushSupport';
import { nudgeAtKey, pushSyncKey } from './storageKeys';

const hourMs = 3_600_000;
const uploadGapMs = 30 * 60_000;
/** When the server sends each nudge, in hours after the upload; the last bounds the withdrawal. */
const nudgeHours = [20, 48, 96] as const;
const withdrawWithinMs = nudgeHours[2] * hourMs;

export async function uploadNudges(nudges: readonly NotifyText[]): Promise<void> {
  if (!pushSupported() || browserPermission() !== 'granted' || readText(pushSyncKey) === null) return;
  const now = Date.now();
  if (now - readStoredNumber(nudgeAtKey) < uploadGapMs) return;
  const items = nudges.slice(0, 3).map((nudge, i) => ({ at: now + nudgeHours[i] * hourMs, title: nudge.title, body: nudge.body }));
  try {
    await postPush('nudges', { d: deviceId(), items }, true);
    writeText(nudgeAtKey, String(now));
  } catch {
    // The nudges simply do not come.
  }
}

export async function clearNudges(): Promise<void> {
  const at = readStoredNumber(nudgeAtKey);
  if (!at || Date.now() - at > withdrawWithinMs) return;
  try {
    await postPush('nudges', { d: deviceId(), items: [] }, true);
    dropKey(nudgeAtKey);
  } catch {
    // Left for the next return.
  }
}
