// The watch post (action 83): standing, crouched, toward a zone, at a window or as it is, the
// character draws a firearm and, every tick, picks the nearest creature its vision sees that may
// be shot, turns its watching cone toward it and fires once it lies within 4 degrees of its
// facing; with nothing to shoot it keeps facing its watch direction. The weapon is the player
// behaviour's weapon handler; the watching is a `ConoVision` of the action's own ("VIGILADOR").
// Ending while the weapon is out first puts it back; a firing action of the same weapon taking
// over keeps it drawn.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "base/Vectores.h"

class ConoVision;
class Dummy;
class ManejadorArma;
struct Vista;

class AUApostarse : public AccionUsuario {
public:
    static constexpr int32_t ID = 83;

    enum EstadoApostado : int32_t {
        APOSTADO_GIRANDO_A_ZONA = 0,
        APOSTADO_CAMBIANDO_POSTURA = 1,
        APOSTADO_VIGILANDO = 2,
        APOSTADO_ENFUNDANDO_PARA_ACABAR = 3,
        APOSTADO_DESENFUNDANDO = 4,
        APOSTADO_CAMBIANDO_ARMA = 5,
        APOSTADO_ESPERANDO_MANEJADOR = 6,
        APOSTADO_INACTIVO = 7,
        APOSTADO_ENFUNDADO_PARA_POSTURA = 8,
        APOSTADO_TRAS_POSTURA = 9,
    };
    // A creature another bicho reports, taken when nearer than this (squared).
    static constexpr int32_t EVENTO_CANDIDATO = 247;
    static constexpr float DISTANCIA_CANDIDATO_CUAD = 90000.0f;
    // Within 4 degrees of the facing a target is fired at.
    static constexpr uint32_t LIMITE_DISPARO = 47721858u;
    // What the watching cone is asked when it looks at a target.
    static constexpr uint32_t SOLICITUD_MIRADA = 73u;
    static constexpr uint32_t ESTADO_APOSTADO = 0x80000u;  // in the character's entity word

    AUApostarse();
    ~AUApostarse() override;
    void Aborta() override;
    // The base configuration, then the watching cone from the "VIGILADOR" child.
    int32_t Configura(const NodoDatos* nodo) override;
    // The base binding, the cone's owner and movement manager; the vision off and emptied.
    int32_t Engancha(Bicho* personaje, ComporUsuario* comporUsuario) override;
    int32_t Desengancha() override;
    void Paso() override;
    // Orders 139, 141, 142, 143, 149, 154 and 21.
    bool ProcesaOrden(const Orden* orden) override;
    // Event 247: a creature reported nearer than 300 units, and nearer than the last one.
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != APOSTADO_INACTIVO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The behaviour's first and late passes of every tick, active or not: the cone's movement
    // manager and the vision's watch bits.
    void AlGrabarMundo() override;
    void AlEntrarEnMundo() override;
    // The base fields; the state, the four targets, the target point, the zone and its flag, the
    // watch direction; a presence word and the cone's own block. A failing field or a state out of
    // range drops the cone and clears the action.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetObjetivo() const { return objetivo; }
    Bicho* GetCandidato() const { return candidato; }
    Bicho* GetArma() const { return arma; }
    Dummy* GetObjetivoEnte() const { return objetivoEnte; }
    const PosMundo& GetPuntoObjetivo() const { return puntoObjetivo; }
    ConoVision* GetCono() const { return cono.get(); }
    uint32_t GetAnguloVigilancia() const { return anguloVigilancia; }
    bool IsVigilarZona() const { return vigilarZona != 0; }
    const PosMundo& GetZonaVigilancia() const { return zonaVigilancia; }

private:
    void ReiniciaCampos();
    ManejadorArma* Manejador() const;
    Vista* VistaPropia() const;
    void ApagaVision();
    void PonBitsVigilancia();
    bool IsArmaFuera() const;
    void Desenfunda();
    void Enfunda();
    // The weapon made ready: the handler's kind kept or the best carried firearm chosen, the
    // vision set for it, the weapon put in hand in the posted mode. False, with no effect on the
    // weapon, for a character not on foot, crouched or lying, or with no firearm.
    bool Prepara();
    // The opening of orders 139, 141, 143 and 149.
    void Apertura();
    // Orders 139, 141 and 143 after the opening; `tipo` is the order type.
    void VigilaDePie();
    void VigilaAgachado();
    void VigilaComoEste();
    void Refusa();
    void GiraAZona(const PosMundo& zona);
    void PasoVigilancia();
    void EligeObjetivo(int32_t tipoArma);
    void GuardaArma();
    float DistanciaCuad(const Vector3D& punto) const;

    int32_t estado = APOSTADO_INACTIVO;
    Bicho* objetivo = nullptr;
    Bicho* candidato = nullptr;
    Bicho* arma = nullptr;  // the weapon item in use, marked so
    Dummy* objetivoEnte = nullptr;
    PosMundo puntoObjetivo;
    std::unique_ptr<ConoVision> cono;
    uint32_t anguloVigilancia = 0;
    PosMundo zonaVigilancia;
    uint8_t vigilarZona = 0;
};
