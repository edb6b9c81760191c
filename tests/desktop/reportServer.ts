// A loopback HTTP server that collects what a test page posts to
// /report/<name>: the page inside the shell reports the shell's answers here.

import { createServer } from 'node:http';

const reportLimitMs = 300_000;

export interface ReportServer {
  port: number;
  /** The first report of that name (sent so far or to come) that `accept` takes, the newest first. */
  wait(name: string, accept?: (value: unknown) => boolean): Promise<unknown>;
  close(): Promise<void>;
}

export async function reportServer(): Promise<ReportServer> {
  const reports = new Map<string, unknown[]>();
  const waiters: Array<{ name: string; accept: (value: unknown) => boolean; resolve: (value: unknown) => void }> = [];
  const server = createServer((req, res) => {
    let body = '';
    req.on('data', (chunk) => (body += chunk));
    req.on('end', () => {
      const name = (req.url ?? '').replace(/^\/report\//, '');
      const value: unknown = JSON.parse(body || 'null');
      reports.set(name, [...(reports.get(name) ?? []), value]);
      for (const waiter of waiters.splice(0)) {
        if (waiter.name === name && waiter.accept(value)) waiter.resolve(value);
        else waiters.push(waiter);
      }
      res.writeHead(204).end();
    });
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const port = (server.address() as { port: number }).port;
  const wait = (name: string, accept: (value: unknown) => boolean = () => true) =>
    new Promise<unknown>((resolve, reject) => {
      const sent = [...(reports.get(name) ?? [])].reverse().find(accept);
      if (sent !== undefined) return resolve(sent);
      const timer = setTimeout(() => reject(new Error(`the page sent no fitting "${name}" report`)), reportLimitMs);
      waiters.push({
        name,
        accept,
        resolve: (value) => {
          clearTimeout(timer);
          resolve(value);
        },
      });
    });
  return { port, wait, close: () => new Promise<void>((resolve) => server.close(() => resolve())) };
}
