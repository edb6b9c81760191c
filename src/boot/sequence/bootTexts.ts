// The boot's own texts: the bug report's graphics line and the developer's frame line.

export const bootTexts = {
  gpu: (renderer: string, maxTexture: string) => `${renderer} · tex tối đa ${maxTexture}`,
  unknown: '?',
  frameLine: (build: string, fps: number, people: number, vehicles: number) =>
    `v${build} · ${fps} fps · ${people} người · ${vehicles} xe`,
};
