// The editor's key_texts printer (platform/key_texts.h): its command table as the docs give it.
#include "platform/key_texts.h"
#include "editor/keys.h"

int main(int argc, char** argv) {
  return platform::key_texts_main(argc, argv, vexdraw::command_table());
}
