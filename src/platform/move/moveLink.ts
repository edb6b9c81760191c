// The web game's home on the maker's host, and the link there that hands a
// move's code to the page it opens (`receiveByLink` takes it out).

import { makerHost } from '../site';

/** The web game's home on the maker's host. */
export const playHomeUrl = (): string => `https://${makerHost}/play/`;

/** The home, with the move code that a visit there receives. */
export const moveLink = (code?: string | null): string => (code ? `${playHomeUrl()}?chuyen=${code}` : playHomeUrl());
