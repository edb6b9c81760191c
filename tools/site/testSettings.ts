// The settings the tests build with: the test rig's hosts and a push key
// whose private half nobody keeps (a browser subscribes with it; nothing is
// ever sent to it).

export const testHost = 'api.quenvale.test';
export const testFormerHost = 'quenvale-old.test';
export const testVapidKey = 'BJ5_gQZLgjj6S9nUEPj97uEOTY57ztpmBECqZOqRJlSk1r9_VFVYaTiJqytaCtAodPjpq_VgGh4y08PQ7RixbuI';
