// One browser profile in miniature: a Web Locks manager and broadcast
// channels shared by the windows a test opens.

type Grant = () => void;

export class FakeLocks {
  holder: { reject(error: unknown): void } | null = null;
  private readonly queue: Grant[] = [];

  request(_name: string, options: LockOptions, callback: (lock: Lock | null) => unknown): Promise<unknown> {
    return new Promise((resolve, reject) => {
      const grant = () => {
        const entry = { reject };
        this.holder = entry;
        Promise.resolve(callback({ name: 'quenvale/play', mode: 'exclusive' } as Lock)).then((value) => {
          if (this.holder === entry) {
            this.holder = null;
            this.queue.shift()?.();
          }
          resolve(value);
        });
      };
      if (options.steal) {
        const old = this.holder;
        this.holder = null;
        old?.reject(new DOMException('stolen', 'AbortError'));
        grant();
      } else if (!this.holder) grant();
      else if (options.ifAvailable) Promise.resolve(callback(null)).then(resolve);
      else this.queue.push(grant);
    });
  }
}

export class FakeChannelBus {
  readonly channels = new Set<FakeChannel>();

  open(): FakeChannel {
    const channel = new FakeChannel(this);
    this.channels.add(channel);
    return channel;
  }
}

export class FakeChannel extends EventTarget {
  readonly posted: unknown[] = [];
  constructor(private readonly bus: FakeChannelBus) {
    super();
  }

  postMessage(data: unknown): void {
    this.posted.push(data);
    for (const other of this.bus.channels) {
      if (other !== this) void Promise.resolve().then(() => other.dispatchEvent(new MessageEvent('message', { data })));
    }
  }

  close(): void {
    this.bus.channels.delete(this);
  }
}
