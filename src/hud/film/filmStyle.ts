/** Page markers of film mode. */
export const FILM_CLASS = 'qnvl-film';
export const FILM_CSS_ID = 'qnvl-film-css';
export const FILM_MARK_ID = 'qnvl-film-mark';
export const FILM_TIP_ID = 'qnvl-film-tip';

/** While the body is in film mode the page's HUD-like overlays are not displayed, whatever their inline style. */
export const filmCss = `
body.${FILM_CLASS} #cert-btn,
body.${FILM_CLASS} .qnvl-move-pill,
body.${FILM_CLASS} #qnvl-push-ask,
body.${FILM_CLASS} #update-banner,
body.${FILM_CLASS} [data-hud] { display: none !important; }
#${FILM_MARK_ID} {
  position: fixed;
  right: max(12px, env(safe-area-inset-right));
  bottom: max(12px, env(safe-area-inset-bottom));
  z-index: 900;
  display: none;
  align-items: center;
  gap: 6px;
  padding: 5px 10px 5px 5px;
  border-radius: 999px;
  background: #fffdf6d9;
  color: #9a3b28;
  font: 700 13px 'Baloo 2', system-ui, sans-serif;
  box-shadow: 0 2px 8px #0003;
  pointer-events: none;
}
body.${FILM_CLASS} #${FILM_MARK_ID} { display: flex; }
#${FILM_MARK_ID} img { width: 22px; height: 22px; border-radius: 6px; }
#${FILM_TIP_ID} {
  position: fixed;
  top: max(16px, calc(env(safe-area-inset-top) + 16px));
  left: 50%;
  transform: translateX(-50%);
  z-index: 901;
  color: #fff;
  background: #2b211be6;
  padding: 8px 14px;
  border-radius: 12px;
  font: 600 14px 'Mali', system-ui, sans-serif;
  pointer-events: none;
  transition: opacity 0.4s;
}
`;
