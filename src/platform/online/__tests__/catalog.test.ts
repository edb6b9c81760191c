// @vitest-environment happy-dom
import { beforeEach, expect, test, vi } from 'vitest';
import { resetPage } from '../../__tests__/pageFakes';
import type { RemoteConfig } from '../remoteConfig/RemoteConfig';

vi.mock('../remoteConfig/pageLists', () => ({ setRemoteCodes: vi.fn(), setShareLinks: vi.fn() }));
vi.mock('../remoteConfig/communityLinks', () => ({ setCommunityLinks: vi.fn() }));

/** The three setters the catalog hands its tables to. */
async function setters() {
  const [{ setRemoteCodes, setShareLinks }, { setCommunityLinks }] = await Promise.all([
    import('../remoteConfig/pageLists'),
    import('../remoteConfig/communityLinks'),
  ]);
  return { setRemoteCodes, setShareLinks, setCommunityLinks };
}

beforeEach(resetPage);

async function applied(config: RemoteConfig) {
  const standins = await setters();
  const { applyCatalog } = await import('../remoteConfig/watchCatalog');
  const { builtInShareLinks, builtInCommunityLinks } = await import('../remoteConfig/defaultRemoteConfig');
  applyCatalog(config);
  return {
    codes: vi.mocked(standins.setRemoteCodes).mock.calls,
    angel: vi.mocked(standins.setShareLinks).mock.calls,
    links: vi.mocked(standins.setCommunityLinks).mock.calls,
    builtInShareLinks,
    builtInCommunityLinks,
  };
}

const code = { h: 'abc', amount: 100, note: 'n' };

test('a record without a catalog changes none of the three tables', async () => {
  const got = await applied({ at: 1 });
  expect([got.codes, got.angel, got.links]).toEqual([[], [], []]);
});

test('a null catalog restores all three built-in tables', async () => {
  const got = await applied({ catalog: null });
  expect(got.codes).toEqual([[null]]);
  expect(got.angel).toEqual([[[...got.builtInShareLinks]]]);
  expect(got.links).toEqual([[{ ...got.builtInCommunityLinks }]]);
});

test('a full catalog replaces codes, https investor links and https community links', async () => {
  const got = await applied({
    catalog: {
      codes: [code],
      angel: ['https://a.test/1', 'http://b.test/2', 'https://c.test/3'],
      links: { cert: 'https://g.test/cert', reloc: 'javascript:alert(1)', reward: 'https://g.test/reward' },
    },
  });
  expect(got.codes).toEqual([[[code]]]);
  expect(got.angel).toEqual([[['https://a.test/1', 'https://c.test/3']]]);
  expect(got.links[0][0]).toEqual({
    cert: 'https://g.test/cert',
    reloc: got.builtInCommunityLinks.reloc,
    attp: got.builtInCommunityLinks.attp,
    reward: 'https://g.test/reward',
  });
});

test('investor links that are all plain http restore the built-in ones', async () => {
  const got = await applied({ catalog: { angel: ['http://a.test/1'] } });
  expect(got.angel).toEqual([[[...got.builtInShareLinks]]]);
  expect(got.codes).toEqual([[null]]);
});

test('watching applies the cached record at once', async () => {
  localStorage.setItem('quenvale/remote', JSON.stringify({ catalog: { codes: [code] } }));
  const standins = await setters();
  const { watchCatalog } = await import('../remoteConfig/watchCatalog');
  watchCatalog();
  expect(vi.mocked(standins.setRemoteCodes).mock.calls).toEqual([[[code]]]);
});
