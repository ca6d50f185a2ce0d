// Unique names ("tokens") for the things made while a mission runs (walls from marked scene
// edges, items made from macros, thrown canisters, lamps): a prefix followed by the prefix's own
// counter in five digits ("BOTIQUIN" gives "BOTIQUIN00000", then "BOTIQUIN00001"). The world owns
// one, creates it with the mission and saves it with the world, so that a loaded game goes on
// numbering where the saved one stopped.
//
// A name holds at most 31 characters. So that the counter's digits are never cut off (two names
// of one prefix would then be equal), a prefix keeps at most its first 26 characters, and
// prefixes that agree in those share one counter. A name that would still not fit (a counter
// beyond 99999 after a 26-character prefix) is refused rather than cut.
#pragma once

#include <cstdint>

#include "Juego/Comun/LectoresMundo.h"
#include "base/CLista.h"

class FlujoGrabaCarga;

constexpr int32_t TAM_NOMBRE_TOKEN = 32;  // 31 characters and the NUL
constexpr int32_t MAX_PREFIJO_TOKEN = TAM_NOMBRE_TOKEN - 1 - 5;

struct ContadorToken {
    char prefijo[TAM_NOMBRE_TOKEN] = {};
    int32_t contador = 0;  // the number the next name of the prefix gets
};

class GeneradorTokens {
public:
    GeneradorTokens() = default;
    GeneradorTokens(const GeneradorTokens&) = delete;
    GeneradorTokens& operator=(const GeneradorTokens&) = delete;
    ~GeneradorTokens() { Vacia(); }

    // Forgets every counter and starts; 0.
    int32_t Inicializa();
    // Forgets every counter and stops.
    void Libera();
    // Forgets every counter, started or not.
    void Vacia();

    // Writes the next name of the prefix into `nombre` (32 bytes): 0, or 1 with an empty name
    // for a null or empty prefix or a name that would not fit (that refusal writes a line naming
    // the prefix). A prefix first asked for while the counters are walked is kept aside and joins
    // them on the next call made with no walk running, so that it counts on all the same.
    int32_t GeneraNombre(char* nombre, const char* prefijo);

    // The generator's block of the world's save: the started byte; when set, the number of
    // counters and each counter's prefix (a name) and value. 0, or 1 on failure. A failed save
    // leaves the generator as it was; a failed load leaves it empty and stopped. A load refuses
    // negative counts and counters, and a count larger than the bytes left could hold.
    int32_t Graba(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsIniciado() const { return iniciado != 0; }
    int32_t GetNumContadores() const { return contadores.GetCuenta() + nuevos.GetCuenta(); }
    CLista<ContadorToken*>& GetContadores() { return contadores; }

private:
    ContadorToken* Busca(const char* prefijo);
    // Moves the counters kept aside into the list once nobody walks it.
    void RecogeNuevos();
    int32_t Carga(FlujoGrabaCarga* flujo);

    uint8_t iniciado = 0;
    CLista<ContadorToken*> contadores;
    // Counters made while `contadores` was walked (it takes no new element then).
    CLista<ContadorToken*> nuevos;
};

// The world's step that creates the generator with each mission (it reads no section).
class LectorGeneradorTokens : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
};

// The world's generator (null without a world or before the mission made it), and the next name
// of a prefix from it: 0, or 1 with an empty name when there is no generator. The world defines
// the first (Mundo/AccesosMundoBajo.cpp).
GeneradorTokens* GetGeneradorTokensMundo();
int32_t GeneraNombreMundo(char* nombre, const char* prefijo);
