// The shell's notification plugin ("notification:*"), loaded on first use
// and kept: permission, sending now or at a time, cancelling and removing.

type Invoke = (cmd: string, args?: Record<string, unknown>) => Promise<unknown>;

let invoker: Promise<Invoke> | null = null;

/** Calls one of the plugin's commands. */
export async function notificationCommand(command: string, args: Record<string, unknown> = {}): Promise<unknown> {
  invoker ??= import('../shell').then((shell) => shell.invoke);
  return (await invoker)(`notification:${command}`, args);
}
