// Messages between the browser SQLite store and its worker.

export interface WorkerRequest {
  /** Increasing from 1 per store instance. */
  id: number;
  op: string;
  args: unknown[];
}

export type WorkerReply =
  | { id: number; ok: true; result: unknown }
  | { id: number; ok: false; error: string };
