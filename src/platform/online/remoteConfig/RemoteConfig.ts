// The configuration record the maker's server publishes. The page stores it
// as received and never validates it: every member may be missing.

/** An entry of the remote gift-code list: the hash key of a salted code, its amount and note. */
export interface RemoteCodeEntry {
  h: string;
  amount: number;
  note: string;
}

/** The community post links by kind. */
export type CommunityLinks = Partial<Record<'cert' | 'reloc' | 'attp' | 'reward', string>>;

/** A maintenance pause; an absent or 0 `until` means until further notice. */
export interface Suspend {
  until?: number;
  message?: string;
}

export interface Gift {
  id: string;
  /** Thousands of đồng. */
  amount: number;
  note: string;
}

export interface Bulletin {
  id: number;
  title: string;
  /** Plain text with line breaks. */
  body: string;
  /** A date text or milliseconds since the epoch. */
  created_at: string | number;
}

/** A published desktop bundle. */
export interface OtaRecord {
  build: string;
  /** The lowest shell core level the bundle needs. */
  core: number;
  zip: { url: string; sha256: string; sig: string };
}

export interface Catalog {
  codes?: RemoteCodeEntry[];
  angel?: string[];
  links?: CommunityLinks;
}

export interface RemoteConfig {
  at?: number;
  stable?: { build: string; notes?: string } | null;
  ota?: OtaRecord | null;
  minBuild?: string | null;
  suspend?: Suspend | null;
  gifts?: Gift[];
  catalog?: Catalog | null;
  bulletin?: Bulletin;
  /** Each a device hash, ":" and the revision of that device's state. */
  targets?: string[];
  moveDeadline?: number;
}
