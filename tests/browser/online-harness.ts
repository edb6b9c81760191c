// The online test page's script: the online services started as the boot
// starts them, reachable from the browser test.

import { flushQueue, track } from '../../src/platform/analytics';
import { cachedRemoteConfig, fetchRemoteConfig } from '../../src/platform/online';
import { offerUpdate, showInstallerUpdate, showStoreNotice } from '../../src/platform/updates';
import { bootOnline } from './online-boot';

const boot = bootOnline('Tèo');

Object.assign(window, {
  onlineHarness: {
    steps: boot.steps,
    paused: boot.paused,
    track,
    flushQueue,
    fetchRemoteConfig,
    cachedRemoteConfig,
    // The update offers, drawn for a look.
    offerBundle: () => offerUpdate(async () => false),
    showStoreNotice,
    offerInstaller: () => showInstallerUpdate('0.1.8', { version: '0.1.10', url: '', sha256: '' }, 'windows'),
  },
});
