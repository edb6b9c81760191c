import { ExtensionType, extensions, type GlTexture } from 'pixi.js';
import { ATLAS_PAGE_UPLOAD, type AtlasPageSource } from './AtlasPageSource';

type GL = WebGLRenderingContext | WebGL2RenderingContext;

/**
 * The WebGL upload of a shared page: a new texture is sized to the page and
 * takes the drawn part; later uploads take only what was drawn since. WebGL 1
 * cannot upload part of a canvas, so there every upload takes the whole page.
 */
export const atlasPageUpload = {
  extension: { type: ExtensionType.TextureUploaderWebGL, name: ATLAS_PAGE_UPLOAD },
  id: ATLAS_PAGE_UPLOAD,
  upload(source: AtlasPageSource, glTexture: GlTexture, gl: GL, webGLVersion: number): void {
    const { pixelWidth: width, pixelHeight: height } = source;
    const { target, format, type } = glTexture;
    const fresh = glTexture.width !== width || glTexture.height !== height;
    if (fresh) {
      gl.texImage2D(target, 0, glTexture.internalFormat, width, height, 0, format, type, null);
      glTexture.width = width;
      glTexture.height = height;
    }
    const rect = fresh ? source.drawn.takeAll() : source.drawn.takeChanged();
    if (!rect) return;
    const canvas = source.resource as TexImageSource;
    if (webGLVersion !== 2) {
      gl.texSubImage2D(target, 0, 0, 0, format, type, canvas);
      return;
    }
    const gl2 = gl as WebGL2RenderingContext;
    gl2.pixelStorei(gl2.UNPACK_SKIP_PIXELS, rect.x);
    gl2.pixelStorei(gl2.UNPACK_SKIP_ROWS, rect.y);
    gl2.texSubImage2D(target, 0, rect.x, rect.y, rect.w, rect.h, format, type, canvas);
    gl2.pixelStorei(gl2.UNPACK_SKIP_PIXELS, 0);
    gl2.pixelStorei(gl2.UNPACK_SKIP_ROWS, 0);
  },
};

// A renderer takes in the uploads registered before it starts: whatever starts one loads this module first.
extensions.add(atlasPageUpload);
