// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// Debian's own browsers, headless, for the page's tests and benchmarks: no
// browser is downloaded, and nothing is asked of the network.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const BROWSERS = {
  chromium: {
    browser: 'chrome',
    executablePath: '/usr/bin/chromium',
    args: [
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--disable-quic',
      '--no-first-run',
      '--no-default-browser-check',
      // The monkey's figures of the script's heap, measured after a collection.
      '--enable-precise-memory-info',
      '--js-flags=--expose-gc',
      // Chromium refuses to run as root inside its own sandbox.
      ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
    ],
  },
  firefox: {
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    args: [],
    extraPrefsFirefox: {
      'network.proxy.type': 0,
      'app.update.enabled': false,
      'browser.shell.checkDefaultBrowser': false,
      'datareporting.policy.dataSubmissionEnabled': false,
    },
  },
};

export async function launch(name) {
  const settings = BROWSERS[name];
  if (!settings) throw new Error(`unknown browser ${name}: chromium or firefox`);
  const profile = mkdtempSync(join(tmpdir(), `tetrafor-${name}-`));
  const browser = await puppeteer.launch({ ...settings, headless: true, userDataDir: profile, protocolTimeout: 60000 });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

export const fileUrl = (path) => pathToFileURL(path).href;
