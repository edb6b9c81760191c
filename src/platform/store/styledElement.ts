/** A new element of `doc` with its inline style and any properties set. */
export function styledElement<K extends keyof HTMLElementTagNameMap>(
  doc: Document,
  tag: K,
  style: string,
  props: Partial<HTMLElementTagNameMap[K]> = {},
): HTMLElementTagNameMap[K] {
  const el = Object.assign(doc.createElement(tag), props);
  el.style.cssText = style;
  return el;
}
