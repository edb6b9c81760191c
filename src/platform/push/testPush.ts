// "Gửi thử": a notification to this device, shown locally inside the shell
// and sent by the push server in a browser.

import { deviceId } from '../device';
import { notifyIds, notifyNow } from '../localNotify';
import { replyObject } from '../online';
import { inNativeShell } from '../shell';
import { postPush } from './pushApi';
import { pushTexts as T } from './texts';

/** Sends the test notification; resolves the answer to show. */
export async function testPush(): Promise<string> {
  if (inNativeShell()) {
    await notifyNow(notifyIds.away, T.testNotification.title, T.testNotification.body);
    return T.testSentShell;
  }
  let reply: Record<string, unknown>;
  try {
    reply = await replyObject(await postPush('ping', { d: deviceId() }));
  } catch {
    return T.testOffline;
  }
  if (reply.error === 'too-soon') return T.testTooSoon;
  if (reply.error === 'not-subscribed') return T.testNotSubscribed;
  if (typeof reply.status === 'number' && reply.status < 300) return T.testSent;
  return T.testServerError(reply.status === undefined || reply.status === null ? '?' : String(reply.status));
}
