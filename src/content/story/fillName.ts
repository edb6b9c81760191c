/** Puts the player's name wherever a story text says "{name}". */
export function fillName(text: string, name: string): string {
  // A replacer function, so that "$&" and the like in a player's name stay literal.
  return text.replaceAll('{name}', () => name);
}
