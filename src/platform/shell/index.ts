// The page's side of the desktop shell: whether it is there, and its commands.

export { inNativeShell, shellBridge, errorText, type ShellBridge } from './shellBridge';
export { invoke, getVersion } from './invoke';
