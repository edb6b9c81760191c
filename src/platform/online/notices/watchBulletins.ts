// Bulletins reach the player from four places: the page address (a tapped
// notification opened the game), a message of the service worker, its
// mailbox, and the configuration. All wait in the notice queue.

import { noticeQueue } from '../../../ui/overlays';
import { cachedRemoteConfig } from '../remoteConfig/cachedRemoteConfig';
import { onRemoteConfig } from '../remoteConfig/fetchRemoteConfig';
import type { RemoteConfig } from '../remoteConfig/RemoteConfig';
import { onWorkerMessage, takeMailboxEntry } from './mailbox';
import { openBulletin } from './openBulletin';

export const mailboxKeepMs = 7 * 24 * 3600_000;

const queueOpen = (id: string | number, force: boolean): void => noticeQueue(() => void openBulletin(id, force));

function takeAddressBulletin(): void {
  const url = new URL(location.href);
  const id = Number(url.searchParams.get('tin'));
  if (!Number.isFinite(id) || id === 0) return;
  url.searchParams.delete('tin');
  history.replaceState(history.state, '', `${url.pathname}${url.search}${url.hash}`);
  queueOpen(id, true);
}

async function takeMailboxBulletin(): Promise<void> {
  const text = await takeMailboxEntry('/__mailbox');
  if (text === null) return;
  const entry = JSON.parse(text) as { bulletin?: unknown; at?: unknown };
  const fresh = typeof entry.at === 'number' && Date.now() - entry.at < mailboxKeepMs;
  if (entry.bulletin && fresh) queueOpen(entry.bulletin as number, true);
}

function configBulletin(config: RemoteConfig): void {
  const id = config.bulletin?.id;
  if (id) queueOpen(id, false);
}

/** Called once by the start-up. */
export function watchBulletins(): void {
  takeAddressBulletin();
  onWorkerMessage('qnvl-open', (data) => {
    if (data.bulletin) queueOpen(data.bulletin as number, true);
  });
  takeMailboxBulletin().catch(() => {});
  configBulletin(cachedRemoteConfig());
  onRemoteConfig(configBulletin);
}
