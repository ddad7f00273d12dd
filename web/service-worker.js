// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
//
// The hosted page's worker: it keeps the folder's few files on the device at
// the first visit and answers from them, so that the exercise opens offline.
// A new build has a new version: its files replace the old ones whole.
'use strict';

const VERSION = /*@VERSION@*/;
const FILES = /*@FILES@*/;
const CACHE = `tetrafor-${VERSION}`;

self.addEventListener('install', (event) => {
  // Where the browser can, the page's load races the network against this
  // worker, without waiting for the worker to start: the network's answer
  // wins while there is one, the kept copy when there is none.
  if (event.addRoutes) {
    event.addRoutes([{ condition: { requestMode: 'navigate' }, source: 'race-network-and-fetch-handler' }]).catch(() => {});
  }
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting())
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('tetrafor-') && name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim())
  );
});

// The page itself from the network while there is one, so that a teacher's
// new build runs at the learner's next load, kept for the loads without one;
// the other files from the kept copy first (a new build's have a new cache).
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  event.respondWith(
    caches.open(CACHE).then((cache) => {
      const kept = () => cache.match(request, { ignoreSearch: true });
      if (request.mode !== 'navigate') return kept().then((copy) => copy || fetch(request));
      return fetch(request)
        .then((response) => {
          if (!response.ok) return kept().then((copy) => copy || response);
          // The page goes on at once; its copy is kept meanwhile.
          event.waitUntil(cache.put(request, response.clone()).catch(() => {}));
          return response;
        })
        .catch(() => kept().then((copy) => copy || Response.error()));
    })
  );
});
