// The page's side of the browser backend (platform/web/page_interface.h), linked into every web
// program with --js-library. The work is done by the page (web/page.js) through Module.page;
// page_wait suspends the program with Asyncify until the page wakes it.
mergeInto(LibraryManager.library, {
  page_wait: function(milliseconds) {
    return Asyncify.handleSleep(function(wakeUp) { Module['page'].wait(milliseconds, wakeUp); });
  },
  page_present: function(rgba, width, height) {
    Module['page'].present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
  },
  page_set_title: function(title) { Module['page'].setTitle(UTF8ToString(title)); },
  page_program_ended: function(status) { Module['page'].ended(status); },
  page_now_ms: function() { return performance.now(); },
});
