// What a movement may use, as the route search is told with every request: the capability word
// (one bit per kind of passage), its printable description, and the polygon-flag requirements
// that follow from a bicho's own build (a wire fence, a squeeze only small ones pass, a crouch).
#pragma once

#include <cstddef>
#include <cstdint>

#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Comun/FlagsMovimiento.h"

class Bicho;

enum CapacidadMovimiento : uint32_t {
    FL_USA_TRANSFERS = 0x1,
    FL_USA_ESCALAS = 0x2,
    FL_USA_BARRAS = 0x4,
    FL_USA_ENCARAMARSE = 0x8,
    FL_USA_VALLAS = 0x10,
    FL_USA_VALLAS_ESPECIALES = 0x20,
    FL_USA_PUERTAS_INTERIORES = 0x40,
    FL_USA_SECTORES_FUERA_MAPA = 0x80,
    FL_USA_BUSQUEDA_ALTERNATIVA_SECTORES_SOLOAGACHADOS = 0x100,
    FL_USA_SALTO_DE_ACANTILADOS = 0x200,
    FL_USA_SALTO_DE_ACANTILADOS_A_AGUA = 0x400,
    FL_NO_USA_AUTOTRANSFERS = 0x800,
    FL_USA_TRANSFERS_O_AUTOTRANSFERS_SOLO_SI_NECESARIO = 0x1000,
    FL_USA_MODO_3D = 0x2000,
};

// The whole description of every named bit with its separator, and the terminator.
constexpr size_t TAM_DESCRIPCION_CAPACIDADES = 362;

// Empties `buffer` and appends the name of every set bit of `capacidades`, lowest first, each
// followed by a blank (`saltoLinea` 0) or a line break; the text never passes `tam` bytes with
// its terminator. Nothing for a null buffer or a size 0.
void DescribeFlagsMovimiento(uint32_t capacidades, char* buffer, size_t tam, int32_t saltoLinea);

// What the requirements need to know of a bicho.
struct MovilidadBicho {
    bool tieneMotor = false;
    uint32_t flagsMotor = 0;  // the motor's flag word (0x20: may cross wire fences)
    uint32_t flagsBicho = 0;  // the bicho's entity word (0x400 small, 0x80000000 fence climber)
    // The bicho's type code: what its body is doing (its physical state, `EstadosFisicos.h`); a
    // crouched body passes wire fences with its motor's leave.
    int32_t codigoTipo = 0;
};

// Reads a bicho's build into `datos`; false when it cannot be read. Handed over by the part that
// builds motors; while none is given no bicho has a motor.
using LeeMovilidadBicho = bool (*)(const Bicho* bicho, MovilidadBicho& datos);
void PonLeeMovilidadBicho(LeeMovilidadBicho funcion);
// Reads a bicho's build through the function handed over; false without one.
bool LeeMovilidad(const Bicho* bicho, MovilidadBicho& datos);

// Adds the requirements of a bicho of that build to `flags`, in order: wire fences, small-only
// polygons, crouch-only polygons (freed only when `capacidades` asks for the alternative search).
// A build without a motor leaves the set untouched.
void PreparaFlagsMovimiento(const MovilidadBicho& datos, FlagsMovimiento& flags, uint32_t capacidades);
// The same for a bicho; a null bicho, a null set or a bicho without a motor leave the set
// untouched. Answers the set.
FlagsMovimiento* PreparaFlagsMovimientoBicho(const Bicho* bicho, FlagsMovimiento* flags, uint32_t capacidades);
