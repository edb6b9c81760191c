import type { BrowserKind } from './browserKind';
import type { GateIconName } from './gateIcons';

/** One numbered instruction: an icon and an HTML text. */
export interface InstallStep {
  icon: GateIconName;
  html: string;
}

const home: InstallStep = { icon: 'home', html: 'Mở <b>Quenvale</b>' };
const addToHome: InstallStep = { icon: 'plus', html: '<b>Thêm vào MH chính</b>' };
const iosSteps: InstallStep[] = [{ icon: 'share', html: 'Bấm <b>Chia sẻ</b>' }, addToHome, home];
const otherSteps: InstallStep[] = [{ icon: 'dots', html: 'Mở menu' }, addToHome, home];

export const INSTALL_STEPS: Record<BrowserKind, readonly InstallStep[]> = {
  inapp: [
    { icon: 'dots', html: 'Bấm <b>⋯</b>' },
    { icon: 'compass', html: '<b>Mở bằng trình duyệt</b>' },
    { icon: 'install', html: 'Cài game' },
  ],
  'ios-safari': iosSteps,
  'ios-other': iosSteps,
  'android-samsung': [
    { icon: 'menu', html: 'Bấm <b>☰</b>' },
    { icon: 'plus', html: '<b>Thêm trang → Màn hình chờ</b>' },
    home,
  ],
  'android-firefox': [
    { icon: 'dots', html: 'Bấm <b>⋮</b>' },
    { icon: 'install', html: '<b>Cài đặt</b>' },
    home,
  ],
  'android-chrome': [
    { icon: 'dots', html: 'Bấm <b>⋮</b>' },
    { icon: 'install', html: '<b>Cài đặt ứng dụng</b>' },
    home,
  ],
  'android-other': otherSteps,
  'desktop-firefox': [
    { icon: 'compass', html: 'Mở bằng <b>Chrome / Edge</b>' },
    { icon: 'install', html: 'Cài game' },
  ],
  'desktop-chromium': [{ icon: 'install', html: 'Bấm nút <b>Cài</b> trên thanh địa chỉ' }, home],
  'mac-safari': [
    { icon: 'menu', html: 'Menu <b>Tệp</b>' },
    { icon: 'dock', html: '<b>Thêm vào Dock</b>' },
    home,
  ],
  other: otherSteps,
};
