// Street vendors walking their rounds: the carrying-pole vendor, the scrap
// collector, the bread seller and the ice-cream man.

import type { Sim } from '../Sim';
import { simMethods } from '../extendSim';
import type { Look, Person } from '../records';
import { pick } from '../core/pick';
import { viewCentre } from '../core/view';

export type VendorKind = NonNullable<Person['vendor']>;

declare module '../Sim' {
  interface Sim {
    spawnVendor(): void;
  }
}

export const vendorKinds: readonly VendorKind[] = ['ganh', 'vechai', 'banhmi', 'kem'];
export const vendorLooks: Readonly<Record<VendorKind, Look>> = {
  ganh: { shirt: 0xe7a0b8, pants: 0x3c3a38, head: 'nonla', accent: 0xf1dca2, top: 'baba' },
  vechai: { shirt: 0x8a9a7a, pants: 0x4a4440, head: 'cap', accent: 0x6b8f71, top: 'shirt' },
  banhmi: { shirt: 0xf3f0e6, pants: 0x3f5f86, head: 'cap', accent: 0xd9544d, top: 'tee' },
  kem: { shirt: 0x7fb6d9, pants: 0x3c3a38, head: 'cap', accent: 0xf2c43d, top: 'tee' },
};
const VENDOR_LINE = 24;

simMethods({
  spawnVendor(): void {
    const out = this.people.filter((p) => p.vendor !== null && p.state !== 'gone');
    if (out.length >= 1 + this.lively.effective) return;
    const free = vendorKinds.filter((v) => !out.some((p) => p.vendor === v));
    if (free.length === 0) return;
    const vendor = pick(this, free);
    const side = this.rand() < 0.5 ? -1 : 1;
    const x = this.offscreenX(side, viewCentre(this));
    const y = this.config.walkY + VENDOR_LINE;
    const p = this.newPerson('passer', null, { ...vendorLooks[vendor] }, x, y, side === 1 ? -1 : 1, { vendor });
    this.bindRole(p, vendor);
    p.wait = 1 + this.rand() * 2;
    p.exitX = this.offscreenX(-side, x);
    this.people.push(p);
  },
});
