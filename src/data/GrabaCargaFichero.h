#pragma once
// Save files written so that a failed save never destroys the previous one: everything goes to a
// new file beside it ("<name>.NUEVO"), which replaces the old file only once it was written and
// flushed whole. A save that fails half-way leaves the old file as it was and no new file behind.
#include <cstdint>
#include <functional>

class Fichero;
class SistemaFicheros;
class FlujoEscrituraMemoria;
class FlujoLecturaMemoria;

// Runs `escribe` on a new file for the relative name `nombre` and, when it answers 0 and every
// byte reached the disk, puts the file in place of the old one. 0 on success, 1 on any failure.
int32_t GrabaFicheroSeguro(SistemaFicheros& sistema, const char* nombre,
                           const std::function<int32_t(Fichero*)>& escribe);

// A file the program could not read whole is never written over: before its replacement is
// written, this keeps it beside under "<name>.ILEGIBLE" (or ".ILEGIBLE2", ... when that name is
// taken) and says so on the diagnostic output, naming `motivo`. True when the file is kept or
// there is no file on disk to keep; false, with a message, when it could not be copied: the caller
// must then leave the file as it is.
bool GuardaCopiaIlegible(SistemaFicheros& sistema, const char* nombre, const char* motivo);

// A whole save: the bytes written to `flujo` as one "SAVT" block in the file `nombre`.
int32_t GrabaPartidaEnFichero(SistemaFicheros& sistema, const char* nombre, const FlujoEscrituraMemoria& flujo);
// Reads the "SAVT" block of the file `nombre` into `flujo`: the codes of
// `FlujoLecturaMemoria::CargaBloque` (0 also for an empty save), BLOQUE_SIN_FICHERO when the file
// is missing. On any failure the reader is empty.
int32_t CargaPartidaDeFichero(SistemaFicheros& sistema, const char* nombre, FlujoLecturaMemoria& flujo);
