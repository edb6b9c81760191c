/** "on" or "off": the music, and with it every sound of the game. */
export const MUSIC_KEY = 'quenvale/music';
/** {music, sfx}: the two volumes of the settings panel, as JSON. */
export const SOUND_KEY = 'quenvale/sound';
