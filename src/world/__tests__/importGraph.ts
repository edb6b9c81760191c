// What a module loads and what it reads of the machine, from its syntax tree:
// the imports it makes (static, re-exports, dynamic and those of types), the
// modules its tests mock, and every place its running code touches a clock or
// a chance outside the world's generator.

import { existsSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { parseSync } from 'vite';

export interface ModuleFacts {
  /** Every module it imports, as written, types too (`import('./a').A`). */
  imports: string[];
  /** The imports that load code when it runs: all but those of types only. */
  codeImports: string[];
  /** What of the machine its code reads, with the line: "Date.now (line 3)". */
  reads: string[];
  /** The modules it replaces with `vi.mock` or `vi.doMock`, as written. */
  mocks: string[];
}

/** Globals whose every use reads the machine: the clock, the wall time, the host's chance. */
const MACHINE_GLOBALS = new Set(['Date', 'performance', 'crypto']);
/** Names of the global object, through which those globals are reached too. */
const GLOBAL_OBJECTS = new Set(['globalThis', 'window', 'self', 'global']);
/** Type-only syntax holds no running code; these nodes of the typed syntax still do. */
const VALUE_TS_NODES = new Set([
  'TSAsExpression',
  'TSSatisfiesExpression',
  'TSNonNullExpression',
  'TSEnumDeclaration',
  'TSEnumMember',
  'TSParameterProperty',
  'TSExportAssignment',
]);
/** Where an identifier names a key, a property or a label rather than a value. */
const KEYED = new Set(['Property', 'MethodDefinition', 'PropertyDefinition']);
const NAMING = new Set([
  'LabeledStatement',
  'BreakStatement',
  'ContinueStatement',
  'ImportSpecifier',
  'ExportSpecifier',
]);

interface Node {
  type: string;
  start: number;
  [key: string]: unknown;
}

type Visit = (node: Node, parent: Node | null, key: string) => void;

function isNode(value: unknown): value is Node {
  return typeof value === 'object' && value !== null && typeof (value as Node).type === 'string';
}

/** Visits every node of running code with its parent and the parent's key that holds it. */
function walk(node: Node, visit: Visit, parent: Node | null = null, key = ''): void {
  if (node.type.startsWith('TS') && !VALUE_TS_NODES.has(node.type)) return;
  visit(node, parent, key);
  for (const [childKey, value] of Object.entries(node)) {
    for (const child of Array.isArray(value) ? value : [value]) if (isNode(child)) walk(child, visit, node, childKey);
  }
}

/** Visits every node, types included. */
function walkAll(node: Node, visit: (node: Node) => void): void {
  visit(node);
  for (const value of Object.values(node)) {
    for (const child of Array.isArray(value) ? value : [value]) if (isNode(child)) walkAll(child, visit);
  }
}

/** The text of a string literal, or null for any other node. */
function literalText(node: unknown): string | null {
  return isNode(node) && node.type === 'Literal' && typeof node.value === 'string' ? node.value : null;
}

/** The name a member expression reads, when it is written out. */
function memberName(node: Node): string | null {
  const property = node.property as Node;
  if (!node.computed && property.type === 'Identifier') return property.name as string;
  if (node.computed && property.type === 'Literal' && typeof property.value === 'string') return property.value;
  return null;
}

/** The identifier a member expression is taken from, when it is one. */
function objectName(node: Node): string | null {
  const object = node.object as Node;
  return object.type === 'Identifier' ? (object.name as string) : null;
}

/** Whether an identifier names a value here. */
function isReference(parent: Node | null, key: string): boolean {
  if (!parent) return true;
  if (parent.type === 'MemberExpression' && key === 'property') return Boolean(parent.computed);
  if (KEYED.has(parent.type) && key === 'key') return Boolean(parent.computed);
  return !NAMING.has(parent.type);
}

/** What of the machine one node reads, or null. */
function machineRead(node: Node, parent: Node | null, key: string): string | null {
  if (node.type === 'Identifier' && MACHINE_GLOBALS.has(node.name as string) && isReference(parent, key)) {
    const taken = parent?.type === 'MemberExpression' && key === 'object';
    return taken ? `${node.name}.${memberName(parent) ?? '[…]'}` : (node.name as string);
  }
  if (node.type === 'MemberExpression') {
    const object = objectName(node);
    const name = memberName(node);
    if (object === 'Math' && (name === 'random' || name === null)) return 'Math.random';
    if (object && GLOBAL_OBJECTS.has(object) && name && MACHINE_GLOBALS.has(name)) return `${object}.${name}`;
  }
  const init = node.init;
  if (node.type === 'VariableDeclarator' && isNode(init) && init.type === 'Identifier' && init.name === 'Math') {
    return 'Math taken apart';
  }
  return null;
}

export function moduleFacts(file: string, source: string): ModuleFacts {
  const parsed = parseSync(file, source, { lang: file.endsWith('.tsx') ? 'tsx' : 'ts' });
  if (parsed.errors.length > 0) throw new Error(`${file}: ${parsed.errors[0].message}`);
  const { staticImports, staticExports, dynamicImports } = parsed.module;
  // An imported binding that is exported again carries its import's module
  // too; only `export … from` names a module after its names.
  const reExported = (e: (typeof staticExports)[number]) =>
    e.entries.flatMap((entry) => (entry.moduleRequest && entry.moduleRequest.start > entry.start ? [entry.moduleRequest.value] : []));
  const reExports = staticExports.flatMap(reExported);
  // A computed module name cannot be followed; it is reported as written.
  const dynamic = dynamicImports.map((d) => source.slice(d.moduleRequest.start, d.moduleRequest.end)).map((request) => request.replace(/^(['"`])(.*)\1$/, '$2'));
  const typeQueries: string[] = [];
  const mocks: string[] = [];
  walkAll(parsed.program as unknown as Node, (node) => {
    const typeQuery = node.type === 'TSImportType' ? literalText(node.source) : null;
    if (typeQuery) typeQueries.push(typeQuery);
    const callee = node.type === 'CallExpression' ? (node.callee as Node) : null;
    if (callee?.type === 'MemberExpression' && objectName(callee) === 'vi' && ['mock', 'doMock'].includes(memberName(callee) ?? '')) {
      const mocked = literalText((node.arguments as Node[])[0]);
      if (mocked) mocks.push(mocked);
    }
  });
  const imports = [...staticImports.map((i) => i.moduleRequest.value), ...reExports, ...dynamic, ...typeQueries];
  // Under verbatim module syntax only `import type` and `export type` are
  // dropped from the built code; `import { type A }` still loads its module.
  const typesOnly = (statement: { start: number; end: number }) => /^(import|export)\s+type\s/.test(source.slice(statement.start, statement.end));
  const codeImports = [
    ...staticImports.filter((i) => !typesOnly(i)).map((i) => i.moduleRequest.value),
    ...staticExports.filter((e) => !typesOnly(e)).flatMap(reExported),
    ...dynamic,
  ];
  const reads: string[] = [];
  walk(parsed.program as unknown as Node, (node, parent, key) => {
    const read = machineRead(node, parent, key);
    if (read) reads.push(`${read} (line ${source.slice(0, node.start).split('\n').length})`);
  });
  return { imports, codeImports, reads, mocks };
}

/** The file a relative import names, or null when there is none. */
export function resolveImport(from: string, request: string): string | null {
  const base = join(dirname(from), request);
  const candidates = [base, `${base}.ts`, `${base}.tsx`, join(base, 'index.ts'), join(base, 'index.tsx')];
  return candidates.find((path) => existsSync(path) && statSync(path).isFile()) ?? null;
}
