import { readText } from '../pageStorage';
import { makerFetch, replyObject } from '../online';
import { transferId } from './moveCode';
import { moveSumKey } from './storageKeys';
import { transferPath } from './transferApi';

export type MoveStatus = 'ok' | 'mismatch' | 'receiving' | 'none';

/** What the server knows of the package sent under the code. */
export async function moveStatus(code: string): Promise<MoveStatus> {
  try {
    const response = await makerFetch(transferPath(`/${await transferId(code)}/status`), { cache: 'no-store' });
    if (!response.ok) return 'none';
    const reply = await replyObject(response);
    if (typeof reply.ackSum === 'string' && reply.ackSum) return reply.ackSum === readText(moveSumKey) ? 'ok' : 'mismatch';
    return reply.used === true ? 'receiving' : 'none';
  } catch {
    return 'none';
  }
}
