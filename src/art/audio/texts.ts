/** Logged, with the error, when the street sounds cannot be built on the music's context. */
export const graphFailedText = 'Không dựng được tiếng động:';
