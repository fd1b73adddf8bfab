// The page's service worker: after one visit the game starts without the
// network. Its cache is named after a hash of the built files (filled in by the
// build), so a new build fills a cache of its own, whole, and deletes the old
// one only when it takes over: a page is never served half old, half new.
// Paths are relative to the worker, so the page works under any sub-path.
var kCache = 'noodlecart-@NOODLECART_FILES_HASH@';
var kFiles = [@NOODLECART_FILES@];

function fileUrl(name) {
  return new URL(name, self.registration.scope).href;
}

self.addEventListener('install', function (event) {
  // addAll stores every file or none; the network is asked past any HTTP cache.
  event.waitUntil(caches.open(kCache).then(function (cache) {
    return cache.addAll(kFiles.map(function (name) {
      return new Request(fileUrl(name), {cache: 'reload'});
    }));
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('noodlecart-') === 0 && name !== kCache;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// Cache first: the page (whatever its query), the script, the .wasm and the
// data come from this build's cache; anything else from the network.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  event.respondWith(caches.open(kCache).then(function (cache) {
    return cache.match(request, {ignoreSearch: true});
  }).then(function (cached) {
    return cached || fetch(request);
  }));
});
