// This device: its id, kept for good, and the words for its platform that the
// maker's server and analytics are told.

export { deviceId } from './deviceId';
export { modelOf, osName, platformWord, type OsName, shellAppWord, standaloneDisplay } from './platformWords';
