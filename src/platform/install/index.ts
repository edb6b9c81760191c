// Whether the game runs as an installed app, and whether a browser tab is shown the install gate instead.

export { isInstalled, browserInstallFacts, type InstallFacts } from './isInstalled';
export { platformOf } from './platformOf';
export { shouldShowGate } from './shouldShowGate';
export { isProductionHost } from './productionHosts';
