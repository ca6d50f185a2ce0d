// The single-instance lock: a file in the user's runtime folder, locked with flock while the
// program runs and holding its process id. The kernel drops the lock when the process ends, so
// a lock left by a crash never keeps the game from starting.
#pragma once

#include <string>

namespace plataforma {

// The lock file's path for a name ($XDG_RUNTIME_DIR, else /tmp with the user id in the name).
std::string RutaCerrojo(const char* nombre);

}  // namespace plataforma
