// SDL sizes the canvas's backing store by the device pixel ratio. The page
// caps it (Module.canvasPixelRatio in pre.js): a phone at ratio 3 would draw
// nine times the pixels of its CSS size for text that is no sharper to the eye;
// and while frames come too slowly it draws fewer still.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    return Module.canvasPixelRatio();
  },
});
