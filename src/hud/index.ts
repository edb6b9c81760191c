// The HUD, its panels and the screens around the street: film mode, the
// pause menu, the page router and the title screen with its name prompt.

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
