// The maker's host in the browser tests: every request to it is answered by
// the test, with the CORS answers of the web edition, and recorded.

import type { BrowserContext, Route } from 'playwright-core';
import { testHost } from './online-site';

export interface ApiRequest {
  method: string;
  /** Path with its query. */
  path: string;
  body: string | null;
  bytes: Buffer | null;
}

/** Status and JSON body of an answer; undefined leaves the request unscripted (404). */
export type ApiAnswer = (request: ApiRequest) => [number, unknown] | undefined;

const cors = {
  'access-control-allow-origin': '*',
  'access-control-allow-headers': 'content-type',
  'access-control-allow-methods': 'GET, POST',
};

/** Routes the maker's host of `context` to `answer`; resolves the list the requests are recorded in. */
export async function scriptApi(context: BrowserContext, answer: ApiAnswer, requests: ApiRequest[] = []): Promise<ApiRequest[]> {
  await context.route(`https://${testHost}/**`, async (route: Route) => {
    const request = route.request();
    if (request.method() === 'OPTIONS') return route.fulfill({ status: 204, headers: cors });
    const url = new URL(request.url());
    const recorded: ApiRequest = { method: request.method(), path: url.pathname + url.search, body: request.postData(), bytes: request.postDataBuffer() };
    requests.push(recorded);
    const [status, body] = answer(recorded) ?? [404, { error: 'unscripted' }];
    return route.fulfill({ status, headers: { ...cors, 'content-type': 'application/json' }, body: JSON.stringify(body) });
  });
  return requests;
}

/** Answers by path (without the query) from a table that may change between requests. */
export const byPath =
  (table: () => Record<string, [number, unknown]>): ApiAnswer =>
  (request) =>
    table()[request.path.split('?')[0]];
