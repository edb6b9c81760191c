import { isProductionHost } from './productionHosts';
import { isInstalled, type InstallFacts, browserInstallFacts } from './isInstalled';

const DEVELOPER_HOST = /^(localhost|127\.0\.0\.1)$|\.local$/i;

/**
 * True when a browser tab should show the install gate instead of the game:
 * never once installed; always with `?gate`; never on a developer's own
 * machine, nor with `?debug` off the production hosts.
 */
export function shouldShowGate(
  where: Pick<Location, 'protocol' | 'hostname' | 'search'> = location,
  facts: InstallFacts = browserInstallFacts(),
): boolean {
  if (isInstalled(facts)) return false;
  const query = new URLSearchParams(where.search);
  if (query.has('gate')) return true;
  if (DEVELOPER_HOST.test(where.hostname)) return false;
  if (query.has('debug') && !isProductionHost(where)) return false;
  return true;
}
