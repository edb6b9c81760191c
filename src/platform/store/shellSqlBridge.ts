// The page's client of the shell's SQL plugin, over the command bridge that
// the shell defines on the window before the page's scripts run.

import { shellBridge, type ShellBridge } from '../shell';
import type { SqlBridge } from './SqlBridge';

/** The shell's errors are texts; they travel on as errors with that message. */
async function call(bridge: ShellBridge, cmd: string, args: Record<string, unknown>): Promise<unknown> {
  try {
    return await bridge.invoke(cmd, args);
  } catch (error) {
    throw error instanceof Error ? error : new Error(String(error));
  }
}

export function shellSqlBridge(): SqlBridge {
  const bridge = shellBridge();
  if (!bridge) throw new Error('không có cầu nối SQL của ứng dụng');
  return {
    load: async (db) => String(await call(bridge, 'sql:load', { db })),
    execute: async (db, query, values = []) => {
      const [rowsAffected, lastInsertId] = (await call(bridge, 'sql:execute', { db, query, values })) as [number, number];
      return { rowsAffected, lastInsertId };
    },
    select: async (db, query, values = []) =>
      (await call(bridge, 'sql:select', { db, query, values })) as Record<string, unknown>[],
    close: async (db) => {
      await call(bridge, 'sql:close', { db });
    },
  };
}
