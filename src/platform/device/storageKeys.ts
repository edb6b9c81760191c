// Local-storage keys of this device's identity. Builds that ran earlier on
// this device read them too: never rename one.

export const deviceKey = 'quenvale/device';
