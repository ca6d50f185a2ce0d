// A rope, wire or drainpipe of the map: a chain of nodes in one scenario with a height at each
// node. Characters hang on cables and move along them; windows and posts anchor their ends;
// cables join other cables; an electrifiable cable can be electrified, which hurts everyone on it.
// A two-node cable may be elastic and sag under the characters on it.
#pragma once

#include <cstdint>
#include <array>
#include <memory>
#include <vector>

#include "base/EnlaceLista.h"
#include "base/GeneradorAleatorio.h"
#include "base/Vectores.h"

class Bicho;
class CapasVista;
class FlujoGrabaCarga;
class GEObjetoGrafico;
class GEParteGrafica;
class NodoDatos;
class ParteChispaCable;
class PoligonoMapa;

constexpr int32_t TAM_NOMBRE_CABLE = 32;
// How far below the cable a hanging character's point lies.
constexpr float DESCENSO_CABLE = 50.0f;
// The squared radius around a post where its cable is met.
constexpr float RADIO2_ENGANCHE_POSTE = 324.0f;
// The impact a character on an electrified cable receives.
constexpr int32_t IMPACTO_ELECTRICIDAD = 10;

struct NodoCable {
    PoligonoMapa* poligono = nullptr;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float altura = 0.0f;  // "ALTURA": the cable's height above z at the node
    float longitud = 0.0f;  // horizontal distance to the next node (0 for the last)
    float distancia = 0.0f;  // squared horizontal distance from the first node
};

// One spark slot of a cable: its graphic object in the scenario's view, the picture of the spark
// it shows (none when idle), the ticks the spark has left and whether it has been hidden.
struct ChispaCable {
    GEObjetoGrafico* objeto = nullptr;
    ParteChispaCable* parte = nullptr;
    int32_t vida = 0;
    uint8_t oculta = 0;
};
// The sort reference of a spark slot: a cylinder of this radius and height.
constexpr float RADIO_CHISPA = 20.0f;
constexpr float ALTO_CHISPA = 15.0f;
// The most spark slots a cable gets (one per 45.7 units: a cable some 187,000 units long).
constexpr int32_t MAX_CHISPAS_CABLE = 4096;

// What a cable needs of the characters' motors and of the posts' behaviours: whether one may hang
// on it now (it has a motor that is attached to nothing else), the cable a bicho's motor hangs on,
// and the fixed hanging position of a post. The game installs one at start-up; until then nobody
// may hang, no motor hangs on a cable and no post holds a position.
class Cable;
class ServiciosCable {
public:
    virtual ~ServiciosCable() = default;
    virtual bool PuedeColgarse(Bicho*) { return false; }
    virtual Cable* GetCableDe(Bicho*) { return nullptr; }
    // The fixed hanging position a post's behaviour may hold; false when it holds none.
    virtual bool GetPosicionFijaPoste(Bicho* /*poste*/, Vector3D& /*posicion*/) { return false; }
};
void PonServiciosCable(ServiciosCable* servicios);
ServiciosCable& GetServiciosCable();
// The reason the last cable read was refused, naming the cable.
const char* GetErrorCable();

class Cable {
public:
    Cable() = default;
    ~Cable();
    Cable(const Cable&) = delete;
    Cable& operator=(const Cable&) = delete;

    // Reads one "CABLES" entry: 0, or 1 with the cable left unconfigured (fewer than two nodes, a
    // scenario that does not exist, a segment of no length: `GetErrorCable` names the cable).
    int32_t Lee(const NodoDatos* nodo);
    // Resolves the link names kept by reading or loading; the names are freed.
    void Enlaza();
    void EnlazaYCreaGraficos();
    // Releases everything and marks the cable unconfigured.
    void Libera();
    // Per tick: the sag of an elastic cable, and the sparks of an electrified one.
    void Actualiza();
    void AnadeBicho(Bicho* bicho);
    // True when the bicho was on the cable.
    bool QuitaBicho(Bicho* bicho);
    void Electrifica();
    // The height of the cable at the horizontal point (x, y), written into its z; with `bajado`,
    // 50 below the cable.
    void GetAltura(Vector3D& punto, bool bajado) const;
    // The hanging point 12 units out from an end window along the cable, 50 below the cable, and
    // the polygon reached from the window toward it; false for any other window.
    bool GetExtremo(Bicho* ventana, Vector3D& punto, PoligonoMapa*& poligono) const;
    // Where a character using a post hangs on the cable: the post's fixed position, or where the
    // straight line between the end nodes meets the circle of 18 around the post (the crossing
    // nearer to `referencia`), 50 below the cable, with the walkable polygon reached from the post
    // toward it; false when there is no such point.
    bool EnganchaBicho(Bicho* poste, Vector3D& punto, PoligonoMapa*& poligono, const Vector3D& referencia) const;
    // Whether bicho b is farther from the last node of its cable than bicho a is from the first
    // node of its own (the cables their motors hang on); false when either hangs on none.
    static bool OrdenaExtremos(Bicho* const& a, Bicho* const& b);
    // The index of the segment holding the horizontal point.
    int32_t GetTramo(const Vector3D& punto) const;
    // 0 on success; a failed load releases the cable and answers 1.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    // The bichos on the cable whose references are still valid.
    std::vector<Bicho*> GetBichos() const;
    int32_t GetNumChispas() const { return numChispas; }
    const std::vector<ChispaCable>& GetChispas() const { return chispas; }
    int32_t GetChispasActivas() const { return chispasActivas; }
    int32_t GetSiguienteChispa() const { return siguienteChispa; }
    const char* GetToken() const { return token; }

    uint8_t configurado = 0;
    Bicho* ventanaInicio = nullptr;  // "VENTANAINICIO"
    Bicho* ventanaFinal = nullptr;  // "VENTANAFINAL"
    Cable* cableInicio = nullptr;  // "CABLE_INICIO"
    Cable* cableFin = nullptr;  // "CABLE_FIN"
    Bicho* posteInicio = nullptr;  // "POSTE_INICIO"
    Bicho* posteFin = nullptr;  // "POSTE_FIN"
    char token[TAM_NOMBRE_CABLE] = {};
    uint8_t electrificable = 0;
    uint8_t electrificado = 0;
    uint8_t inicioUnidoPorPrimero = 0;
    uint8_t finUnidoPorPrimero = 0;
    int32_t escenario = -1;
    uint8_t pintadoDinamico = 0;
    int32_t numNodos = 0;
    float longitudRecta = 0.0f;
    float flecha = 0.0f;  // current sag caused by the bichos on an elastic cable
    float elasticidad = 0.0f;
    std::vector<NodoCable> nodos;
    GeneradorAleatorio generador;
    int32_t ticksChispa = 0;

private:
    void CreaChispas();
    void LiberaChispas();
    void ActualizaChispas();
    CapasVista* GetCapas() const;
    void Reinicia();
    void Impacta(Bicho* bicho);

    std::vector<std::unique_ptr<EnlaceListaConValor>> bichos;
    // Link names between reading (or loading) and linking: the saved bichos' names, then the six
    // links in order (start cable, end cable, start window, end window, start post, end post).
    std::vector<std::array<char, TAM_NOMBRE_CABLE>> nombres;
    int32_t numBichosGrabados = 0;
    int32_t numChispas = 0;
    std::vector<ChispaCable> chispas;
    int32_t chispasActivas = 0;
    int32_t siguienteChispa = 0;
};
