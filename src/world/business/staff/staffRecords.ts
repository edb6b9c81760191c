// The fields a worker and the hero carry for the staff's day on top of the
// world's own records, typed once for every file of the staff.

declare module '../../records' {
  interface Worker {
    /** The lot he helps at, while his own is quiet. */
    helping?: number;
    /** Seconds without anything to do. */
    idle?: number;
    /** A seller's calling-out walk: the spot he walks to. */
    hawkX?: number;
    /** Before a walk, the idle seconds it waits for; at a spot, the seconds spent there (−1 on the way). */
    hawkT?: number;
    /** Seconds his serving target has been missing. */
    lostT?: number;
    /** The dish he eats on his break. */
    snack?: string | null;
    /** What his hand does for the figure to show, counting down. */
    act?: { kind: 'pick' | 'drop'; x: number; y: number; t: number } | null;
    sayKey?: string;
    /** The text whose bubble time was last granted. */
    saySeen?: string;
  }
  interface Hero {
    /** 0..2; a new game's hero starts a little hungry. */
    hunger?: number;
  }
}

export {};
