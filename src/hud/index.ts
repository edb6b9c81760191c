// The HUD, its panels and the screens around the street: the UI kit, the
// page overlays' fitting and notice queue, film mode, the pause menu, the
// page router and the title screen with its name prompt.

export * from './kit';
export * from './overlays';
export * from './frame';
export * from './panels';
export * from './film';
export * from './pause';
export * from './routing';
export * from './title';
export * from './business';
export * from './decisions';
export * from './cards';
export * from './daySummary';
export * from './photo';
export * from './papers';
export * from './notices';
