import { describe, expect, it } from 'vitest';
import { deviceProfile, type DeviceFacts } from '../deviceProfile';

const iphone = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 Mobile/15E148';
const ipadDesktop = 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 Version/17.0 Safari/605.1.15';
const android = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 Chrome/125.0 Mobile Safari/537.36';
const linux = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 Version/17.0 Safari/605.1.15';

function facts(userAgent: string, more: Partial<DeviceFacts> = {}): DeviceFacts {
  return {
    userAgent,
    maxTouchPoints: 0,
    devicePixelRatio: 2,
    deviceMemory: undefined,
    hardwareConcurrency: undefined,
    gpu: '',
    app: false,
    ...more,
  };
}

describe('deviceProfile', () => {
  it.each([
    ['an iPhone in a browser', facts(iphone), 'ios', 1],
    ['an iPhone in the shell, memory unknown', facts(iphone, { app: true }), 'ios', 2],
    ['an iPad asking for the desktop site', facts(ipadDesktop, { maxTouchPoints: 5 }), 'ios', 1],
    ['an Android phone with 3 GB', facts(android, { deviceMemory: 3 }), 'android', 1],
    ['an Android phone with 4 GB', facts(android, { deviceMemory: 4 }), 'android', 2],
    ['an Android phone with 4 cores', facts(android, { deviceMemory: 8, hardwareConcurrency: 4 }), 'android', 1],
    ['an Android phone, nothing known', facts(android), 'android', 2],
    ['a big Android phone in the shell', facts(android, { deviceMemory: 8, hardwareConcurrency: 8, app: true }), 'android', 3],
    ['a desktop', facts(linux, { gpu: 'ANGLE (NVIDIA)' }), 'desktop', 3],
    ['a desktop drawing in software', facts(linux, { gpu: 'Google SwiftShader' }), 'desktop', 1],
    ['a desktop on llvmpipe', facts(linux, { gpu: 'llvmpipe (LLVM 15.0.6, 256 bits)' }), 'desktop', 1],
  ])('gives %s the platform %s and at most tier %i', (_name, given, platform, maxTier) => {
    const profile = deviceProfile(given);
    expect([profile.platform, profile.maxTier]).toEqual([platform, maxTier]);
  });

  it('caps the pixel ratio at 3 and reads a missing one as 1', () => {
    expect(deviceProfile(facts(linux, { devicePixelRatio: 4 })).dpr).toBe(3);
    expect(deviceProfile(facts(linux, { devicePixelRatio: undefined })).dpr).toBe(1);
  });
});
