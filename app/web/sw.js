'use strict';
// The game's offline copy. Every file of one published version is kept in one cache, named
// after the version; the build writes the version and the file list (with each file's
// digest) below. A new version is fetched whole into a cache of its own, each file checked
// against its digest, and takes over only once no page of the old one is open; then the old
// cache is deleted. A page never gets files of two versions.
const VERSION = '@VERSION@';
const CACHE = 'vetclinic-' + VERSION;
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((f) => new Request(f.path, { cache: 'reload', integrity: f.integrity })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('vetclinic-') && k !== CACHE)
                                    .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    // The page's address may carry a query; the file is the same.
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    const response = await fetch(request);
    // Files beside the published ones (a test page and its scripts) are kept as they come.
    if (response.ok && response.type === 'basic') cache.put(request, response.clone());
    return response;
  }));
});
