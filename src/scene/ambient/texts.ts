// Words the ambient scenes put into their lines.

/** How a house's woman and man are called in a neighbour's line. */
export const womanCall = (name: string) => `chị ${name}`;
export const manCall = (name: string) => `anh ${name}`;
/** The man's part when the house has no man to name. */
export const plainManCall = 'anh';
/** The boss when the player has no name yet. */
export const noBossName = 'chủ';
/** The colleague when the business has no staff. */
export const noColleagueName = 'con Hạnh';
