// The senses of an enemy soldier. Once per tick they turn what the soldier's vision, hearing and
// shared vision report, a change of the object it remembers, the answers of the world's attention
// register and the stimuli other parts posted to it into at most one candidate stimulus. Candidates
// compete by the fixed priority of their kind; a seen enemy only counts after the seeing delay,
// whose length depends on the difficulty. The winner is filed into the soldier's priority-ordered
// stimulus queue, from which the behaviour and its activities take their next reaction.
//
// Per kind the senses keep an enable flag and a blocking countdown; they also keep a minimum
// priority, an ignored character and a sense mode (0 ordinary, 1 and 2 notice characters that
// count as allies), which the behaviour and its activities set.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/IA/ColaEstimulos.h"
#include "Juego/IA/TiposEstimulo.h"
#include "base/EnlaceLista.h"
#include "base/ListaEnArray.h"

class Bicho;
class Dummy;
class FlujoGrabaCarga;
class Ruido;
struct EntradaVisto;

// The global parameter holding the seeing delay on easy; normal halves it, hard quarters it.
inline constexpr const char* PARAMETRO_ESPERA_VISTA = "TICKS_ESPERA_VISTA_MODO_FACIL";
// Bits of `flagsAlerta`.
// What a bicho answers to events 81 and 83 (what it is after): a code (0 nothing; 3 or 5 an entity,
// 4 or 6 a point; 2 and 3 in event 83's own numbering), the entity or point and its position.
struct RespuestaPregunta {
    int32_t codigo = 0;
    Bicho* entidad = nullptr;
    Dummy* punto = nullptr;
    PosicionObjetivo posicion;
    // For a point, its owner's position.
    PosicionObjetivo posicionDueno;
};
// What a soldier answers to event 84: the bicho he attacks and its position, or none.
struct RespuestaObjetivoAtaque {
    Bicho* bicho = nullptr;
    PosicionObjetivo posicion;
};

constexpr int32_t ALERTA_SOLDADO = 0x1;
constexpr int32_t ALERTA_ACTIVIDAD = 0x2;
constexpr int32_t ALERTA_INVASION = 0x4;
// The blink's cone colour.
constexpr uint8_t COLOR_PARPADEO[3] = {0, 0, 129};
// The most elements or capacity a saved list of the senses may announce.
constexpr int32_t MAX_ELEMENTOS_GUARDADOS = 65536;

// The ways a producer breaks a tie of equal priority with the current candidate.
enum Desempate : int32_t {
    DESEMPATE_DISTANCIA = 0,
    DESEMPATE_VALOR = 1,  // the greater value word, then the nearer subject
    DESEMPATE_NINGUNO = 2,  // equal priority loses
    DESEMPATE_GANA = 3,  // equal priority wins
};

// What the attention register answers; the world's register is reached through this narrow face so
// that the senses can be tested without a world.
class RegistroIncidentes {
public:
    struct Descripcion {
        int32_t tipo = 0;  // 1 for a noise of kind 1, 2 for a noise of kind 14
        PosicionObjetivo posicion;
        int32_t tick = 0;
        Bicho* objeto = nullptr;
        int32_t palabra = 0;
        RuidoEstimulo ruido;
    };
    virtual ~RegistroIncidentes() = default;
    // Signs the soldier up; false when it cannot.
    virtual bool Registra(Bicho* bicho, uint8_t valor, const Descripcion& d, int32_t maximo, int32_t& entrada,
                          int32_t& hueco) = 0;
    // The slot's answer (1: this soldier acts on it) with a copy of the entry's description.
    virtual int32_t Consulta(int32_t entrada, int32_t hueco, Descripcion& d) = 0;
    virtual void Baja(int32_t entrada, int32_t hueco) = 0;
};
// The world's register, or the one a test put; null without a world.
RegistroIncidentes* GetRegistroIncidentes();
void PonRegistroIncidentes(RegistroIncidentes* registro);

class Sentidos {
public:
    struct Memoria {
        uint8_t habilitado = 1;
        int32_t ticksBloqueo = 0;
    };
    struct CuerpoVisto {
        Enlace<Bicho> bicho;
        uint8_t atendido = 0;
    };

    Sentidos();
    ~Sentidos() { Libera(); }
    Sentidos(const Sentidos&) = delete;
    Sentidos& operator=(const Sentidos&) = delete;

    // Reset, the lists made (6 elements, growing by 4), queue and pending list emptied.
    void Inicializa();
    // Every field back to its default except the countdowns and the mode.
    void Reinicia();
    // The lists freed, the queue and the pending nodes freed.
    void Libera();
    void SetDueno(Bicho* bicho) { dueno = bicho; }
    void QuitaDueno() { dueno = nullptr; }
    Bicho* GetDueno() const { return dueno; }

    // The pass of one tick.
    void Actualiza();

