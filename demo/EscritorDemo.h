// The demo data set is written by a set of writers, one per kind of file. Each writer lives in a
// source file of its own in this folder and registers itself with a static `RegistroEscritorDemo`,
// so that adding a kind of file never touches the others.
#pragma once

#include <filesystem>
#include <string>

namespace demo {

// A writer receives the install folder (which holds DATA/ and OUTPUT/) and returns 0 on success.
using FuncionEscritor = int (*)(const std::filesystem::path& carpetaInstalacion);

// The pack step packs what every other writer put under DATA/, so it runs last: the program refuses
// a writer ordered at or after it.
constexpr int kOrdenPacks = 9000;

struct RegistroEscritorDemo {
    // `orden` sorts the writers: lower runs first (a pack writer runs after the files it packs).
    RegistroEscritorDemo(const char* nombre, int orden, FuncionEscritor funcion);
};

}  // namespace demo
