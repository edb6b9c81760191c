// Kind names of the back-ends, as the `store` query parameter and the forced
// kind in local storage name them.

export const nativeSqlKind = 'sqlite-native';
export const opfsKind = 'sqlite-opfs';
export const idbKind = 'idb';
export const localKind = 'local';

export const storeKinds: readonly string[] = [nativeSqlKind, opfsKind, idbKind, localKind];
