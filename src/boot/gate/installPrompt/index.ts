// The install prompt kept from the page's first moment, a folder of its own so that the entry script
// takes in none of the gate (its page reaches the online services, and they the world).
export { deferredInstallPrompt, dropInstallPrompt, keepInstallPrompt, setInstallPromptRefresh, type InstallPromptEvent } from './installPrompt';
