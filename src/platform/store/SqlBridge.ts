// The shell's SQL bridge as the native store sees it: a database is named by
// the text `load` answers; statements bind "?" placeholders in order.

export interface ExecuteResult {
  rowsAffected: number;
  lastInsertId: number;
}

export interface SqlBridge {
  load(db: string): Promise<string>;
  /** May run several statements separated by ";". */
  execute(db: string, query: string, values?: unknown[]): Promise<ExecuteResult>;
  select(db: string, query: string, values?: unknown[]): Promise<Record<string, unknown>[]>;
  close(db: string): Promise<void>;
}

/** The only database the shell keeps for the page. */
export const nativeDatabaseName = 'sqlite:qnvl.db';
