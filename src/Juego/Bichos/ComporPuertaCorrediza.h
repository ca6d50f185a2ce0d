// A sliding door or gate: one or two leaves that slide in a straight line between two points.
// Shut, the sectors under its leaves are closed to walking (and, with "HOJAS_OCLUSORAS", to
// sight) and those under the open leaves are free; open, the other way round. It refuses to move
// onto a sector someone stands on, and while electrified it does not move at all and its sparks
// flicker along the leaves. While open it holds its associated sector door shut, and it marks the
// facades it belongs to. It publishes `HojaPuertaCorrediza` as behaviour kind 87.
//
// A move takes "VEL_REC" ticks and can be reversed mid-way from where the leaves stand. Opening
// frees the shut leaves' sectors at its start; shutting closes them at its end. The door never
// joins the running list itself: its entity definition places it there.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Mapa/VolumenEspecial.h"
#include "base/GeneradorAleatorio.h"
#include "base/Vectores.h"

class EmisorEfectos;
class PoligonoMapa;

// The behaviour kind a sliding door publishes.
constexpr int32_t TIPO_COMPOR_PUERTA_CORREDIZA = 87;

// The record a sliding door publishes as its owner's kind data.
struct HojaPuertaCorrediza {
    uint8_t electrificable = 0;
    uint8_t electrificada = 0;
    std::unique_ptr<ObjetoMundo> objetos[2];  // the leaves' placed objects (B only with "DOBLE")
    std::unique_ptr<VolumenEspecial> volumenes[2];
    std::vector<PoligonoMapa*> debajo;  // under the shut leaves, with the owner's own polygon
    std::vector<PoligonoMapa*> escape;  // where those under the shut leaves escape to
    std::vector<PoligonoMapa*> debajoAbierta;  // under the open leaves
    std::vector<PoligonoMapa*> escapeAbierta;
};

class ComporPuertaCorrediza : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_SIN_CORRIENTE = 158;
    static constexpr int32_t EVENTO_CON_CORRIENTE = 159;
    static constexpr int32_t EVENTO_CIERRA = 226;  // parameter: a byte set to 1 when the door moves
    static constexpr int32_t EVENTO_ABRE = 227;
    static constexpr int32_t TAM_NOMBRE = 40;
    static constexpr int32_t NUM_CHISPAS = 5;
    static constexpr int32_t TICKS_APAGADA = 3;
    // The most sectors a saved list and the most facades a saved door may hold.
    static constexpr uint32_t MAX_SECTORES = 4096;
    static constexpr uint32_t MAX_FACHADAS = 1024;

    // A spark emitter's flicker: whether it runs, its emitter, how long it stays off and on, and
    // the ticks before it toggles.
    struct Chispa {
        uint8_t encendida = 0;
        int32_t emisor = 0;
        int32_t ticksApagada = TICKS_APAGADA;
        int32_t ticksEncendida = 0;
        int32_t ticks = 0;
    };

    ComporPuertaCorrediza();
    ~ComporPuertaCorrediza() override;
    uint8_t Libera() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void PostActualiza() override;

    // Starts a move to open or to shut; whether it started.
    bool Mueve(bool abrir);

    const HojaPuertaCorrediza& GetHoja() const { return hoja; }
    bool IsAbierta() const { return abierta != 0; }
    bool IsMoviendo() const { return moviendo != 0; }
    int32_t GetTicksRestantes() const { return ticksRestantes; }
    int32_t GetTicksMovimiento() const { return ticksMovimiento; }
    const Vector3D& GetPaso(int32_t i) const { return pasos[i & 1]; }
    const Vector3D& GetPunto(int32_t i) const { return puntos[i & 1]; }
    // Where a leaf's special volume stands (its start point without one).
    Vector3D GetPosicionHoja(int32_t i) const;
    const std::vector<Chispa>& GetChispas() const { return chispas; }
    const std::vector<int32_t>& GetFachadas() const { return fachadas; }

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_PUERTA_CORREDIZA; }
    void* GetDatosTipo() override { return &hoja; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof hoja; }

private:
    int32_t moviendo = 0;
    Vector3D puntos[2];  // "PUNTO_A", "PUNTO_B": where the leaves stand shut
    Vector3D pasos[2];  // each leaf's displacement a tick of the next move, negated
    char animaciones[2][TAM_NOMBRE] = {};  // "ANIM_A", "ANIM_B"
    char asociada[TAM_NOMBRE] = {};  // "PUERTA_ASOCIADA"
    int32_t ticksMovimiento = 0;  // "VEL_REC"
    int32_t ticksRestantes = 0;
    float distancia = 0.0f;  // "DIST_REC"
    float altura = 0.0f;  // "ALTURA"
    float grosor = 0.0f;  // "GROSOR"
    uint8_t abierta = 0;
    uint8_t doble = 0;  // "DOBLE"
    uint8_t enganchadas = 0;  // "ENGANCHADAS": both leaves slide the same way
    uint8_t haciaB = 0;  // "MOVER_HACIA_B"
    uint8_t empiezaAbierta = 0;  // "EMPIEZA_ABIERTA"
    uint8_t oclusoras = 0;  // "HOJAS_OCLUSORAS"
    HojaPuertaCorrediza hoja;
    GeneradorAleatorio aleatorio;
    std::unique_ptr<EmisorEfectos> emisor;
    std::vector<Chispa> chispas;
    std::vector<int32_t> fachadas;  // "FACHADAS"

    int32_t NumHojas() const { return doble ? 2 : 1; }
    void LeeSectores(const NodoDatos& nodo, const char* clave, const char* claveEscape, const char* escenario,
                     std::vector<PoligonoMapa*>& lista, std::vector<PoligonoMapa*>& escape);
    void CreaHojas();
    void MueveHoja(int32_t i, const Vector3D& desplazamiento);
    // The sectors, the volume flags, the facades and the associated door for the open state.
    void ActualizaEstado();
    void ActualizaSectores();
    void AvisaPuertaAsociada() const;
    void CreaChispas();
    void ActualizaChispas();
    void QuitaPartes();
};
