// The world's cables in the running game: the reader of the "CABLES" section (one cable per
// entry, each linked once the whole mission is read), the names the world finds its objects by,
// and the run-time cables' reach into the world (its visit stamp and the bichos met along a
// segment).
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/CableDinamico.h"
#include "Juego/Mundo/CarasMiembrosMundo.h"
#include "Juego/Comun/LectoresMundo.h"

class LectorFachadas;

// `Mundo::LeeCables`: a cable is made, appended to the world's list and read for each entry (its
// own result is not looked at); a missing entry ends the reading with 1. After the mission is
// read every cable is linked. The names of the world's cables, bichos and scenarios come from the
// facades' reader, which answers for the running world.
class LectorCables : public LectorSeccionMundo {
public:
    explicit LectorCables(LectorFachadas& caras) : caras(caras) {}
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
    void PreparaTrasCarga(Mundo& mundo) override;

private:
    LectorFachadas& caras;
};

// The names the world's look-ups compare: a cable's token, a facade's id, a hittable wall's name.
class CaraObjetosJuego : public CaraObjetosMundo {
public:
    const char* GetNombreCable(const Cable* cable) override;
    int32_t GetIdFachada(const DescripcionFachada* descripcion) override;
    const char* GetNombrePared(const ParedGolpeableDatos* pared) override;
};

// The run-time cables' world: `Mundo::AvanzaMarcaVisita` and `Mundo::RecogeBichosEnSegmento` of
// the current world (nothing without one).
class ServiciosCableDinamicoMundo : public ServiciosCableDinamico {
public:
    void AvanzaMarcaVisita() override;
    void RecogeBichosEnSegmento(int32_t escenario, const Vector3D& desde, const Vector3D& hasta,
                                std::vector<Bicho*>& fuera) override;
};

// Hanging on the world's cables: any bicho with a motor may hang; the cable a bicho hangs on is its
// motor's; a pole holds a fixed hanging position when its behaviour names an alternative climbing
// point.
class ServiciosCableJuego : public ServiciosCable {
public:
    bool PuedeColgarse(Bicho* bicho) override;
    Cable* GetCableDe(Bicho* bicho) override;
    bool GetPosicionFijaPoste(Bicho* poste, Vector3D& posicion) override;
};
