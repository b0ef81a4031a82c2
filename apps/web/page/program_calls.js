// Calls from the page into the program with text: the text goes to the program's memory
// for the call and is freed after it. (ccall would wait for the program's own suspended wait
// to end before it freed anything.)
"use strict";

function callProgramWithText(program, call, text) {
  const address = program.allocateUTF8(text);
  try {
    return program[call](address);
  } finally {
    program._free(address);
  }
}
