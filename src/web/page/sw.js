// Keeps a copy of the game's files so that it plays offline once loaded. Each build has its
// own cache (version.js names the build and every file of the page); a new build's copy
// replaces the old one once complete. Requests are answered from the copy when it has them,
// else from the network.
importScripts('version.js');
const build = self.wulinBuild;
const cacheName = 'wulin-' + build.version;
const files = ['./', ...build.site];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('wulin-') && n !== cacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // The page's address may carry the game's arguments; the copy is the same page.
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(event.request, { ignoreSearch: event.request.mode === 'navigate' }))
    .then((hit) => hit || fetch(event.request)));
});
