// The title's version line speaks of updates, except for a developer's build:
// no release is that build, so it cannot be the latest one.

import { BUILD_ID } from '../site';
import { onUpdateStatus, type UpdateStatus } from './updateStatus';

/** What the title's version line shows: the update status, or "dev" for a developer's build. */
export type VersionState = UpdateStatus | 'dev';

/** A build of the development server, or one made from changes no commit holds. */
export const developmentBuild = (dev: boolean = import.meta.env.DEV, build: string = BUILD_ID): boolean =>
  dev || build.includes('.dirty.');

/** The line's state for an update status: a developer's build says so, but a newer build found is still offered. */
export function versionState(status: UpdateStatus, development: boolean = developmentBuild()): VersionState {
  return development && status !== 'available' && status !== 'updating' ? 'dev' : status;
}

/** As `onUpdateStatus`, in the version line's states. */
export function onVersionState(listener: (state: VersionState) => void): () => void {
  return onUpdateStatus((status) => listener(versionState(status)));
}
