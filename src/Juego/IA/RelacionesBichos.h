// The world's list of pairings: each says that a watcher (an enemy soldier) is dealing with a
// watched character or object, with a colour. While the watcher sees what it is paired with and its
// scenario is on screen, a coloured band is drawn from the watcher's eyes to the watched one, so
// that the player can see who is looking at what. Soldiers register a pair when they start dealing
// with someone and remove it when they stop.
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Comun/PasosTickMundo.h"
#include "base/CLista.h"
#include "base/EnlaceLista.h"
#include "base/Vectores.h"

class Bicho;
class FlujoGrabaCarga;
class PoligonoMapa;

// The colour of a band packed 5-6-5 from the nine-colour table's components.
uint16_t ColorBanda(int32_t indice);

class RelacionesBichos {
public:
    struct Relacion {
        Enlace<Bicho> vigilante;
        Enlace<Bicho> vigilado;
        EnlaceLista objeto;  // an entity, when there is no watched character
        int32_t color = 0;
    };
    // One stretch of a band over one floor polygon: the quad's four corners (upper start, upper
    // end, lower end, lower start).
    struct Cuadro {
        Vector3D esquinas[4];
        PoligonoMapa* poligono = nullptr;
    };

    RelacionesBichos() = default;
    ~RelacionesBichos() { Vacia(); }
    RelacionesBichos(const RelacionesBichos&) = delete;
    RelacionesBichos& operator=(const RelacionesBichos&) = delete;

    // Nothing when either is null. With `guarda` a record is appended (false while the list is
    // walked); without it the pairing is drawn once at once and forgotten.
    bool Anade(Bicho* vigilante, Bicho* vigilado, int32_t color, bool guarda);
    // Removes every record of that pair; how many went.
    int32_t Quita(Bicho* vigilante, Bicho* vigilado);
    void Vacia();
    // The count, then per record the watcher, the watched character, the object and the colour.
    // Loading appends what it reads; the first failing field ends it with 1 (the records read
    // before stay). A count that the bytes left cannot hold is refused before anything is made.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    // The band of one pairing, when its watcher sees with an active vision of mode 1, its eyes
    // stand on a floor polygon and a watched character (or object) is in the eyes' scenario: one
    // quad per floor polygon crossed. False (nothing to draw) otherwise.
    bool Banda(const Relacion& r, std::vector<Cuadro>& cuadros) const;

    // Once per world tick, in list order: a pairing without its watcher is skipped; one whose
    // watched character (or, without one, the watched object's owner) is carried, rides a vehicle
    // or is put in a container is removed, as is one with neither; every other one that is still
    // valid (`IsValida`) has its band made for this tick (`GetBandas`). `escenariosVisibles` holds
    // one byte per scenario, non-zero for a scenario on screen; null shows none.
    void Actualiza(const uint8_t* escenariosVisibles, int32_t numEscenarios);
    // The watcher is alive, its vision is on and sees the watched character (or object) now, and
    // its scenario is on screen.
    bool IsValida(const Relacion& r, const uint8_t* escenariosVisibles, int32_t numEscenarios) const;
    // The bands made by the last tick.
    const std::vector<Cuadro>& GetBandas() const { return bandas; }

    CLista<Relacion*>& GetLista() { return lista; }
    int32_t GetNumRelaciones() const { return lista.GetCuenta(); }

private:
    CLista<Relacion*> lista;
    std::vector<Cuadro> bandas;
};

// The world's pairings.
RelacionesBichos& GetRelacionesBichos();

// The world tick's step over the world's pairings.
class ActorRelacionesBichos : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};
