import type { Container, FederatedPointerEvent, Rectangle } from 'pixi.js';
import type { SceneCamera } from './SceneCamera';

/**
 * Lets the player drag the camera on the stage, which takes every pointer.
 * Returns the function that unbinds it.
 */
export function bindCameraInput(stage: Container, screen: Rectangle, camera: SceneCamera, now: () => number): () => void {
  const press = (e: FederatedPointerEvent) => camera.press(e.global.x, e.global.y, now(), screen.width, e.pointerType === 'touch');
  const move = (e: FederatedPointerEvent) => camera.move(e.global.x, e.global.y, now());
  const release = () => camera.release();
  stage.eventMode = 'static';
  stage.hitArea = screen;
  stage.on('pointerdown', press);
  stage.on('globalpointermove', move);
  stage.on('pointerup', release);
  stage.on('pointerupoutside', release);
  return () => {
    stage.off('pointerdown', press);
    stage.off('globalpointermove', move);
    stage.off('pointerup', release);
    stage.off('pointerupoutside', release);
  };
}
