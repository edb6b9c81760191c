/** Where a shopkeeper is carrying a piece of gear, in world px, with its depth. */
export interface GearCarry {
  x: number;
  y: number;
  z: number;
}

export interface GearEntry {
  shown: boolean;
  carry?: GearCarry | null;
}

/** The key of a neighbour shop's gear piece: the house key, "#" and the piece's index. */
export const gearKey = (houseKey: string, index: number) => `${houseKey}#${index}`;

/**
 * What the shop fronts say of each neighbour's sidewalk gear while a
 * keeper carries it out or in, by gear key. The page's one street scene
 * shares it: the shop fronts write it, the sidewalk gear view only reads it.
 */
export const neighbourGear = new Map<string, GearEntry>();
