import { BUILD_ID } from '../../site';
import type { RemoteConfig } from './RemoteConfig';

const stampAtEnd = /\d{8}-\d{6}$/;

/** A build id's trailing yyyymmdd-hhmmss stamp, or ""; stamps compare as texts. */
export function buildStamp(build: string | null | undefined): string {
  return (typeof build === 'string' && stampAtEnd.exec(build)?.[0]) || '';
}

/** True when the record's oldest allowed build is newer than this one. */
export function isMandatoryUpdate(config: RemoteConfig, running = BUILD_ID): boolean {
  const oldest = buildStamp(config.minBuild);
  const mine = buildStamp(running);
  return oldest !== '' && mine !== '' && mine < oldest;
}
