declare const __QNVL_BUILD_ID__: string;

/**
 * This build's id: version, "+", source revision, ".dirty." and the build
 * time as yyyymmdd-hhmmss (UTC). Only its trailing stamp is ever compared.
 */
export const BUILD_ID: string = typeof __QNVL_BUILD_ID__ === 'string' ? __QNVL_BUILD_ID__ : '';
