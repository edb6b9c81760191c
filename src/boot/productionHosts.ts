// The hosts the game ships on: there the developer panel and the frame line
// stay away. The shell's own page is always one of them; the maker's web
// hosts are a build setting (VITE_QUENVALE_PRODUCTION_HOSTS, comma-separated),
// so a build for a test host shows the developer tools.

/** The desktop shell serves the page from qnvl://localhost, or over http as qnvl.localhost. */
const SHELL_SCHEME = 'qnvl:';
const SHELL_HOSTS = ['qnvl.localhost'];

function settingHosts(): string[] {
  const setting: string = import.meta.env?.VITE_QUENVALE_PRODUCTION_HOSTS ?? '';
  return setting
    .split(',')
    .map((host) => host.trim().toLowerCase())
    .filter((host) => host !== '');
}

export const PRODUCTION_HOSTS: readonly string[] = [...SHELL_HOSTS, ...settingHosts()];

/** True on a production host: the shell's page or one of the maker's hosts. */
export function isProductionHost(where: Pick<Location, 'protocol' | 'hostname'> = location): boolean {
  return where.protocol === SHELL_SCHEME || PRODUCTION_HOSTS.includes(where.hostname.toLowerCase());
}
