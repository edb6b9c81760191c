import { ExtensionType, extensions, type GlTexture } from 'pixi.js';
import { releaseCanvas } from '../ArtHost';
import { BAKED_CANVAS_UPLOAD, type BakedCanvasSource } from '../BakedCanvasSource';
import { premultiply } from './premultiply';

type GL = WebGLRenderingContext | WebGL2RenderingContext;

/**
 * The WebGL upload of a baked canvas: a new texture is sized to the canvas,
 * and it takes the pixels the source names (a shared page only its drawn
 * part, later only what was drawn since) read out of the canvas as numbers.
 * Handed the canvas itself, the desktop web view keeps a copy of the whole
 * canvas beside the canvas and the texture for as long as the canvas lives,
 * so every picture would be held three times; a copy read out here is
 * garbage once the texture has it, and a picture shown only as a texture
 * lets its canvas go as well. Pixels that the texture takes
 * premultiplied are premultiplied here, not by the upload: Chromium's
 * software path converts them at two to three times the cost.
 */
export const bakedCanvasUpload = {
  extension: { type: ExtensionType.TextureUploaderWebGL, name: BAKED_CANVAS_UPLOAD },
  id: BAKED_CANVAS_UPLOAD,
  upload(source: BakedCanvasSource, glTexture: GlTexture, gl: GL): void {
    const { pixelWidth: width, pixelHeight: height } = source;
    const { target, format, type } = glTexture;
    const fresh = glTexture.width !== width || glTexture.height !== height;
    if (fresh) {
      gl.texImage2D(target, 0, glTexture.internalFormat, width, height, 0, format, type, null);
      glTexture.width = width;
      glTexture.height = height;
    }
    const rect = source.pixelsToUpload(fresh);
    const ctx = rect && (source.resource as HTMLCanvasElement).getContext('2d');
    if (!rect || !ctx) return;
    const pixels = ctx.getImageData(rect.x, rect.y, rect.w, rect.h).data;
    // The renderer turned premultiplying on for this source, and keeps it on for the next one that wants it.
    const premultiplied = source.alphaMode === 'premultiply-alpha-on-upload';
    if (premultiplied) {
      premultiply(pixels);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    }
    gl.texSubImage2D(target, 0, rect.x, rect.y, rect.w, rect.h, format, type, pixels);
    if (premultiplied) gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
    if (source.textureOnly) releaseCanvas(source.resource as HTMLCanvasElement);
  },
};

// A renderer takes in the uploads registered before it starts: whatever starts one loads this module first.
extensions.add(bakedCanvasUpload);
