/**
 * Fills `target` with the game's own markup (`html`, a text constant holding
 * tags such as <b>), with each {name} slot taken by the matching value as
 * plain text: whatever a value holds, it never becomes markup.
 */
export function setRichText(target: HTMLElement, html: string, values: Readonly<Record<string, string | number>> = {}): void {
  target.innerHTML = html.replace(/\{(\w+)\}/g, (whole, name: string) => (name in values ? `<span data-slot="${name}"></span>` : whole));
  for (const slot of target.querySelectorAll<HTMLElement>('span[data-slot]')) {
    slot.replaceWith(target.ownerDocument.createTextNode(String(values[slot.dataset.slot!])));
  }
}
