// The world's registries of doors, of ladder accesses by polygon, and of placed ladders. The door,
// ladder-access and ladder behaviours register their bichos through the world's forwarders; the
// route search reads them. Each is empty and not loaded until `Inicializa`.
#pragma once

#include <cstdint>

#include "Juego/Mundo/CarasRegistrosMundo.h"
#include "base/CLista.h"

class Bicho;
class FlujoGrabaCarga;
class PoligonoMapa;

// Told of a door or ladder bicho that leaves its registry, so that every route planner whose
// current route uses it drops that route. Handed over by the route planning part; while none is
// given nobody is told.
using AvisoBichoQuitado = void (*)(Bicho* bicho);
void PonAvisoPlanificadoresBichoQuitado(AvisoBichoQuitado aviso);
void AvisaPlanificadoresBichoQuitado(Bicho* bicho);

// The doors, each also written into its floor polygon's `puerta` (one door per polygon).
class RegistroPuertas : public CaraRegistroBichos {
public:
    ~RegistroPuertas() override { Libera(); }
    void Inicializa();
    void Libera();
    // Refused for a bicho without a floor polygon, a polygon that already has a door, or while
    // the list is walked.
    bool Anade(Bicho* bicho) override;
    // True when the bicho was its polygon's registered door; route planners are told.
    bool Quita(Bicho* bicho) override;
    // A saved game's block failed: emptied and not loaded.
    void VaciaParaCarga();
    // After a saved game's block: every listed door is its polygon's `puerta` again.
    void ReenlazaTrasCarga();
    // Saved block (1 saves, 0 loads): the loaded byte, then the doors by name; on load the doors
    // become their polygons' `puerta` again. A failed load empties it, not loaded; 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    CLista<Bicho*> puertas;
    uint8_t cargado = 0;
};

// One polygon's ladder accesses.
struct EntradaAccesosEscala {
    PoligonoMapa* poligono = nullptr;
    CLista<Bicho*> bichos;
};

// The ladder-access bichos by polygon; polygons are matched by index and scenario.
class IndiceAccesosEscala : public CaraIndiceAccesosEscala {
public:
    ~IndiceAccesosEscala() override { Libera(); }
    void Inicializa();
    void Libera();
    // 1 when added; 0 for a bicho whose name the polygon's entry already holds, a null argument,
    // or while not loaded.
    int32_t Anade(PoligonoMapa* poligono, Bicho* bicho) override;
    // 1 when the first bicho of that name was removed (the entry stays, maybe empty).
    int32_t Quita(PoligonoMapa* poligono, Bicho* bicho) override;
    CLista<Bicho*>* Busca(PoligonoMapa* poligono) override;
    void VaciaParaCarga();
    // Saved block: the loaded byte, the number of entries, and per entry its polygon and its
    // bichos by name. A failed load (or an entry whose polygon the map lacks) empties it; 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    CLista<EntradaAccesosEscala*> entradas;
    uint8_t cargado = 0;

private:
    EntradaAccesosEscala* BuscaEntrada(const PoligonoMapa* poligono);
};

// The placed ladders; each marks its two edges.
class RegistroEscalas : public CaraRegistroBichos {
public:
    ~RegistroEscalas() override { Libera(); }
    void Inicializa();
    void Libera();
    // False, changing nothing, when either of the ladder's edges already carries a ladder;
    // otherwise listed and true when both edges were marked.
    bool Anade(Bicho* bicho) override;
    // Unlists the ladder and removes its marks; true when the marks were removed.
    bool Quita(Bicho* bicho) override;
    // Saved block: the loaded byte, then the placed ladders by name (their edge marks are the
    // ladders' own to restore). A failed load leaves it not loaded; 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    CLista<Bicho*> escalas;
    uint8_t cargado = 0;
};
