// The dedicated worker that owns the browser's save database. It answers one
// request at a time, in arrival order.

import { SqliteOps } from './SqliteOps';
import { openWasmDatabase } from './wasmDatabase';
import type { WorkerRequest } from './workerProtocol';

const ops = new SqliteOps(openWasmDatabase);
interface WorkerScope {
  onmessage: ((event: MessageEvent<WorkerRequest>) => void) | null;
  postMessage(message: unknown): void;
}

const scope = globalThis as unknown as WorkerScope;
let queue: Promise<void> = Promise.resolve();

scope.onmessage = (event: MessageEvent<WorkerRequest>) => {
  const request = event.data;
  queue = queue.then(async () => {
    scope.postMessage(await ops.handle(request));
  });
};
