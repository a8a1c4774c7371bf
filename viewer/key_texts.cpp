// The viewer's key_texts printer (platform/key_texts.h): its command table as the docs give it.
#include "platform/key_texts.h"
#include "viewer/viewer_keys.h"

int main(int argc, char** argv) {
  return platform::key_texts_main(argc, argv, vexview::command_table());
}
