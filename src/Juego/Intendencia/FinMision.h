// The end-of-mission rules of a mission ("FINMISION"): the characters that must survive (VIPs)
// and may have to reach an escape zone, on foot or aboard an escape vehicle; the characters that
// must fall; the mission flags that abort the mission or confirm its success. Every tick it weighs
// the situation, picks one of 13 end situations, arms it with a delay and, when the delay has run
// out, ends the mission with one of three results (the running mission's endings). Mission-specific
// logic arms situations through `LanzaFin`. The mission logic owns it, reads it, binds it on its
// first tick, ticks it and passes it every death.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/EnlaceLista.h"

class Bicho;
class FlujoGrabaCarga;
class Intendencia;
class MisionIntendencia;
class NodoDatos;

// One end situation.
struct SituacionFin {
    int32_t codigo;
    uint32_t texto;  // four-character text id
    int32_t prioridad;
    int32_t tipoResultado;  // 0 failure, 1 message, 2 and 3 success with score
    int32_t retardo;  // ticks
    bool unaVez;
    bool textoMision;  // from the mission's own string table
    bool disparada;
};

class FinMision {
public:
    static constexpr int32_t NUM_SITUACIONES = 13;
    static constexpr int32_t MAX_ABORTOS = 10;
    static constexpr int32_t TAM_NOMBRE = 40;  // a character's name field, with its end
    enum Estado : int32_t { ACTIVO = 0, APAGADO = 1, ESPERA_RED = 2 };

    // `mision` receives the endings (null: the running mission).
    explicit FinMision(Intendencia& intendencia, MisionIntendencia* mision = nullptr);

    // Reads the section (null: the rules stay off). 0, or 1 for a list of more than ten abort pairs.
    int32_t Lee(const NodoDatos* nodo);
    // Finds the characters by name: 0, or 1 when one is missing (the rules are then off).
    int32_t Vincula();
    void Actualiza();
    void NotificaMuerte(const Bicho* bicho);
    // Arms the situation of that code (mission-specific logic).
    void LanzaFin(int32_t codigo) { ArmaFin(codigo); }
    void ArmaFin(int32_t codigo);
    // The escape vehicle, the objective characters and the VIPs found again by name (after a saved
    // game).
    void Revincula();
    void Libera();
    // Field by field, then the characters' names. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    // The rules, as the campaign reads them: active and every objective down; active with at
    // least one objective.
    bool IsCompletada() const;
    bool IsConObjetivos() const;
    // A VIP died or an abort flag is raised (read by mission-specific logic).
    bool IsFracasoPendiente() const { return fracasoPendiente; }
    bool IsVehiculoDestruido() const { return vehiculoDestruido; }

    bool IsConfigurado() const { return configurado; }
    int32_t GetEstado() const { return estado; }
    bool IsArmado() const { return armado; }
    // The code of the armed situation; -1 when none.
    int32_t GetSituacionArmada() const { return armado ? situaciones[size_t(situacionArmada)].codigo : -1; }
    int32_t GetRestante() const { return restante; }
    int32_t GetZonaHuida() const { return zonaHuida; }
    int32_t GetFlagExito() const { return flagExito; }
    int32_t GetNumAbortos() const { return numAbortos; }
    int32_t GetFlagAborto(int32_t i) const { return flagsAborto[i]; }
    uint32_t GetTextoAborto(int32_t i) const { return textosAborto[i]; }
    int32_t GetNumVips() const { return int32_t(vips.size()); }
    int32_t GetNumObjetivos() const { return int32_t(objetivos.size()); }
    const SituacionFin& GetSituacion(int32_t fila) const { return situaciones[size_t(fila)]; }
    // The static table, in row order.
    static const SituacionFin* GetTablaSituaciones();
    // The row of a code: the last row with it; the first row for an unknown code.
    static int32_t GetFilaCodigo(int32_t codigo);

private:
    struct Personaje {
        Enlace<Bicho> bicho;
        char nombre[TAM_NOMBRE] = {};
        uint8_t debeHuir = 0;
    };

    MisionIntendencia* Mision() const;
    void Reinicia();
    int32_t LeeObjetivosEspeciales(const NodoDatos* nodo);
    void Evalua();
    void EligeFin();
    void TerminaMision(int32_t fila);
    bool EnZonaHuida(const Bicho* b) const;
    int32_t GrabaCargaPersonajes(int32_t d, std::vector<Personaje>& lista, bool conHuida, FlujoGrabaCarga* f);

    Intendencia& intendencia;
    MisionIntendencia* misionPropia;

    bool configurado = false;
    bool hayVehiculo = false;
    bool objetivosCumplidos = false;
    bool armado = false;
    int32_t prioridadArmada = 0;
    int32_t restante = 0;
    int32_t zonaHuida = -1;
    int32_t situacionArmada = 0;
    uint32_t objetivosAbatidos = 0;
    int32_t flagExito = -1;
    int32_t flagsAborto[MAX_ABORTOS] = {};
    uint32_t textosAborto[MAX_ABORTOS] = {};
    int32_t numAbortos = 0;
    int32_t estado = APAGADO;
    int32_t situacionPendiente = 0;
    bool pausaPedida = false;
    bool avisoEnZona = true;
    bool muerteVipRecordada = false;
    // The marks of the last evaluation.
    bool vipsPerdidos = false, vipMuerto = false, vehiculoDestruido = false, algunoDentro = false, todosDentro = false,
         algunoABordo = false, todosABordo = false, vehiculoEnZona = false, todosEnZonaAPie = false,
         exitoConfirmado = false, abortoActivo = false, valorFlagExito = false, fracasoPendiente = false;
    std::vector<Personaje> objetivos;
    std::vector<Personaje> vips;
    Personaje vehiculo;
    SituacionFin situaciones[NUM_SITUACIONES];
};
