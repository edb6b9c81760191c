// Where the game lives: the maker's host (its new home, "/play/"), the
// former web host it moves off, and the desktop shell.

import { onFormerHost } from '../move';
import { inNativeShell } from '../shell';
import { makerHost } from '../site';

const pageHost = (): string => globalThis.location?.hostname ?? '';

/** The page runs on the former web host or one of its subdomains. */
export const isFormerHost = (): boolean => onFormerHost(pageHost());

/** The page runs on the maker's host or inside the desktop shell. */
export const isMainHome = (): boolean => inNativeShell() || (makerHost !== '' && pageHost() === makerHost);
