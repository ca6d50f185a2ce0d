// The group script of a script group ("SCRIPT_DE_GRUPO"): a short program of group orders the
// group runs by itself tick after tick. This program steps over labels, comments, jumps, calls and
// returns and carries out the viewer orders; every other order (waits, launches, events, flags,
// handlers, FIN) is handed to the group, which carries it out and asks for the next one.
//
// Orders, one per "!" of "ORDENES" (words compared ignoring case):
//   GOTO / GOSUB / ON_GOTO / ON_GOSUB label [condition]    : label        // any words
//   RETURN   ESPERAR_TIEMPO ticks   ESPERAR_INFINITO   ESPERAR_CONDICION condition
//   LANZAR_SCRIPT script [criterion [( USAR_CRISELBI_SCRIPT_SINO b EJECUTAR_SCRIPT_A_TODA_COSTA b )]]
//   FINALIZAR_SCRIPT criterion   LANZAR_EVENTO code   FIN   BREAKPOINT   GLOG text
//   ACTIVA_FLAGS flags   DESACTIVA_FLAGS flags   ENGANCHA_VISOR_EN_BICHO viewer bicho
//   CENTRA_VISOR_EN_POS viewer position   DESENGANCHA_VISOR viewer   SET_FORMATO_VISORES format
//   SET_ZOOM_VISOR viewer zoom   SET_NEXT_CAMARA_VISOR viewer   SET_PREV_CAMARA_VISOR viewer
//   SET_FLAG_INTENDENCIA flag   NOTIFICA_APLICACION text   ELIMINA_ON_GOTOGOSUB label
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Script/BloquesScript.h"

class Bicho;
class CondicionGrupo;
class CriterioSeleccion;
class FlujoGrabaCarga;
class GrupoScript;
class NodoDatos;

enum TipoOrdenGrupo : int32_t {
    ORDEN_GOTO,
    ORDEN_GOSUB,
    ORDEN_ETIQUETA,
    ORDEN_COMENTARIO,
    ORDEN_RETURN,
    ORDEN_ESPERAR_TIEMPO,
    ORDEN_ESPERAR_INFINITO,
    ORDEN_ESPERAR_CONDICION,
    ORDEN_LANZAR_SCRIPT,
    ORDEN_FINALIZAR_SCRIPT,
    ORDEN_LANZAR_EVENTO,
    ORDEN_ON_GOTO,
    ORDEN_ON_GOSUB,
    ORDEN_FIN,
    ORDEN_BREAKPOINT,
    ORDEN_GLOG,
    ORDEN_ACTIVA_FLAGS,
    ORDEN_DESACTIVA_FLAGS,
    ORDEN_ENGANCHA_VISOR_EN_BICHO,
    ORDEN_CENTRA_VISOR_EN_POS,
    ORDEN_DESENGANCHA_VISOR,
    ORDEN_SET_FORMATO_VISORES,
    ORDEN_SET_ZOOM_VISOR,
    ORDEN_SET_NEXT_CAMARA_VISOR,
    ORDEN_SET_PREV_CAMARA_VISOR,
    ORDEN_SET_FLAG_INTENDENCIA,
    ORDEN_NOTIFICA_APLICACION,
    ORDEN_ELIMINA_ON_GOTOGOSUB,
    NUM_ORDENES_GRUPO
};

// The word of an order kind ("DESCONOCIDA" outside the table), and the kind of a word (-1).
const char* GetPalabraOrdenGrupo(int32_t tipo);
int32_t BuscaOrdenGrupo(const char* palabra);

// One order; the fields an order kind does not use stay as made.
struct OrdenGrupo {
    OrdenGrupo();
    ~OrdenGrupo();
    // Looks the criterion's names up again; 0 or the failure.
    int32_t Resuelve();

    int32_t tipo = -1;
    char etiqueta[TAM_NOMBRE_SCRIPT] = {};  // jumps: the label; ":" its name; texts
    int32_t destino = -1;
    std::unique_ptr<CondicionGrupo> condicion;
    int32_t ticks = 0;
    int32_t indiceScript = -1;
    bool usarCriselbiScriptSino = false;
    bool ejecutarATodaCosta = false;
    std::unique_ptr<CriterioSeleccion> criterio;
    uint32_t codigo = 0;
    uint32_t flags = 0;
    Bicho* bicho = nullptr;
    PosMundo pos;
    int32_t visor = 0;
    int32_t formato = 0;
    float zoom = 1.0f;
};

class ScriptDeGrupo {
public:
    static constexpr int32_t MAX_PILA = 10;
    // Orders one step may pass over before it gives up on a loop that hands the group nothing to
    // carry out: the program then stops at its closing FIN, with a message.
    static constexpr int32_t MAX_PASOS = 10000;

    ScriptDeGrupo();
    ~ScriptDeGrupo();
    ScriptDeGrupo(const ScriptDeGrupo&) = delete;
    ScriptDeGrupo& operator=(const ScriptDeGrupo&) = delete;

    // Reads "ORDENES" and "CONTADOR_DISPAROS_MATA" of the node; 0, or 1 with a message.
    int32_t Inicializa(GrupoScript* grupo, const NodoDatos* nodo);
    void Libera();
    // From order i, runs what this program carries out itself; the index of the first order the
    // group must carry out.
    int32_t Avanza(int32_t i);
    int32_t Siguiente(int32_t i);
    void Apila(int32_t i);
    // The top entry; -1 (with a message) when the stack is empty.
    int32_t Desapila();
    // A handler of order i fires while the group stands at `reanudar`: the jump's target; an
    // ON_GOSUB pushes `reanudar` first (refused, with a message, on a full stack: no jump).
    int32_t DisparaManejador(int32_t i, int32_t reanudar);
    bool IsSalto(int32_t i) const;
    bool IsEspera(int32_t i) const;
    CondicionGrupo* GetCondicion(int32_t i) const;
    const OrdenGrupo* GetOrden(int32_t i) const;
    int32_t Resuelve();

    // The stack and the counter, field by field; a load refuses a depth above 10 or an entry
    // outside the program. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsValido() const { return valido; }
    int32_t GetNumOrdenes() const { return static_cast<int32_t>(ordenes.size()); }
    int32_t GetContadorDisparosMata() const { return contadorDisparosMata; }
    int32_t GetProfundidad() const { return profundidad; }

private:
    int32_t LeeOrden(const NodoDatos* lista, int32_t primero, int32_t cuenta, OrdenGrupo& orden);

    bool valido = false;
    int32_t contadorDisparosMata = 0;
    int32_t pila[MAX_PILA] = {};
    int32_t profundidad = 0;
    std::vector<std::unique_ptr<OrdenGrupo>> ordenes;
    GrupoScript* grupo = nullptr;
};
