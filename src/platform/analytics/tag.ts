// The analytics provider's page tag: its command function, whether its
// script has loaded, and the one retry a minute when it has not.

import { analyticsId, tagUrl } from '../site';

export type TagCommand = (...args: unknown[]) => void;

interface TagWindow {
  gtag?: TagCommand;
  dataLayer?: unknown[];
  /** Defined by the provider's script once it runs. */
  google_tag_manager?: unknown;
}

export const retryEveryMs = 60_000;
const retryMark = 'data-qnvl-tag-retry';

const tagWindow = (): TagWindow => globalThis as unknown as TagWindow;
let seenLoaded = false;
let lastRetryAt = -Infinity;

/** True when this build has an analytics property to report to. */
export const analyticsOn = (): boolean => analyticsId !== '';

/** True once the provider's script has run (remembered). */
export function tagLoaded(): boolean {
  seenLoaded ||= tagWindow().google_tag_manager !== undefined;
  return seenLoaded;
}

/** Runs a tag command; false when there is no tag function. Never throws. */
export function tagCommand(...args: unknown[]): boolean {
  const command = tagWindow().gtag;
  if (typeof command !== 'function') return false;
  try {
    command(...args);
  } catch {
    // Analytics never gets in the way of play.
  }
  return true;
}

/** The script element of the provider's tag. */
export function tagScript(doc: Document): HTMLScriptElement {
  const script = doc.createElement('script');
  script.async = true;
  script.src = `${tagUrl}?id=${encodeURIComponent(analyticsId)}`;
  return script;
}

/** Adds the tag's script once more when it has not loaded, at most once a minute and never twice at a time. */
export function retryTag(): void {
  const doc = globalThis.document;
  if (!doc || tagLoaded() || doc.querySelector(`script[${retryMark}]`)) return;
  if (Date.now() - lastRetryAt < retryEveryMs) return;
  lastRetryAt = Date.now();
  const script = tagScript(doc);
  script.setAttribute(retryMark, '');
  script.addEventListener('error', () => script.remove());
  doc.head.append(script);
}
