// The world's event scripts ("SCRIPTS_EVENTOS_DESTRUCCION"): timed sequences of world effects
// (logical and graphic destruction, scenery element changes, scenario variants, explosions,
// mission events, a fixed camera that may shake) that rules start by a four-character key. A
// started script counts its ticks and runs each entry from the tick its "TICK" gives; a camera
// entry runs every tick until its "DURACION"; a script whose entries are all done is gone.
//
//   ( FLI CAE1 LISTA_EVENTOS ( ( TIPO CREA_EXPLOSION TICK 10 POSICION ( 1 2 0 ) ESCENARIO E1 )
//                              ( TIPO FIJAR_CAMARA TICK 0 DURACION 20 TEMBLEQUE TRUE ... ) ) )
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Comun/PosMundo.h"
#include "base/GeneradorAleatorio.h"

class FlujoGrabaCarga;
class NodoDatos;
class PoligonoMapa;

enum TipoEventoScript : int32_t {
    EVS_DESTRUCCION_LOGICA,
    EVS_DESTRUCCION_GRAFICA,
    EVS_DESTRUCCION_MAPA,
    EVS_SUSTITUCION_YUV,
    EVS_CREA_EXPLOSION,
    EVS_LANZA_EVENTO_INTENDENCIA,
    EVS_FIJAR_CAMARA,
    NUM_TIPOS_EVENTO_SCRIPT
};

// The kind of a name (case ignored), or -1.
int32_t GetTipoEventoScript(const char* nombre);

struct EventoScript {
    // The entry of the node's kind, its keys read; null for a kind not in the table.
    static std::unique_ptr<EventoScript> Crea(const NodoDatos* nodo);
    void Ejecuta(const int32_t* tablaTembleque) const;

    int32_t tipo = -1;
    int32_t tick = 0;
    int32_t duracion = 0;
    int32_t escenario = -1;
    uint32_t clave = 0;
    int32_t indice = 0;
    bool activar = false;
    float posicion[3] = {};
    bool conSonido = false;
    PoligonoMapa* poligono = nullptr;
    float posCamara[3] = {};
    int32_t indiceCamara = 0;
    float zoom = 1.0f;
    bool tembleque = false;
};

struct ScriptDestruccion {
    uint32_t clave = 0;
    int32_t contador = 0;
    bool activo = false;
    bool terminado = false;
    std::vector<std::unique_ptr<EventoScript>> eventos;
};

class ScriptsEventosDestruccion {
public:
    static constexpr int32_t TAM_TEMBLEQUE = 256;

    // Always 0: entries of unknown kinds and scripts without entries are left out.
    int32_t Lee(const NodoDatos* nodo);
    void LanzaScripts(uint32_t clave);
    void Actualiza();
    // The scripts and their entries field by field, then the generator. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    void PreparaCarga() {}
    void VaciaScripts() { scripts.clear(); }
    void Libera();

    bool IsCargado() const { return cargado; }
    int32_t GetNumScripts() const { return static_cast<int32_t>(scripts.size()); }
    const ScriptDestruccion* GetScript(int32_t i) const;
    const int32_t* GetTablaTembleque() const { return tembleque; }

private:
    void PasoScript(ScriptDestruccion& s);

    bool cargado = false;
    GeneradorAleatorio generador;
    int32_t tembleque[TAM_TEMBLEQUE] = {};
    std::vector<std::unique_ptr<ScriptDestruccion>> scripts;
};
