/** Sets window properties for the other modules, the developer panel and the console; each may be set again later. */
export function publish(properties: Record<string, unknown>, target: object = window): void {
  for (const [name, value] of Object.entries(properties)) {
    Object.defineProperty(target, name, { value, writable: true, configurable: true, enumerable: true });
  }
}
