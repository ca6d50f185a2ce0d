// How one named animation of a creature is played from its representation's 3D model: the model
// sequence it uses, its frames and start, what it chains into, the nodes it switches on and off
// (for the whole animation and per tick), its named time marks with the sounds and footsteps fired
// at them, its anchors, its blending transitions, its costume (aspect) and its behaviour switches.
// Read from one block of a representation's sequence lists; owned by the definition registry.
//
// Also the aspect table: the fixed list of costume names that definitions and representations use.
#pragma once

#include "Juego/Animadores/InterfazRepresentacion.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class NodoDatos;
class Representacion;

constexpr int32_t NUM_ASPECTOS = 51;

struct EntradaAspecto {
    char nombre[32];
    int32_t id;
};
// The 51 costumes; the id of each entry equals its position ("Default" = 0).
extern const EntradaAspecto TablaAspectos[NUM_ASPECTOS];

// Id of the first aspect named so (ignoring case); 0 ("Default") when none is.
int32_t GetIdAspecto(const char* nombre);
// Name of the aspect of that id; "Aspecto Indefinido" when none has it.
const char* GetNombreAspecto(int32_t id);

// A set of up to 64 skeleton nodes in two words: node n is bit n of the low word below 32, else
// bit n - 32 of the high word. Nodes of 64 and above have no bit: they are refused.
struct ConjuntoNodos {
    uint32_t bajo = 0;
    uint32_t alto = 0;

    // False (nothing set) for a node outside 0 to 63.
    bool Anade(int32_t nodo);
    bool Contiene(int32_t nodo) const;
    static ConjuntoNodos Todos() { return {0xFFFFFFFFu, 0xFFFFFFFFu}; }
    bool operator==(const ConjuntoNodos&) const = default;
};

struct MarcaTiempo {
    char nombre[32] = {};
    int32_t frame = 0;
};

struct SonidoAnimacion {
    uint32_t codigo = 0;  // four characters, the first in the most significant byte
    int32_t frame = -1;  // the frame of the named mark, -1 when it is not found
    bool logico = false;  // also a logical noise
    float volumen = 0.75f;
};

struct MarcaPaso {
    int32_t frame = 0;
    float volumen = 1.0f;
    bool corriendo = false;
};

struct Anclaje {
    float primero = 0.0f;
    float segundo = 0.0f;
    bool eleccion = false;
    float paso = 0.0f;  // computed once the list is whole
};

struct Anclajes {
    std::vector<Anclaje> anclajes;
};

struct TransicionParticular {
    int32_t animacion = -1;
    int32_t ticks = -1;
    bool sincronizada = false;
};

struct Transiciones {
    int32_t ticksATodas = -1;
    int32_t ticksDeTodas = -1;
    bool deNinguno = false;
    std::vector<TransicionParticular> particulares;
};

struct CambioPorTick {
    ConjuntoNodos enciende;
    ConjuntoNodos apaga;
    int32_t tick = -1;
};

struct CambioTextura {
    int32_t origen = -1;
    int32_t reemplazo = -1;
};

// The switches of a definition.
enum FlagDefAnimacion : uint32_t {
    DEF_AVANCE_MANUAL = 0x1,
    DEF_FIJAR_POS_REF = 0x2,
    DEF_FIJAR_POS_ORD = 0x4,
    DEF_ACTUALIZA_POS_ORD_CON_POS_REL_GEN = 0x8,
    DEF_ORIGEN = 0x10,
    DEF_BAZOOKA = 0x20,
    DEF_LANZALLAMAS = 0x40,
    DEF_SOPLETE = 0x80,
    DEF_AVANZAR_CON_ANIMACION_ENGANCHE = 0x100,
    DEF_BURBUJAS = 0x200,
    DEF_BURBUJAS_SUPERFICIE = 0x400,
    DEF_SOMBRA_SEPARADA = 0x800,
    DEF_FIJAR_ANGULO_VISUAL_DINAMICO = 0x1000,
    DEF_PONER_Y_OLVIDAR = 0x2000,
    DEF_CICLICA = 0x4000,
    DEF_APAGA_SOMBRA = 0x8000,
    DEF_CHAPOTEO = 0x10000,
    DEF_CHAPOTEO_REMAR = 0x20000,
    DEF_CHAPOTEO_ORILLA = 0x40000,
    DEF_ALIAS_TOTAL = 0x80000,
    DEF_ORDENACION_PREFERENTE = 0x100000,
    DEF_HUMO_TABACO = 0x200000,
};

class DefAnimacion : public InterfazDefinicionPose {
public:
    // A new definition read from a block, or null when an element of one of its lists is faulty
    // (the reason goes to `error` when given). The representation answers the name look-ups.
    static std::unique_ptr<DefAnimacion> Lee(int32_t animacion, const NodoDatos* bloque, bool silencioso,
                                             const Representacion* representacion, std::string* error = nullptr);

    bool TieneFlag(uint32_t f) const { return (flags & f) != 0; }
    int32_t GetNumMarcasTiempo() const { return static_cast<int32_t>(marcasTiempo.size()); }
    int32_t GetNumSonidos() const { return static_cast<int32_t>(sonidos.size()); }
    int32_t GetNumMarcasPasos() const { return static_cast<int32_t>(marcasPasos.size()); }
    int32_t GetNumCambiosPorTick() const { return static_cast<int32_t>(cambiosPorTick.size()); }
    int32_t GetNumCambiosTextura() const { return static_cast<int32_t>(cambiosTextura.size()); }

    ~DefAnimacion() override { Libera(); }
    // Drops the lists, the anchors and the transitions; a second call finds nothing left to drop.
    void Libera();

    // What a secondary pose reads: the FRAMES_REPRESENTATIVOS pair (false, nothing written, when
    // its two frames are equal, as they are without the block), and the PORTICK changes of one
    // frame (every change of that frame, merged).
    bool GetFramesRepresentativos(int32_t& primero, int32_t& ultimo) const override;
    bool GetCambiosPartes(int32_t frame, uint32_t activar[2], uint32_t quitar[2]) const override;

    int32_t animacion = -1;  // the index it was read for
    uint32_t flags = 0;
    int32_t numFrames = 1;
    float origen[3] = {0.0f, 0.0f, 0.0f};
    int32_t radioSoplete = 10;
    int32_t tipoSangre = -1;
    int32_t secuencia3d = -1;
    int32_t secuenciaEncadenada = -1;
    uint32_t anguloPosRelGen = 0;  // binary angle
    float distanciaPosRelGen = 0.0f;
    float alturaPosRelGen = 0.0f;
    uint32_t anguloGeneral = 0;  // binary angle
    ConjuntoNodos enciende;
    ConjuntoNodos apaga;
    int32_t geometria = -1;
    float pasoAvancePorValor = -1.0f;
    bool ponFinalTrasHerido = false;
    float frameInicial = -1.0f;
    int32_t aspecto = 0;
    int32_t frameRepresentativoInicial = 0;
    int32_t frameRepresentativoFinal = 0;
    std::vector<MarcaTiempo> marcasTiempo;
    std::vector<MarcaPaso> marcasPasos;
    std::unique_ptr<Transiciones> transiciones;
    std::vector<SonidoAnimacion> sonidos;
    std::unique_ptr<Anclajes> anclajes;
    std::vector<CambioPorTick> cambiosPorTick;
    std::vector<CambioTextura> cambiosTextura;
};

// A four-character code from a text: the first character in the most significant byte; 0 for
// an empty or missing text.
uint32_t CodigoCuatroLetras(const char* texto);
