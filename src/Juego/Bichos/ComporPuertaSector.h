// A door inside one scenario whose doorway is a narrow map sector (the owner's floor polygon).
// A shut door raises that sector to the height of its highest neighbour and makes it a wall for
// walking (and, when asked, for sight); an open door lowers it back. One or two leaves swing on
// hinges at the ends of the sill. The door may be blocked, padlocked, forced, held shut by a
// sliding door and electrified: then a character that asks it to open or close is shocked and
// sparks fly. It publishes `HojaPuertaSector` as behaviour kind 52.
//
// States: 0 opening, 1 closing, 2 open, 3 shut, 4 being forced. A swing takes 12 ticks of 7.5
// degrees (10 once forced); forcing leaves it 15 degrees ajar and shut. A request that does not
// fit the state (opening an open or opening door, closing a shut or closing one) is ignored, so
// the leaves never swing past their stops; a request against the swing reverses it from where
// the leaves stand.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Animadores/InstanciaGrafica.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/Mapa/VolumenEspecial.h"
#include "base/GeneradorAleatorio.h"
#include "base/Vectores.h"

class Bicho;
class EmisorEfectos;

// The behaviour kind a sector door publishes.
constexpr int32_t TIPO_COMPOR_PUERTA_SECTOR = 52;

// The record a sector door publishes as its owner's kind data; characters and scripts read the
// blocked, held and padlocked flags here before asking the door to move.
struct HojaPuertaSector {
    uint8_t abierta = 0;  // 1 while the door stands open
    uint8_t bloqueada = 0;
    uint8_t forzable = 0;
    uint8_t retenida = 0;  // held shut by a sliding door
    uint8_t electrificable = 0;
    uint8_t electrificada = 0;
    uint8_t candada = 0;
    int32_t estado = 3;  // 0 opening, 1 closing, 2 open, 3 shut
    int32_t tipoPuerta = 0;  // "TIPO_PUERTA", as for hinged doors
    PosicionObjetivo accesoDelante;  // 40 units in front of the sill's middle
    PosicionObjetivo accesoDetras;  // 40 units behind it
    Bicho* dueno = nullptr;
    VolumenEspecial* volumenAcceso = nullptr;  // the leaf volume access checks use
    Vector3D bisagra;  // the first sill end
    Vector3D centro;  // the sill's middle
    PosicionObjetivo accesoCerca;  // 10 units in front of the sill's middle
    PosicionObjetivo accesoCalculado;
    uint32_t anguloApertura = 0;  // how far the first leaf stands turned from shut

    // Where a character goes to use the door: the front access point, or the character's own
    // place when it stands in the same scene nearer to the door than that point.
    PosicionObjetivo GetPosAcceso(const Bicho* personaje) const;
};

class ComporPuertaSector : public ComporConGrabacion {
public:
    enum Estado : int32_t { ABRIENDO = 0, CERRANDO = 1, ABIERTA = 2, CERRADA = 3, FORZADA = 4 };

    static constexpr int32_t EVENTO_IMPACTO = 5;
    static constexpr int32_t EVENTO_FORZADA = 131;
    static constexpr int32_t EVENTO_ABRE = 142;  // parameter: the character
    static constexpr int32_t EVENTO_CIERRA = 143;  // parameter: the character
    static constexpr int32_t EVENTO_RETENIDA = 144;
    static constexpr int32_t EVENTO_SOLTADA = 145;
    static constexpr int32_t EVENTO_CANDADO_CORTADO = 220;
    static constexpr int32_t EVENTO_SIN_CORRIENTE = 226;
    static constexpr int32_t EVENTO_CON_CORRIENTE = 227;

    static constexpr int32_t TICKS_GIRO = 12;
    static constexpr int32_t TICKS_MENOS_FORZADA = 2;
    static constexpr int32_t TICKS_FORZADO = 2;
    static constexpr int32_t NUM_CHISPAS = 17;
    static constexpr int32_t TAM_FICHERO = 32;

    // A spark of a shock: its emitter, the ticks before it stops and whether it stopped.
    struct Chispa {
        int32_t emisor = 0;
        int32_t ticks = 0;
        uint8_t parada = 0;
    };

    ComporPuertaSector();
    ~ComporPuertaSector() override;
    uint8_t Libera() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    void PublicaTipo() override;
    void PostActualiza() override;

    const HojaPuertaSector& GetHoja() const { return hoja; }
    int32_t GetEstado() const { return estado; }
    int32_t GetTicksGiro() const { return ticksGiro; }
    int32_t GetContador() const { return contador; }
    bool IsEmpiezaAbierta() const { return empiezaAbierta != 0; }
    bool IsDoble() const { return doble != 0; }
    uint32_t GetAnguloHoja(int32_t i) const { return angulosHoja[i & 1]; }
    // The part graphic i (0 or 1), none past the door's parts or where no graphic was made.
    InstanciaGrafica* GetHojaGrafica(int32_t i) const { return i >= 0 && i < NumHojas() ? hojas[i].get() : nullptr; }
    uint32_t GetAnguloCerrada(int32_t i) const { return angulosCerrada[i & 1]; }
    float GetAlturaAbierta() const { return alturaAbierta; }
    float GetAlturaCerrada() const { return alturaCerrada; }
    const std::vector<Chispa>& GetChispas() const { return chispas; }
    // How many shocks the door gave.
    int32_t GetDescargas() const { return descargas; }

    // Moves the door to a state, as the events and the ticks do.
    void CambiaEstado(int32_t nuevo);

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;

private:
    HojaPuertaSector hoja;
    std::unique_ptr<InstanciaGrafica> hojas[2];
    int32_t estado = CERRADA;
    uint8_t empiezaAbierta = 0;  // "ABIERTA", then the mission's door table
    char fichero[TAM_FICHERO] = {};  // "ABIFILE"
    float alto = 0.0f;  // "ALTO"
    float largo = 0.0f;  // of one leaf
    float grosor = 0.0f;  // "GROSOR"
    int32_t ticksGiro = TICKS_GIRO;
    Vector3D base[2];  // "BASE_P0", "BASE_P1"
    int32_t contador = 0;
    uint32_t angulosCerrada[2] = {};
    uint32_t angulosHoja[2] = {};
    uint8_t cambiaOclusor = 1;  // "CAMBIA_FLAG_OCLUSOR"
    float alturaAbierta = 0.0f, alturaCerrada = 0.0f, alturaInicial = 0.0f;
    uint8_t doble = 0;  // "DOBLE"
    GeneradorAleatorio aleatorio;
    std::unique_ptr<VolumenEspecial> volumenes[2];
    std::unique_ptr<EmisorEfectos> emisor;
    std::vector<Chispa> chispas;
    int32_t descargas = 0;

    int32_t NumHojas() const { return doble ? 2 : 1; }
    void GiraHojas(uint32_t paso);
    void ColocaHojas();
    void VisibleEnVistas(uint8_t v);
    void CreaHojas();
    void CreaVolumenes();
    void QuitaVolumenes();
    void QuitaChispas();
    void AbreSector();
    void CierraSector();
    void CalculaAccesos();
    void Suena(const char* codigo, float volumen) const;
    // Shocks the character when the door is live; whether it did.
    bool Electrocuta(Bicho* personaje);
    void CreaChispas(const Bicho& personaje);
    void ActualizaChispas();
    void EntraEnEjec() const;
    void SaleDeEjec() const;
};
