// What the title screen shows of updates.

export type UpdateStatus = 'checking' | 'available' | 'updating' | 'latest' | 'offline';
type StatusListener = (status: UpdateStatus) => void;

let status: UpdateStatus = 'checking';
const listeners: StatusListener[] = [];

export const updateStatus = (): UpdateStatus => status;

/** Sets the status and tells every listener, in order, also when it did not change. */
export function setUpdateStatus(next: UpdateStatus): void {
  status = next;
  for (const listener of listeners.slice()) listener(next);
}

/** Adds a listener and calls it at once with the current status; returns its remover. */
export function onUpdateStatus(listener: StatusListener): () => void {
  listeners.push(listener);
  listener(status);
  return () => {
    const at = listeners.indexOf(listener);
    if (at >= 0) listeners.splice(at, 1);
  };
}
