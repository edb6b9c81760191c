/**
 * Keys that saves and transfers (outside input) may never write onto an object:
 * assigning them would reach a prototype instead of a field.
 */
const forbidden: ReadonlySet<string> = new Set(['__proto__', 'constructor', 'prototype']);

export function isForbiddenKey(key: string): boolean {
  return forbidden.has(key);
}
