// A local-storage stand-in that can be made full: writes past `quota`
// characters (keys and values counted) throw as browsers do.

export class MemoryStorage implements Storage {
  private readonly items = new Map<string, string>();
  quota = Infinity;
  /** Every read and write throws while set, as in a browser that forbids storage. */
  broken = false;

  get length(): number {
    return this.items.size;
  }

  key(index: number): string | null {
    return [...this.items.keys()][index] ?? null;
  }

  getItem(key: string): string | null {
    this.check();
    return this.items.get(key) ?? null;
  }

  setItem(key: string, value: string): void {
    this.check();
    const text = String(value);
    const used = this.used() - (this.items.has(key) ? key.length + this.items.get(key)!.length : 0);
    if (used + key.length + text.length > this.quota) {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    }
    this.items.set(key, text);
  }

  removeItem(key: string): void {
    this.check();
    this.items.delete(key);
  }

  clear(): void {
    this.items.clear();
  }

  used(): number {
    let total = 0;
    for (const [key, value] of this.items) total += key.length + value.length;
    return total;
  }

  /** Fills the storage up to `quota` less `room` characters. */
  fillTo(quota: number, room = 0): void {
    this.quota = quota;
    const pad = quota - room - this.used() - 'pad'.length;
    if (pad > 0) this.items.set('pad', 'x'.repeat(pad));
  }

  private check(): void {
    if (this.broken) throw new DOMException('The operation is insecure.', 'SecurityError');
  }
}
