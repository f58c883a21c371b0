// A save as the game writes one, with the key given on the command line: it builds for a key of
// the saved-progress table and fails to build for any other (see the saved_keys tests in
// CMakeLists.txt). Not a .cpp file, so that the test program does not take it in.
#include "hub/saved_progress.h"

#define SAVED_NAME(key) #key
#define NAMED(key) SAVED_NAME(key)

void save() { wl::saveProgress(NAMED(KEY)); }
