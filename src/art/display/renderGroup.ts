import { Container } from 'pixi.js';

/** Wraps a display object in a container that is its own render group, at depth z when given. */
export function renderGroup(child: Container, z?: number): Container {
  const group = new Container({ isRenderGroup: true });
  group.addChild(child);
  if (z !== undefined) group.zIndex = z;
  return group;
}

