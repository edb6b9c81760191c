// The colours of the stories tab's numbered entries, in the list and on the map.

const STORY_PALETTE = ['#c0508a', '#3f7fb5', '#4e8b46', '#d9822b', '#6b5aa8', '#9a6a1f', '#5a8a7a', '#d9544d', '#3f6a3a', '#8a6a4a'];

/** The entry's colour, by its place in the list. */
export const entryColour = (index: number): string => STORY_PALETTE[index % STORY_PALETTE.length];