    void HabilitaTodos();
    // Disables every kind of a zero-terminated list.
    void DeshabilitaTipos(const int32_t* tipos);
    // One kind's countdown; the total follows.
    void FijaBloqueo(int32_t tipo, int32_t ticks);
    void IgnoraBicho(Bicho* bicho, bool ignora);
    // Mode 0, 1 or 2; mode 2 marks the owner's vision (bit 0x2 of its flags).
    void SetModo(int32_t nuevo);
    void IniciaParpadeo();
    void TerminaParpadeo();
    // Posts a stimulus for an event the soldier received.
    void RecibeEvento(int32_t codigo, void* dato);
    // Posts a seen enemy (or a seen point) for a target reference.
    void RecibeObjetivo(const ReferenciaObjetivo& referencia);
    // Every pending participation's slot released, the nodes freed.
    void LiberaReservas();
    void MarcaCuerpoAtendido(Bicho* bicho);
    // The behaviour's alert bits.
    void PonFlagsAlerta(int32_t bits) { flagsAlerta |= bits; }
    void QuitaFlagsAlerta(int32_t bits) { flagsAlerta &= ~bits; }
    // The behaviour let go of the front: it is removed and, when more remain, the queue is looked
    // at again.
    void TerminaEstimulo();

    // Squared distance from the soldier (or its vehicle) to the stimulus' subject.
    float DistanciaEstimulo(const Estimulo& e) const;
    // The seeing delay D of the current difficulty.
    static uint32_t GetRetrasoVista();

    // Queries for the activities over what was seen this tick.
    Bicho* BuscaPasoUsadoPor(Bicho* bicho);
    Bicho* BuscaEscondrijoCon(Bicho* bicho);

    // The "SENTIDOS" block; 0, or 1 (the senses left reset) on failure.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    // ---- The producers' common rule, public for the activities that offer stimuli ----
    // The gate of a kind: enabled, not blocked, not below the minimum priority.
    bool PasaFiltro(int32_t tipo) const;
    // Whether a candidate of the kind beats the current one with the tie-break; raises the alert
    // when the kind has it (after the gate). `distancia` and `valor` describe the new subject.
    bool Gana(int32_t tipo, Desempate desempate, float distancia, uint32_t valor);
    // The current candidate takes the kind (a kind 38 it replaces lets its object go).
    void Reemplaza(int32_t tipo);

    // ---- Fields ----
    uint8_t inicializado = 0;
    uint8_t activo = 1;
    Bicho* dueno = nullptr;
    Estimulo estimulo;
    Estimulo estimuloEnCurso;
    Memoria memoria[NUM_TIPOS_ESTIMULO];
    uint32_t ticksBloqueoTotal = 0;
    ListaEnArray<Enlace<Bicho>> pasosVistos;
    ListaEnArray<Enlace<Bicho>> objetosDosPuntosVistos;
    ListaEnArray<Enlace<Bicho>> escondrijosVistos;
    ListaEnArray<CuerpoVisto> cuerposVistos;
    ColaEstimulos cola;
    int32_t prioridadMinima = 0;
    uint8_t alerta = 0;
    uint8_t oidoActivo = 1;
    uint8_t sinFiltroTeatrillo = 0;
    ArrayEstimulos recibidos;
    Enlace<Bicho> bichoIgnorado;
    uint8_t frenteNuevo = 0;
    uint8_t frenteCambiado = 0;
    uint8_t quedanEstimulos = 0;
    uint8_t parpadeo = 0;
    uint8_t colorCono[3] = {};
    int32_t flagsAlerta = 0;
    int32_t modo = 0;
    uint8_t procesado = 1;
    ListaPendientes pendientes;
    uint8_t valorParticipante = 1;
    ReferenciaObjetivo objetivoRetrasado;
    uint32_t ticksRetraso = 0;
    RecuerdoObjeto recuerdo;

private:
    bool DebeActuar();
    void Recoge();
    void RecogeRecuerdo();
    void RecogeIncidentes();
    void RecogeVista();
    void ClasificaBichoVisto(Bicho* visto, const EntradaVisto* entrada, bool entradaCerca);
    void ClasificaPuntoVisto(Dummy* punto, bool entradaCerca);
    void OfreceEnemigo(Bicho* visto, const EntradaVisto* entrada, bool aliado);
    void OfrecePunto(Dummy* punto, int32_t tipo, bool gate, bool filtro);
    void OfreceCuerpo(Bicho* visto, int32_t tipoNuevo, int32_t tipoVisto);
    void OfreceBichoSimple(Bicho* visto, int32_t tipo, Desempate desempate);
    void PreguntaBicho(Bicho* visto, bool esPunto);
    void RecogeOido();
    void OfreceRuido(const Ruido* ruido, int32_t tipo);
    void RecogeRecibidos();
    void CompletaEstimulo();
    void AplicaRetrasoVista();
    void ReservaIncidente();
    void Encola();
    float DistanciaA(const PosicionObjetivo& pos) const;
    bool IsTeatrilloFiltrado(const Bicho* bicho) const;
    // Whether the bicho is carrying out an action, the blink is off and the seeing delay counts
    // for it (or for a point of its).
    bool IsEnAccionRetrasado(const Bicho* bicho) const;
    void PonColorCono(const uint8_t color[3]);
};

// The stimulus kind of a noise kind (0 when the noise makes none).
int32_t TipoEstimuloDeRuido(int32_t tipoRuido);
