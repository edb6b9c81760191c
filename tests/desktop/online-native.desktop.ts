// The online services inside the real shell, built with the test rig's site
// settings, against the loopback HTTPS rig as the maker's host: the
// configuration arrives signed, a published bundle is installed from the rig,
// offered, and current after a restart; with the rig stopped the page carries on.

import assert from 'node:assert/strict';
import { execFileSync, type ChildProcess } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildOnlineSite, testHost } from '../browser/online-site';
import { header, keepAnswering, recorded, rigRun, screenshot, writeScript } from './rig';
import { killed } from './shellProcess';

const here = dirname(fileURLToPath(import.meta.url));
const appId = 'com.quenvale.app';
const firstBundle = 'online-1';
/** Long enough for two of the page's requests to find the rig gone. */
const rigGoneMs = 4500;
const scriptEveryMs = 200;

interface Tick {
  build: string;
  at: number | null;
  steps: number;
  errors: string[];
  shell: { current: string | null; pending: string | null; trial: string | null };
}

/** The published-bundle record of an archive, signed with the rig's bundle key (Ed25519 signs in one pass, from a file). */
async function signedRecord(buildDir: string, scratch: string, build: string, archive: Buffer, url: string) {
  const sha256 = createHash('sha256').update(archive).digest('hex');
  const message = join(scratch, 'signed-message');
  await writeFile(message, `${build}|${sha256}|1`);
  const key = join(buildDir, 'tests/rig/rig-bundle-key.pem');
  const signature = execFileSync('openssl', ['pkeyutl', '-sign', '-rawin', '-inkey', key, '-in', message]);
  return { build, core: 1, zip: { url, sha256, sig: signature.toString('base64') } };
}

export default async function onlineNative(executable: string): Promise<void> {
  const run = await rigRun(executable, 'online');
  const { buildDir, home, reports, rig } = run;
  const ota = join(home, 'data', appId, 'ota');
  const entry = join(here, 'online-native-page.ts');
  const siteConfig = JSON.stringify({ port: reports.port });
  let shell: ChildProcess | null = null;
  let answerer: { stop(): Promise<void> } | null = null;
  try {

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
    // The hello's query is the page's to make: every configuration path the page asks for is answered.
    const answerConfigs = async (extra: object) => {
      script[`${testHost}/api/config`] = configAnswer(extra);
      for (const request of await recorded(rig)) {
        if (request.path.startsWith('/api/config')) script[`${testHost}${request.path}`] = configAnswer(extra);
      }
      await writeScript(rig, script);
    };
    await answerConfigs({ ota: record });
    answerer = keepAnswering(() => answerConfigs({ ota: record }), scriptEveryMs);

    // First run: the configuration arrives signed; the bundle is installed and offered.
    shell = run.startShell();
    const start = (await reports.wait('start')) as { build: string; device: string; status: { current: string } };
    assert.equal(start.status.current, firstBundle);
    const offered = (await reports.wait('offered')) as { text: string; shell: { pending: string } };
    await answerer.stop();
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
    shell = run.startShell();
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
    await answerer?.stop().catch(() => {});
    await run.close();
  }
}
