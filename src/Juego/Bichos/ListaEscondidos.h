// The characters hidden inside a hiding place, a pit or a seat that hides its user. Hiding takes
// a bicho out of the world's lists (all but the execution list, so that its behaviour keeps
// running) and makes it invisible; bringing it out places it at an exit point, turns it and gives
// it back exactly the lists it had. An impact on the hiding place is shared among the living
// hidden bichos.
//
// Life: constructed (empty, not configured) -> `Inicializa` with the hiding place's bicho ->
// `Esconde` / `Saca` while the mission runs -> `Libera` when the owning behaviour is released.
//
// The point the player clicks becomes a world point through the running mission's main viewer
// (`ServiciosEscondites`, which a test may replace).
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "base/CLista.h"
#include "base/Vectores.h"

class Bicho;
struct ImpactoBicho;

class ServiciosEscondites {
public:
    virtual ~ServiciosEscondites() = default;
    // The world point at height 0 under a point of the main viewer's picture, through the
    // viewer's screen mapping and view transform; false without a mission showing a scenario.
    virtual bool PantallaAMundo(const float pantalla[2], Vector3D& mundo);
};
void PonServiciosEscondites(ServiciosEscondites* servicios);
ServiciosEscondites& GetServiciosEscondites();

// The event that carries an impact, and the impact template each hidden bicho's share is made of.
constexpr int32_t EVENTO_IMPACTO_ESCONDIDO = 5;
constexpr int32_t PLANTILLA_IMPACTO_ESCONDIDO = 20;
// The world lists a hidden bicho leaves: every one but the execution list.
constexpr uint16_t LISTAS_ESCONDIDO = 447;

struct EntradaEscondido {
    Bicho* bicho = nullptr;
    uint16_t listas = 0;  // the bicho's world-list bits when it hid
};

class ListaEscondidos {
public:
    ListaEscondidos() = default;
    // Every entry record is deleted, configured or not.
    ~ListaEscondidos() { lista.VaciaLiberando(); }
    ListaEscondidos(const ListaEscondidos&) = delete;
    ListaEscondidos& operator=(const ListaEscondidos&) = delete;

    // Configured with its hiding place. 0.
    int32_t Inicializa(Bicho* nuevoDueno);
    // When configured, deletes every entry; the list is left empty in every case.
    void Libera();
    // Deletes every entry (the hidden bichos stay where they are).
    void Vacia();
    void LimpiaDueno() { dueno = nullptr; }

    // Hides the bicho: 0, or 1 when it is already hidden here or the list refuses it (nothing
    // changes then).
    int32_t Esconde(Bicho* bicho);
    // Brings the bicho out at the exit point, facing the angle, with its lists back: 0, or 1 when
    // it is not hidden here. `SacaForzado` is the same.
    int32_t Saca(Bicho* bicho, const PosMundo& salida, uint32_t angulo);
    int32_t SacaForzado(Bicho* bicho, const PosMundo& salida, uint32_t angulo);
    EntradaEscondido* BuscaEntrada(const Bicho* bicho);
    CLista<EntradaEscondido*>& GetLista() { return lista; }

    // Where the bicho leaves the hiding place toward the point the player clicked: across the
    // first edge of the hiding place's floor crossed by the ray from its centre, onto the polygon
    // beyond when it accepts the bicho. False when none is found.
    static bool CalculaPuntoSalida(PosMundo& salida, uint32_t& angulo, const Bicho* escondite, const Bicho* bicho,
                                   const float pantalla[2]);
    // Shares the impact among the living hidden bichos: each receives an impact of template 20
    // carrying its share of the damage.
    void RepartirImpacto(const ImpactoBicho& impacto);

    uint8_t configurado = 0;
    Bicho* dueno = nullptr;

private:
    int32_t SacaConFlag(Bicho* bicho, const PosMundo& salida, uint32_t angulo);

    CLista<EntradaEscondido*> lista;
};
