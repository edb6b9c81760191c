// Updates: the build id, the update status and banner, the desktop bundle
// driver and the installer offer.

export { updateStatus, setUpdateStatus, onUpdateStatus, type UpdateStatus } from './updateStatus';
export { developmentBuild, versionState, onVersionState, type VersionState } from './versionState';
export { setUpdateText } from './updateBanner';
export { applyUpdate, offerUpdate, showUpdateBanner, startWebUpdates, type SaveHook } from './offerUpdate';
export { showUpdatedNote } from './showUpdatedNote';
export { startOta, checkOta, offerOtaApply } from './ota/otaDriver';
export { showStoreNotice } from './ota/showStoreNotice';
export { installerChannel, type InstallerChannel, mobileBridge } from './installer/installerChannel';
export { newerVersion } from './installer/newerVersion';
export { checkInstallerUpdate } from './installer/checkInstallerUpdate';
export { showInstallerUpdate, type InstallerRecord } from './installer/showInstallerUpdate';
export * from './storageKeys';
