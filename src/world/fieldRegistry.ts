// Initial values of the fields that the concern files add to the world. Kept
// apart from the class so that the class can run them without importing the
// concern files (which import the class).

export const fieldFactories: Array<() => object> = [];
