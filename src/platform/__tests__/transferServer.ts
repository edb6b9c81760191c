// An in-memory stand-in of the maker's transfer endpoints, answering the
// page's fetch.

import { jsonReply } from './pageFakes';

export interface TransferServer {
  envelopes: Map<string, Record<string, unknown>>;
  acks: Map<string, string>;
  undone: string[];
  used: Set<string>;
  /** Answers the page's fetch; anything else gets a 404. */
  route(url: string, init: RequestInit | undefined): Response;
}

export function transferServer(): TransferServer {
  const server: TransferServer = {
    envelopes: new Map(),
    acks: new Map(),
    undone: [],
    used: new Set(),
    route(url, init) {
      const path = new URL(url).pathname;
      const method = init?.method ?? 'GET';
      if (path === '/api/transfer' && method === 'POST') {
        const envelope = JSON.parse(String(init!.body)) as Record<string, unknown>;
        server.envelopes.set(String(envelope.id), envelope);
        return jsonReply({ ok: true });
      }
      const match = /^\/api\/transfer\/([0-9a-f]{64})(\/(status|ack|undo))?$/.exec(path);
      if (!match) return jsonReply({ error: 'unscripted' }, 404);
      const [, id, , what] = match;
      if (what === 'status') return jsonReply({ ackSum: server.acks.get(id) ?? null, used: server.used.has(id) });
      if (what === 'ack') {
        server.acks.set(id, JSON.parse(String(init!.body)).sum);
        return jsonReply({});
      }
      if (what === 'undo') {
        server.undone.push(id);
        return jsonReply({});
      }
      const envelope = server.envelopes.get(id);
      if (!envelope) return jsonReply({ error: 'gone' }, 404);
      server.used.add(id);
      return jsonReply({ iv: envelope.iv, data: envelope.data });
    },
  };
  return server;
}
