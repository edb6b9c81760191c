// The online services inside the real shell, built with the test rig's site
// settings, against the loopback HTTPS rig as the maker's host: the
// configuration arrives signed, a published bundle is installed from the rig,
// offered, and current after a restart; with the rig stopped the page carries on.

import assert from 'node:assert/strict';
import { execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync } from 'node:fs';
import { mkdir, mkdtemp, readFile, rename, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { buildOnlineSite, testHost } from '../browser/online-site';
import { screenshotPath } from '../browser/screenshots';
import { reportServer } from './reportServer';
import { killed, startShell } from './shellProcess';

const here = dirname(fileURLToPath(import.meta.url));
const repo = join(here, '../..');
const appId = 'com.quenvale.app';
const firstBundle = 'online-1';
/** Long enough for two of the page's requests to find the rig gone. */
const rigGoneMs = 4500;
const scriptEveryMs = 200;

interface Rig {
  port: number;
  ca: string;
  folder: string;
  process: ChildProcess;
}

interface RecordedRequest {
  method: string;
  host: string;
  path: string;
  headers: [string, string][];
}

interface Tick {
  build: string;
  at: number | null;
  steps: number;
  errors: string[];
  shell: { current: string | null; pending: string | null; trial: string | null };
}

/** Starts https_rig.py with its certificates in the build folder's rig folder, as the native rig tests do. */
async function startRig(buildDir: string): Promise<Rig> {
  const folder = await mkdtemp(join(tmpdir(), 'qnvl-online-rig-'));
  const rig = spawn('python3', [join(repo, 'native/tests/rig/https_rig.py'), folder, join(buildDir, 'tests/rig/rig-certificates')], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const [line] = await Promise.race([
    new Promise<string[]>((resolve) => createInterface({ input: rig.stdout! }).once('line', (text) => resolve([text]))),
    new Promise<never>((_, reject) => rig.once('exit', () => reject(new Error('the rig did not start')))),
  ]);
  const { port, ca } = JSON.parse(line) as { port: number; ca: string };
  return { port, ca, folder, process: rig };
}

async function recorded(rig: Rig): Promise<RecordedRequest[]> {
  const log = join(rig.folder, 'requests.jsonl');
  if (!existsSync(log)) return [];
  return (await readFile(log, 'utf8')).trim().split('\n').filter(Boolean).map((line) => JSON.parse(line) as RecordedRequest);
}

const header = (request: RecordedRequest, name: string) =>
  request.headers.find(([key]) => key.toLowerCase() === name)?.[1];

/** The published-bundle record of an archive, signed with the rig's bundle key (Ed25519 signs in one pass, from a file). */
async function signedRecord(buildDir: string, scratch: string, build: string, archive: Buffer, url: string) {
  const sha256 = createHash('sha256').update(archive).digest('hex');
  const message = join(scratch, 'signed-message');
  await writeFile(message, `${build}|${sha256}|1`);
  const key = join(buildDir, 'tests/rig/rig-bundle-key.pem');
  const signature = execFileSync('openssl', ['pkeyutl', '-sign', '-rawin', '-inkey', key, '-in', message]);
  return { build, core: 1, zip: { url, sha256, sig: signature.toString('base64') } };
}

/** A screenshot of the whole virtual display. */
async function screenshot(name: string): Promise<void> {
  execFileSync('import', ['-window', 'root', await screenshotPath(name)]);
}

export default async function onlineNative(executable: string): Promise<void> {
  assert.ok(process.env.DISPLAY, 'run under a display: xvfb-run -a node tests/desktop/run.mjs');
  const buildDir = dirname(executable);
  const rigShell = join(buildDir, 'quenvale-rig-shell');
  assert.ok(existsSync(rigShell), `${rigShell} is not built: run make native`);
  const home = await mkdtemp(join(tmpdir(), 'qnvl-desktop-online-'));
  const reports = await reportServer();
  const rig = await startRig(buildDir);
  const ota = join(home, 'data', appId, 'ota');
  const entry = join(here, 'online-native-page.ts');
  const siteConfig = JSON.stringify({ port: reports.port });
  let shell: ChildProcess | null = null;
  let answering = false;
  let answerer: Promise<void> = Promise.resolve();
  const run = () => startShell(rigShell, home, { QUENVALE_RIG_PORT: String(rig.port), QUENVALE_RIG_CA: rig.ca });
  try {
    for (const dir of ['data', 'config', 'cache', 'home']) await mkdir(join(home, dir), { recursive: true });

    // The running bundle, and a later one published on the rig as a signed archive.
    const first = join(ota, 'web', firstBundle);
    await buildOnlineSite(first, { entry, builtAt: new Date('2026-10-01T08:00:00Z') });
    await writeFile(join(first, 'online-config.json'), siteConfig);
    await writeFile(join(ota, 'state.json'), JSON.stringify({ current: null, previous: null, pending: firstBundle, trial: null }));
    const later = await mkdtemp(join(tmpdir(), 'qnvl-online-later-'));
    await buildOnlineSite(later, { entry, builtAt: new Date('2026-10-02T08:00:00Z') });
    await writeFile(join(later, 'online-config.json'), siteConfig);
    execFileSync('zip', ['-q', '-r', join(later, '..', 'online-later.zip'), '.'], { cwd: later });
    const archive = await readFile(join(later, '..', 'online-later.zip'));
    const laterBuild = JSON.parse(await readFile(join(later, 'version.json'), 'utf8')).build as string;
    await rm(later, { recursive: true, force: true });
    await rm(join(later, '..', 'online-later.zip'), { force: true });

    const configAnswer = (extra: object) => ({
      status: 200,
      headers: [['Content-Type', 'application/json']],
      body: JSON.stringify({ at: 1_790_900_000_000, targets: [], ...extra }),
    });
    const record = await signedRecord(buildDir, home, laterBuild, archive, '/ota/online-later.zip');
    const script: Record<string, unknown> = {
      [`${testHost}/ota/online-later.zip`]: { status: 200, body_b64: archive.toString('base64') },
      [`${testHost}/api/me`]: { status: 200, body: '{"uid":77}' },
    };
    // Written whole and renamed into place, as the rig reads the script for every request.
    const writeScript = async () => {
      await writeFile(join(rig.folder, 'script.json.tmp'), JSON.stringify(script));
      await rename(join(rig.folder, 'script.json.tmp'), join(rig.folder, 'script.json'));
    };
    // The hello's query is the page's to make: every configuration path the page asks for is answered.
    const answerConfigs = async (extra: object) => {
      script[`${testHost}/api/config`] = configAnswer(extra);
      for (const request of await recorded(rig)) {
        if (request.path.startsWith('/api/config')) script[`${testHost}${request.path}`] = configAnswer(extra);
      }
      await writeScript();
    };
    await answerConfigs({ ota: record });
    answering = true;
    answerer = (async () => {
      while (answering) {
        await answerConfigs({ ota: record });
        await new Promise((resolve) => setTimeout(resolve, scriptEveryMs));
      }
    })();

    // First run: the configuration arrives signed; the bundle is installed and offered.
    shell = run();
    const start = (await reports.wait('start')) as { build: string; device: string; status: { current: string } };
    assert.equal(start.status.current, firstBundle);
    const offered = (await reports.wait('offered')) as { text: string; shell: { pending: string } };
    answering = false;
    await answerer;
    assert.equal(offered.text, 'Đã có phiên bản mới');
    assert.equal(offered.shell.pending, laterBuild);
    await screenshot('online-desktop-offered');
    const requests = await recorded(rig);
    const configRequest = requests.find((request) => request.path.startsWith('/api/config'));
    assert.ok(configRequest, 'the rig saw no configuration request');
    assert.equal(configRequest.host, testHost);
    assert.equal(header(configRequest, 'x-qnvl-app'), `windows/1/${start.build}`);
    assert.match(header(configRequest, 'x-qnvl-ts') ?? '', /^\d{13}$/);
    assert.match(header(configRequest, 'x-qnvl-sig') ?? '', /^[0-9a-f]{64}$/);
    const hello = new URL(`https://${testHost}${configRequest.path}`).searchParams;
    assert.equal(hello.get('d'), start.device);
    assert.equal(hello.get('b'), start.build);
    assert.equal(hello.get('p'), 'desktop');
    assert.equal(hello.get('h'), 'app');
    assert.ok(requests.some((request) => request.path === '/ota/online-later.zip'), 'the archive was not fetched');
    await killed(shell);

    // Second run: the installed bundle is current, and confirmed once it has run 8 s.
    shell = run();
    const restarted = (await reports.wait('start', (value) => (value as { build: string }).build === laterBuild)) as {
      status: { current: string; trial: string };
    };
    assert.equal(restarted.status.current, laterBuild);
    assert.equal(restarted.status.trial, laterBuild);
    const confirmed = (await reports.wait('tick', (value) => {
      const tick = value as Tick;
      return tick.build === laterBuild && tick.shell.trial === null;
    })) as Tick;
    assert.equal(confirmed.shell.current, laterBuild);
    assert.equal(confirmed.at, 1_790_900_000_000);

    // The rig stops: the page keeps the cached record and its world keeps stepping, without an error.
    rig.process.kill('SIGKILL');
    await new Promise((resolve) => setTimeout(resolve, rigGoneMs));
    const before = (await reports.wait('tick')) as Tick;
    const after = (await reports.wait('tick', (value) => (value as Tick).steps > before.steps)) as Tick;
    assert.equal(after.at, 1_790_900_000_000);
    assert.deepEqual(after.errors, []);
    await screenshot('online-desktop-rig-stopped');
  } finally {
    answering = false;
    await answerer.catch(() => {});
    if (shell) await killed(shell);
    rig.process.kill('SIGKILL');
    await reports.close();
    await rm(rig.folder, { recursive: true, force: true });
    await rm(home, { recursive: true, force: true });
  }
}
