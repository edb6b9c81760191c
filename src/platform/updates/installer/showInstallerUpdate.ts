// The dialog that offers a newer installer, with every step of the download
// on the desktop and on Android.

import { writeText } from '../../pageStorage';
import { invoke } from '../../shell';
import { makerHost } from '../../site';
import { styledElement } from '../../store';
import { nativeSkipKey } from '../storageKeys';
import { mobileBridge, type InstallerChannel } from './installerChannel';
import { installerTexts as T, type Body } from './installerTexts';

export interface InstallerRecord {
  version: string;
  url: string;
  sha256: string;
}

export const installerDialogId = 'qnvl-native-update';

type Action = 'go' | 'perm' | 'later';
interface Button {
  text: string;
  action: Action;
  colour: string;
}
interface Moment {
  body: Body;
  buttons: Button[];
}

const goColour = '#4e8b46';
const laterColour = '#b8a888';
const goButton = (text: string): Button => ({ text, action: 'go', colour: goColour });
const laterButton = (text: string): Button => ({ text, action: 'later', colour: laterColour });
const waiting = (body: Body): Moment => ({ body, buttons: [] });

const overlayStyle =
  'position:fixed;inset:0;z-index:3800;display:flex;align-items:center;justify-content:center;padding:16px;' +
  'background:#2b211b99;font:600 15px/1.5 Mali,sans-serif;color:#4a3526';
const cardStyle =
  'max-width:380px;width:100%;box-sizing:border-box;background:#fffaf1;border:4px solid #fff;border-radius:20px;' +
  'padding:18px;box-shadow:0 8px 0 rgba(0,0,0,.2)';
const titleStyle = "font:700 22px/1.3 'Baloo 2',sans-serif;color:#d9544d";
const versionStyle = 'font-size:13px;color:#7a6552';
const bodyStyle = 'margin:10px 0 14px';
const rowStyle = 'display:flex;gap:8px';
const buttonStyle =
  "flex:1;min-height:46px;border:0;border-radius:12px;color:#fff;font:700 16px 'Baloo 2',sans-serif;cursor:pointer";

function bodyNodes(body: Body): Node[] {
  return body.map((piece) =>
    typeof piece === 'string' ? document.createTextNode(piece) : styledElement(document, 'b', '', { textContent: piece.b }),
  );
}

const answer = async (value: unknown): Promise<unknown> => value;

/** Shows the dialog unless it is open already. */
export function showInstallerUpdate(shellVersion: string, record: InstallerRecord, dir: NonNullable<InstallerChannel['dir']>): void {
  if (document.getElementById(installerDialogId)) return;
  const overlay = styledElement(document, 'div', overlayStyle, { id: installerDialogId });
  const card = styledElement(document, 'div', cardStyle);
  const body = styledElement(document, 'div', bodyStyle);
  const row = styledElement(document, 'div', rowStyle);
  card.append(
    styledElement(document, 'div', titleStyle, { textContent: T.title }),
    styledElement(document, 'div', versionStyle, { textContent: `${shellVersion} → ${record.version}` }),
    body,
    row,
  );
  overlay.append(card);

  const show = ({ body: text, buttons }: Moment): void => {
    body.replaceChildren(...bodyNodes(text));
    row.replaceChildren(
      ...buttons.map(({ text: label, action, colour }) => {
        const button = styledElement(document, 'button', `${buttonStyle};background:${colour}`, { type: 'button', textContent: label });
        button.dataset.a = action;
        return button;
      }),
    );
  };
  const failedAndroid: Moment = { body: T.androidFailed, buttons: [goButton(T.retry), laterButton(T.later)] };

  const goAndroid = async (): Promise<void> => {
    const bridge = mobileBridge();
    if (!bridge) return show({ body: T.androidNoBridge(makerHost), buttons: [laterButton(T.understood)] });
    if ((await answer(bridge.canInstall?.())) === false) {
      return show({ body: T.androidPermission, buttons: [{ text: T.openSettings, action: 'perm', colour: goColour }, laterButton(T.later)] });
    }
    (globalThis as { __qnvlNativeUpdate?: (phase: string, percent?: number) => void }).__qnvlNativeUpdate = (phase, percent) => {
      if (phase === 'download') show(waiting(T.downloading(String(percent ?? 0))));
      else if (phase === 'install') show({ body: T.androidInstall, buttons: [laterButton(T.close)] });
      else show(failedAndroid);
    };
    show(waiting(T.preparing));
    bridge.installApk?.(record.url, record.sha256);
  };

  const goDesktop = async (): Promise<void> => {
    show(waiting(T.desktopDownloading));
    try {
      await invoke('native_update', { url: record.url, sha256: record.sha256 });
      show({ body: dir === 'mac' ? T.macOpened : T.desktopInstalling, buttons: [laterButton(T.close)] });
    } catch {
      show({ body: T.desktopFailed, buttons: [goButton(T.retry), laterButton(T.later)] });
    }
  };

  const go = (): Promise<void> => (dir === 'android' ? goAndroid() : goDesktop());

  const askPermission = (): void => {
    void answer(mobileBridge()?.openInstallSettings?.());
    const back = async (): Promise<void> => {
      if (document.visibilityState !== 'visible') return;
      document.removeEventListener('visibilitychange', back);
      if ((await answer(mobileBridge()?.canInstall?.())) === true) await go();
    };
    document.addEventListener('visibilitychange', back);
  };

  card.addEventListener('click', (event) => {
    const action = (event.target as Element | null)?.closest<HTMLElement>('[data-a]')?.dataset.a as Action | undefined;
    if (action === 'go') void go();
    else if (action === 'perm') askPermission();
    else if (action === 'later') {
      writeText(nativeSkipKey, record.version);
      overlay.remove();
    }
  });

  show({ body: T.opened, buttons: [goButton(T.update), laterButton(T.later)] });
  document.body.append(overlay);
}
