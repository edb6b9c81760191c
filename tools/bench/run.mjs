// Runs a TypeScript benchmark module under Node through Vite's module runner
// (no bundle written, the project's page configuration left out) and calls
// its `main` with the remaining arguments.
import { runnerImport } from 'vite';

const [file, ...args] = process.argv.slice(2);
const { module } = await runnerImport(file, { configFile: false, logLevel: 'error' });
await module.main(args);
