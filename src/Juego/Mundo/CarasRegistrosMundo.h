// Narrow faces of the world's members that belong to parts of the game built elsewhere: the door
// and ladder registries, and what the area queries need of openings and facades. Each is handed
// to the world by the part that builds it; while none is given, the world's forwarders answer 0
// or null and the area queries gather nothing.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "base/CLista.h"

class Bicho;
class DescripcionFachada;
class PoligonoMapa;
struct DireccionesLaterales;

// The ladder-access index: ladder-access bichos by the polygon they stand on.
class CaraIndiceAccesosEscala {
public:
    virtual ~CaraIndiceAccesosEscala() = default;
    // 1 when added (removed), 0 otherwise.
    virtual int32_t Anade(PoligonoMapa* poligono, Bicho* bicho) = 0;
    virtual int32_t Quita(PoligonoMapa* poligono, Bicho* bicho) = 0;
    // The bichos of the polygon's entry; null when it has none.
    virtual CLista<Bicho*>* Busca(PoligonoMapa* poligono) = 0;
};

// The door registry and the registry of placed ladders.
class CaraRegistroBichos {
public:
    virtual ~CaraRegistroBichos() = default;
    // True when registered (when it was registered and is not any more).
    virtual bool Anade(Bicho* bicho) = 0;
    virtual bool Quita(Bicho* bicho) = 0;
};

// What an area query finds of one thing: the thing (a bicho or a facade description) and two
// contact points, each with a byte saying whether it exists.
struct ContactoArea {
    void* objeto = nullptr;
    uint8_t valido1 = 0;
    PosMundo punto1;
    uint8_t valido2 = 0;
    PosMundo punto2;
};

// The tests of an area in front of an observer (`area` its position and floor polygon, with the
// lateral directions at its heading) against the openings of a scenario and the facades.
class CaraConsultasArea {
public:
    virtual ~CaraConsultasArea() = default;
    // Whether the area takes that kind of thing at all, and whether the bicho lies inside it for
    // the value.
    virtual bool AceptaBicho(const PosMundo& area, const DireccionesLaterales& d, Bicho* bicho) = 0;
    virtual bool BichoEnArea(const PosMundo& area, const DireccionesLaterales& d, Bicho* bicho, float valor) = 0;
    // The contact record of a bicho with the given reach.
    virtual void ContactoBicho(const PosMundo& area, const DireccionesLaterales& d, Bicho* bicho, float alcance,
                               ContactoArea& contacto) = 0;
    // A facade description's scenario, whether it lies inside the area, and its contact record.
    virtual int32_t GetEscenarioFachada(const DescripcionFachada* fachada) = 0;
    virtual bool FachadaEnArea(const PosMundo& area, const DireccionesLaterales& d, DescripcionFachada* fachada,
                               float valor) = 0;
    virtual void ContactoFachada(const PosMundo& area, const DireccionesLaterales& d, DescripcionFachada* fachada,
                                 float alcance1, float alcance2, ContactoArea& contacto) = 0;
    // Sets the facade description's walk stamp to 0 (when the world's stamp starts over).
    virtual void BorraMarcaRecorrido(DescripcionFachada* fachada) = 0;
};

// The world's own answers (MundoConsultasArea.cpp), which every world starts with: the facades'
// half from the facades' own geometry; the wire fences' half answers nothing until the fences'
// behaviours are built.
CaraConsultasArea& GetConsultasAreaMundo();
