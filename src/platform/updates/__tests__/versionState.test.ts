import { describe, expect, test } from 'vitest';
import type { UpdateStatus } from '../updateStatus';
import { developmentBuild, versionState } from '../versionState';

describe('the version line of a developer’s build', () => {
  test.each([
    ['the development server', true, '0.1.8+32ca037.20261217-113629', true],
    ['a build with uncommitted changes', false, '0.1.8+32ca037.dirty.20261217-113629', true],
    ['a build of a commit', false, '0.1.8+32ca037.20261217-113629', false],
  ])('%s is a developer’s build: %s', (_case, dev, build, development) => {
    expect(developmentBuild(dev, build)).toBe(development);
  });

  test.each<[UpdateStatus, string, string]>([
    ['checking', 'dev', 'checking'],
    ['latest', 'dev', 'latest'],
    ['offline', 'dev', 'offline'],
    ['available', 'available', 'available'],
    ['updating', 'updating', 'updating'],
  ])('%s reads %s there and %s in a release', (status, developer, release) => {
    expect(versionState(status, true)).toBe(developer);
    expect(versionState(status, false)).toBe(release);
  });
});
