// Devices for tests that carry data from one to another: each has its own
// local storage and its own IndexedDB (fake-indexeddb), and the page's
// modules are loaded afresh on every switch, as on a different machine.

import { IDBFactory } from 'fake-indexeddb';
import { vi } from 'vitest';

interface Device {
  local: Map<string, string>;
  idb: IDBFactory;
}

const devices = new Map<string, Device>();
let current: Device | null = null;

function keep(device: Device): void {
  device.local.clear();
  for (let i = 0; i < localStorage.length; i++) {
    const key = localStorage.key(i)!;
    device.local.set(key, localStorage.getItem(key)!);
  }
}

/** Makes `name` the device the page runs on (made empty the first time); the caller imports the modules again. */
export function onDevice(name: string): void {
  if (current) keep(current);
  let device = devices.get(name);
  if (!device) {
    device = { local: new Map(), idb: new IDBFactory() };
    devices.set(name, device);
  }
  localStorage.clear();
  for (const [key, value] of device.local) localStorage.setItem(key, value);
  vi.stubGlobal('indexedDB', device.idb);
  vi.resetModules();
  current = device;
}

/** Forgets every device. */
export function dropDevices(): void {
  devices.clear();
  current = null;
}
