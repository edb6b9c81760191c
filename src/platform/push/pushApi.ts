// The maker's push endpoints.

import { deviceId } from '../device';
import { makerFetch, replyObject } from '../online';

/** POSTs a JSON body to /api/push/<path>. */
export function postPush(path: string, body: Record<string, unknown>, keepalive = false): Promise<Response> {
  return makerFetch(`/api/push/${path}`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify(body),
    keepalive,
  });
}

export interface ServerPushStatus {
  subscribed: boolean;
  updatedAt: number | null;
}

/** Whether the server holds a subscription of this device; null when it cannot be asked. */
export async function serverPushStatus(): Promise<ServerPushStatus | null> {
  try {
    const response = await makerFetch(`/api/push/status?d=${encodeURIComponent(deviceId())}`, { cache: 'no-store' });
    if (!response.ok) return null;
    const reply = await replyObject(response);
    return { subscribed: reply.subscribed === true, updatedAt: typeof reply.updatedAt === 'number' ? reply.updatedAt : null };
  } catch {
    return null;
  }
}

/** Drops this device at the server; failures are left for the next return to the page. */
export async function unregisterAtServer(): Promise<void> {
  await postPush('unsub', { d: deviceId() });
}
