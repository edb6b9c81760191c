// The page's fetch through the shell, a folder of its own so that the entry script, which installs
// it before any request, takes in none of the online services (the remote configuration holds the world).
export { fetchBridge } from './fetchBridge';
