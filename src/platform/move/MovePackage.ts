/** What a move carries, before compression and encryption. */
export interface MovePackage {
  v: 1;
  build: string;
  at: number;
  /** The sender's game keys, the main save among them as the best save's text. */
  ls: Record<string, string>;
  world: string | null;
  /** "app" inside the shell, else the sender's page host. */
  home: string;
}

/** The body of a sent package: its transfer id and the encrypted package. */
export interface MoveEnvelope {
  v: 2;
  id: string;
  iv: string;
  data: string;
  build: string;
}
