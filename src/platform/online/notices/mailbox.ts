// The notification mailbox: entries the service worker leaves in Cache
// Storage when a push arrives or a notification is tapped, for the page to
// pick up once.

const mailboxCache = 'mailbox-qnvl';

/** The entry's text, deleted once read; null when there is none or no Cache Storage. */
export async function takeMailboxEntry(path: string): Promise<string | null> {
  const storage = (globalThis as { caches?: CacheStorage }).caches;
  if (!storage) return null;
  const cache = await storage.open(mailboxCache);
  const entry = await cache.match(path);
  if (!entry) return null;
  const text = await entry.text();
  await cache.delete(path);
  return text;
}

/** Listens for the service worker's messages of one type. */
export function onWorkerMessage(type: string, listener: (data: Record<string, unknown>) => void): void {
  const worker = globalThis.navigator?.serviceWorker;
  worker?.addEventListener('message', (event: MessageEvent) => {
    const data = event.data as Record<string, unknown> | null;
    if (data && typeof data === 'object' && data.type === type) listener(data);
  });
}
