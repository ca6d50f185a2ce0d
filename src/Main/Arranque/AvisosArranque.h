// What the program tells the person who starts it, beside the game's own screens:
//   - one line on standard output once start-up has succeeded: how it runs (headless or in a
//     window), on which data folder, what it plays first and how to end it;
//   - a line on standard error, and exit code 4, when another copy already runs;
//   - a line on standard error, and exit code 3, when a step of start-up fails (its own reason
//     is said before it, by the step);
//   - the reason, on standard error and in a box over the window, and exit code 2, when the
//     mission named by "-Warp" cannot be started, or the recording named by "-Rolling" cannot be
//     played into it; the program then ends.
#pragma once

#include <cstdint>
#include <string>

constexpr int32_t kSalidaWarpFallido = 2;
constexpr int32_t kSalidaArranqueFallido = 3;
constexpr int32_t kSalidaOtraInstancia = 4;

// What the start line says.
struct DatosInicio {
    bool headless = false;
    std::string carpetaDatos;  // the install folder, as a path of this machine
    std::string mision;  // "-Warp"
    std::string recorrido;  // "-Rolling"
    std::string partida;  // "-PruebaCarga"
};

// "Brandolar 2: headless, data in /juego/, the front end; end it with Ctrl+C or SIGTERM"
std::string TextoInicio(const DatosInicio& datos);
void AnunciaInicio(const DatosInicio& datos);

// Said when start-up failed, before the program ends; the exit code is set too.
std::string TextoArranqueFallido();
void AnunciaArranqueFallido();

// Said by a second copy before it ends; the exit code is set too.
std::string TextoOtraInstancia();
void AnunciaOtraInstancia();

// Why the mission named by "-Warp" cannot be started, once its start has failed: a name the
// missions folder refuses, a mission file that does not exist, or one that could not be loaded.
std::string MotivoWarpFallido(const std::string& mision);
// Empty when the recording named by "-Rolling" (a file in "OUTPUT") can be played into the
// mission named by "-Warp": its header names that mission as both folder and file (in any case).
// Otherwise why not: the file cannot be read, or it was made on another mission.
std::string MotivoRecorridoWarp(const std::string& recorrido, const std::string& mision);
// A "-Warp" that does not give one mission name of at most 255 characters.
std::string MotivoWarpSinMision();
// Says the reason (standard error; a box as well when there is a window), sets the exit code and
// asks the program to end.
void AvisaWarpFallido(const std::string& motivo);

// The start of the mission "-Warp" asked for is watched: once the application has run the
// request, a start that left no mission is reported with `AvisaWarpFallido`. Called once per loop
// turn after the application's update.
void VigilaWarp(const std::string& mision);
void ActualizaVigilanciaWarp();
