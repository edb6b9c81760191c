/** The shell plugin's last permission answer: unknown (null) until one of the push operations asks. */
export const nativePermission: { granted: boolean | null } = { granted: null };
