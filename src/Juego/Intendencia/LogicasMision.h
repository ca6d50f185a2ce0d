// The mission-type objects of the missions that need a little behaviour of their own: an invasion
// launched by an event (BU), three documents (CZ), the ice aircraft (HL), the flying-boat escape
// (IS), the submarine's departure (SB), the Japanese soldiers of the Zero fighters (SH), one failure
// event (TU02), the two-sided network game (VERSUS), and the types that only mark themselves
// configured (KW, PA, PT, SB_NOCTURNA). The boat race (ECL) and the invasion in waves (QZ) have
// files of their own.
#pragma once

#include <cstdint>

#include "Juego/Intendencia/ListasBichos.h"
#include "Juego/Intendencia/LogicaMision.h"
#include "base/EnlaceLista.h"

class ObjetoEfecto;

// The types without own fields: their read marks them configured and nothing more.
template <int32_t Numero>
class LogicaSoloConfigurada : public LogicaMision {
public:
    using LogicaMision::LogicaMision;
    int32_t Lee(const NodoDatos* nodo) override
    {
        (void)nodo;
        return LeeComun();
    }
    int32_t GetTipo() const override { return Numero; }
};
using LogicaKW = LogicaSoloConfigurada<LOGICA_KW>;
using LogicaPA = LogicaSoloConfigurada<LOGICA_PA>;
using LogicaPT = LogicaSoloConfigurada<LOGICA_PT>;

// BU: once asked for (event "IINV", or "EVU2" under "ACTIVAR_INVASION_CON_EVU2"), the next tick
// moves every free German soldier into "INVASION_BICHOS_SUELTOS" and raises "IIBS".
class LogicaBU : public LogicaMision {
public:
    using LogicaMision::LogicaMision;
    int32_t Lee(const NodoDatos* nodo) override;
    int32_t GetTipo() const override { return LOGICA_BU; }
    void RecibeEvento(uint32_t codigo) override;
    void Actualiza() override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    // 0 "ESPERANDO_INICIAR_INVASION"; "ESTADO_DESCONOCIDO" otherwise.
    static const char* GetNombreEstado(int32_t estado);

    int32_t iniciada = 0;
    uint8_t pedida = 0;
    uint8_t invasionConEvu2 = 0;
};

// CZ: three documents; each raises its event the first time it is put into a container.
class LogicaCZ : public LogicaMision {
public:
    static constexpr int32_t NUM_DOCUMENTOS = 3;
    static constexpr int32_t TAM_NOMBRE = 32;
    struct Documento {
        char nombre[TAM_NOMBRE] = {};
        int32_t cogido = 0;
        uint32_t evento = 0;
    };
    using LogicaMision::LogicaMision;
    int32_t Lee(const NodoDatos* nodo) override;
    int32_t GetTipo() const override { return LOGICA_CZ; }
    bool NotificaObjetoMetido(Bicho* objeto, Bicho* contenedor) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    Documento documentos[NUM_DOCUMENTOS];
};

// HL: the ice aircraft's scenery effect, started on "TOCO"; "CHAC" drops it.
class LogicaHL : public LogicaMision {
public:
    using LogicaMision::LogicaMision;
    int32_t Lee(const NodoDatos* nodo) override;
    void Termina() override {}
    int32_t GetTipo() const override { return LOGICA_HL; }
    void RecibeEvento(uint32_t codigo) override;
    void Actualiza() override {}
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t claveEfecto = -1;  // -1: no effect
};

// IS: the flying-boat escape and the boat pilot sent to the places a soldier reports in a zone.
class LogicaIS : public LogicaMision {
public:
    static constexpr int32_t TAM_NOMBRE = 32;
    enum Estado : int32_t { ESPERANDO_TODO_CONSEGUIDO = 0, ESPERANDO_AVION_HUIDO = 1 };
    // The event the pilot receives with the reported place.
    static constexpr int32_t EVENTO_PILOTO = 176;
    using LogicaMision::LogicaMision;
    int32_t Lee(const NodoDatos* nodo) override;
    void Termina() override;
    int32_t GetTipo() const override { return LOGICA_IS; }
    void RecibeEvento(uint32_t codigo) override;
    bool NotificaEvento(void* emisor, const PosMundo* evento) override;
    void Pinta(GELienzo& lienzo) override;
    void Actualiza() override {}
    void Inicia() override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    static const char* GetNombreEstado(int32_t estado);

    Enlace<Bicho> piloto;
    int32_t zona = -1;
    int32_t claveEfecto = -1;
    int32_t estado = ESPERANDO_TODO_CONSEGUIDO;
    char nombrePiloto[TAM_NOMBRE] = {};
    uint8_t conEfecto = 0;  // the effect is referenced
    uint8_t helicesConEvu3 = 0;
    uint8_t huidaConEvu4 = 0;

private:
    void Reinicia();
};

// SB: the submarine leaves on "SUAC".
class LogicaSB : public LogicaMision {
public:
    using LogicaMision::LogicaMision;
    int32_t Lee(const NodoDatos* nodo) override;
    int32_t GetTipo() const override { return LOGICA_SB; }
    void RecibeEvento(uint32_t codigo) override;
    void ZarpaSubmarino();
};

// SB_NOCTURNA: a state that stays 0 ("ESPERANDO_FINAL_MISION").
class LogicaSBNocturna : public LogicaMision {
public:
    using LogicaMision::LogicaMision;
    int32_t Lee(const NodoDatos* nodo) override;
    int32_t GetTipo() const override { return LOGICA_SB_NOCTURNA; }
    void Actualiza() override {}
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t estado = 0;
};

// SH: the Japanese soldiers sent to the Zero fighters on "LZE0", counted down by "JALL".
class LogicaSH : public LogicaMision {
public:
    using LogicaMision::LogicaMision;
    int32_t Lee(const NodoDatos* nodo) override;
    int32_t GetTipo() const override { return LOGICA_SH; }
    void RecibeEvento(uint32_t codigo) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t japoneses = 0;
};

// TU02: "ALMU" arms end situation 12.
class LogicaTU02 : public LogicaMision {
public:
    using LogicaMision::LogicaMision;
    int32_t Lee(const NodoDatos* nodo) override;
    int32_t GetTipo() const override { return LOGICA_TU02; }
    void RecibeEvento(uint32_t codigo) override;
};

// VERSUS: allies against Germans; the side wiped out ends the mission for each player.
class LogicaVersus : public LogicaMision {
public:
    using LogicaMision::LogicaMision;
    ~LogicaVersus() override;
    int32_t Lee(const NodoDatos* nodo) override;
    void Termina() override;
    int32_t GetTipo() const override { return LOGICA_VERSUS; }
    void RecibeEvento(uint32_t codigo) override { (void)codigo; }
    void NotificaMuerte(Bicho* bicho) override;
    void Actualiza() override;
    void Inicia() override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    // The end situation the lists call for: 0 while both sides stand.
    int32_t GetSituacion() const;

    // The state: whether the first tick filled the lists, and the situation last armed.
    int32_t llenas = 0;
    int32_t situacion = 0;
    ListaBichos aliados;
    ListaBichos alemanes;

private:
    void Libera();
};
