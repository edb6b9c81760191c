// Inside the desktop shell every HTTPS request to the maker's host must go
// out signed by the shell: the page's fetch is replaced once by a wrapper
// that sends those through the shell's `api_fetch` and everything else
// through the browser's own fetch. Callers keep the ordinary interface.

import { errorText, inNativeShell } from '../../shell';
import { BUILD_ID, makerHost } from '../../site';

interface ApiResponse {
  status: number;
  headers: [string, string][];
  body: string;
}

type Invoke = (cmd: string, args: Record<string, unknown>) => Promise<unknown>;

const noBodyStatuses = new Set([204, 304]);

const isRequest = (input: unknown): input is Request =>
  typeof Request !== 'undefined' && input instanceof Request;

function urlText(input: RequestInfo | URL): string {
  if (typeof input === 'string') return input;
  if (input instanceof URL) return input.href;
  return input.url;
}

async function bodyText(init: RequestInit | undefined, request: Request | null, method: string): Promise<string | null> {
  const body = init?.body;
  if (body === null || body === undefined) {
    return request && method !== 'GET' && method !== 'HEAD' ? request.clone().text() : null;
  }
  if (typeof body === 'string') return body;
  return new Response(body).text();
}

/** The pairs as a browser's Headers lists them: lower-case names in order, repeats combined. */
function headerPairs(headers: Headers): [string, string][] {
  const pairs = [...headers].map(([name, value]): [string, string] => [name.toLowerCase(), value]);
  return pairs.sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
}

function responseOf(reply: ApiResponse): Response {
  const headers = new Headers();
  for (const [name, value] of reply.headers) headers.append(name, value);
  return new Response(noBodyStatuses.has(reply.status) ? null : reply.body, { status: reply.status, headers });
}

/** The command's texts that mean this shell has no usable `api_fetch`. */
const bridgeMissing = (text: string): boolean => text.includes('api_fetch') || text.includes('not found');

/** Installs the wrapper; does nothing outside the shell or when it is installed already. */
export function fetchBridge(): void {
  const page = window as Window & { __qnvlNet?: boolean };
  if (!inNativeShell() || page.__qnvlNet) return;
  page.__qnvlNet = true;
  const own = window.fetch.bind(window);
  let bridgeOn = true;
  let invoke: Promise<Invoke> | null = null;

  window.fetch = async (input: RequestInfo | URL, init?: RequestInit): Promise<Response> => {
    let url: URL;
    try {
      url = new URL(urlText(input), location.href);
    } catch {
      return own(input, init);
    }
    if (!bridgeOn || url.hostname !== makerHost || url.protocol !== 'https:') return own(input, init);
    const request = isRequest(input) ? input : null;
    const method = (init?.method ?? request?.method ?? 'GET').toUpperCase();
    const headers = headerPairs(new Headers(init?.headers ?? request?.headers));
    try {
      const body = await bodyText(init, request, method);
      invoke ??= import('../../shell').then((shell) => shell.invoke);
      const reply = (await (await invoke)('api_fetch', { method, url: url.href, headers, body, version: BUILD_ID })) as ApiResponse;
      return responseOf(reply);
    } catch (error) {
      const text = errorText(error);
      if (!bridgeMissing(text)) throw new TypeError(text);
      // An older shell, or one that refuses the call's form: the browser sends this and every later request.
      bridgeOn = false;
      return own(input, init);
    }
  };
}
