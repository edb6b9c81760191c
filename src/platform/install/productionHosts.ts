// The hosts the game ships on: there the frame line stays away and `?debug`
// does not keep the install gate off. The shell's own page is always one of
// them; the maker's web hosts are a build setting
// (VITE_QUENVALE_PRODUCTION_HOSTS, comma-separated). A shipped build that
// names none counts every host as one, so a build for a test host has to
// name its production hosts to show the developer's aids elsewhere.

/** The desktop shell serves the page from qnvl://localhost, or over http as qnvl.localhost. */
const SHELL_SCHEME = 'qnvl:';
const SHELL_HOSTS = ['qnvl.localhost'];

function settingHosts(setting: string): string[] {
  return setting
    .split(',')
    .map((host) => host.trim().toLowerCase())
    .filter((host) => host !== '');
}

/** Whether a page at `where` is on a production host, for a build that names `setting` and is shipped or not. */
export function productionHostFor(where: Pick<Location, 'protocol' | 'hostname'>, setting: string, shipped: boolean): boolean {
  const named = settingHosts(setting);
  if (shipped && named.length === 0) return true;
  return where.protocol === SHELL_SCHEME || [...SHELL_HOSTS, ...named].includes(where.hostname.toLowerCase());
}

/** True on a production host: the shell's page or one of the maker's hosts (any host, in a shipped build that names none). */
export function isProductionHost(where: Pick<Location, 'protocol' | 'hostname'> = location): boolean {
  return productionHostFor(where, import.meta.env?.VITE_QUENVALE_PRODUCTION_HOSTS ?? '', import.meta.env?.PROD === true);
}
