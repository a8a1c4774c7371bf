// How the page hands input to the program, compiled into every web program (--pre-js): plain
// calls of the program's exported functions, which only queue the input. (ccall is not used: while
// the program is suspended in a wait it would return a promise tied to the program's own resumption
// instead of the function's result.)
Module['input'] = {
  // Whether the key stands for codes of the programs; then they are queued.
  key: function(name, modifiers) {
    return withString(name, function(text) { return Module['_page_key'](text, modifiers); }) !== 0;
  },
  // `modifiers`: the modifier keys held, in the bits `key` takes.
  mouse: function(x, y, buttons, modifiers) { Module['_page_mouse'](x, y, buttons, modifiers); },
  wheel: function(notches) { Module['_page_wheel'](notches); },
  fileArrived: function(name) {
    withString(name, function(text) { Module['_page_file_arrived'](text); });
  },
};

// Calls use(pointer) with `text` as a C string in the program's memory.
function withString(text, use) {
  var size = lengthBytesUTF8(text) + 1;
  var pointer = _malloc(size);
  try {
    stringToUTF8(text, pointer, size);
    return use(pointer);
  } finally {
    _free(pointer);
  }
}
