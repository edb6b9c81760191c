// The accounting certificate, kept in the browser's storage outside any
// save: the course is taken once per device.

import { readJson, writeJson } from '../../platform/pageStorage';
import { accountingRemark } from './remarks';

export interface Certificate {
  name: string;
  /** Two lines joined by a line break. */
  remark: string;
  /** The issue date in the vi-VN short form. */
  date: string;
  /** Issue time plus 48 hours, in ms since the epoch. */
  until: number;
}

export const CERT_KEY = 'quenvale/cert';
const VALID_MS = 48 * 3600 * 1000;

/** Today in the vi-VN short date form ("30/9/2026"). */
export function todayText(now = new Date()): string {
  return now.toLocaleDateString('vi-VN');
}

/** Issues and stores a certificate with a fresh remark (a storage failure is ignored). */
export function issueCertificate(name: string, now = Date.now()): Certificate {
  const certificate: Certificate = { name, remark: accountingRemark(), date: todayText(new Date(now)), until: now + VALID_MS };
  writeJson(CERT_KEY, certificate);
  return certificate;
}

function isCertificate(value: unknown): value is Certificate {
  if (typeof value !== 'object' || value === null) return false;
  const { name, remark, date } = value as Record<string, unknown>;
  return typeof name === 'string' && typeof remark === 'string' && typeof date === 'string';
}

/** The stored certificate; null when absent or unreadable. */
export function storedCertificate(): Certificate | null {
  const value = readJson(CERT_KEY);
  return isCertificate(value) ? value : null;
}
