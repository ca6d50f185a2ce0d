// The definition of one scenario of the mission (the exterior, an interior, an underwater scene):
// its kind (pre-rendered 2D camera views or a 3D background), its files, its night, weather and
// colour settings, its water surface, cameras and zone tables, and the small questions the game
// asks of it. Its scene geometry has the same index in the world; its view draws it.
#pragma once

#include <cfloat>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Escenarios/ControladorLimites3D.h"
#include "Juego/Escenarios/Correspondencia.h"
#include "Juego/Escenarios/LineaRoce.h"
#include "Juego/Escenarios/VisibilidadAdicional.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "base/Vectores.h"

class Bicho;
class FlujoGrabaCarga;
class GeometriaEscenario;
class ListaEscenarios;
class NodoDatos;
class PoligonoMapa;

constexpr int32_t MAX_SUSTITUCIONES_ESCENARIO = 8;
constexpr int32_t MAX_BLOQUES_FONDO = 64;

struct VelocidadAgua {
    int32_t vista = 0;
    std::string malla;
    float velocidad[2] = {0.0f, 0.0f};
};

struct ContornoVista {
    int32_t vista = 0;
    std::vector<Punto2D> puntos;
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
};

struct ZonaBuceo {
    int32_t zona = -1;
    int32_t escenario = -1;
    int32_t destino = -1;
};

struct ZonaCamaraAutomatica {
    int32_t zona = -1;
    int32_t escenario = -1;
    int32_t travelling = 0;
    float giro = 0.0f;
    float inclinacion = 40.0f;
    float zoom = 1.0f;
    Vector3D posicion;
    float escala = 1.0f;
};

struct CamaraEscenario {
    float angulo = 0.0f;
    float inclinacion = 40.0f;
};

struct EscenarioAdicional {
    int32_t escenario = -1;
    std::unique_ptr<VisibilidadAdicional> visibilidad;
};

struct EscenarioResonante {
    int32_t escenario = -1;
    std::string nombre;  // until resolved
};

struct LineaRio {
    std::vector<Vector3D> puntos;
};

struct PuntoInteresante {
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
};

// Where the notebook map places a scenario that is not the exterior (an interior is drawn at
// its building): a world point of the exterior. Kind 0 none, 1 a fixed point given in the data.
struct PuntoCamara {
    enum : int32_t { NINGUNO = 0, FIJO = 1 };
    int32_t tipo = NINGUNO;
    Vector3D posicion;

    bool IsDefinido() const { return tipo != NINGUNO; }
    // The point for a creature standing in the scenario: the fixed point whoever it is.
    Vector3D GetPosicion(const Bicho*) const { return posicion; }
    Vector3D GetPosicionPropia() const { return posicion; }
    // Reads the data value, a list of three numbers (x, y, z); null when read, else why it is
    // refused (the point is then left undefined).
    const char* Lee(const NodoDatos& valor);
};

class Escenario {
public:
    enum : int32_t { TIPO_2D = 0, TIPO_3D = 1 };
    enum : int32_t { LUZ_NORMAL = 0, LUZ_NOCHE = 1, LUZ_SEPIA = 2, LUZ_COLORIZE = 3 };
    enum : int32_t { SUPERFICIE_NINGUNA = 0, SUPERFICIE_CONSTANTE = 1, SUPERFICIE_SOBRE_SECTOR = 2 };
    static constexpr uint32_t CAMARA_SUBJETIVA = 1;

    Escenario() { Inicializa(); }
    ~Escenario() { Vacia(); }
    Escenario(const Escenario&) = delete;
    Escenario& operator=(const Escenario&) = delete;

    // The defaults of a record not yet read.
    void Inicializa();
    // Reads one entry of the scenario section. `especial` is the entry of the special section of
    // the same name, or null. 0 for every record the list has named (1 for one it has not): an
    // error in the entry (no valid "TIPO", a view that cannot be set up, an alternative shadow
    // zone not found, a water speed or contour without its keys, bad 3D limits) only cuts the
    // read short, with a message, and leaves the rest of the record at its defaults.
    int32_t Lee(ListaEscenarios& lista, const NodoDatos* entrada, const char* carpeta, int32_t indice,
                const NodoDatos* especial);
    // Completes the record once every scenario and the world are loaded.
    void PostCarga();
    // Frees everything the record owns.
    void Vacia();
    // When defined: `Vacia`, then undefined.
    void Libera();

    float GetZSuperficie(const PoligonoMapa* poligono, const Vector3D& punto) const;
    bool TienePosGiro() const;
    int32_t GetVistaCercana(float grados) const;
    const ContornoVista* GetContorno(int32_t vista) const;
    bool BuscaZonaCamaraAutomatica(const Bicho* objetivo, int32_t* zona, int32_t* travelling, float* giro,
                                   float* inclinacion, float* zoom, Vector3D* posicion, float* escala) const;
    // Repeats a noise made here into every resonant scenario that has a scene, at the centre of
    // that scene's first polygon.
    void ResuenaRuido(const Ruido* ruido) const;
    float GetFactorVision(int32_t nivel) const { return factoresVision[nivel & 3]; }

    // Entities of the scenario (null is not added); a removal takes out the first occurrence.
    void AnadeVentana(Bicho* b) { Anade(ventanas, b); }
    void QuitaVentana(Bicho* b) { QuitaPrimero(ventanas, b); }
    void AnadePuerta(Bicho* b) { Anade(puertas, b); }
    void QuitaPuerta(Bicho* b) { QuitaPrimero(puertas, b); }
    void AnadeValla(Bicho* b) { Anade(vallas, b); }

    // ---- Currents, camera limits, correspondence ----
    void AplicaCorrienteDesdePunto(const char* zona, const Vector3D& punto, float velocidad);
    void AplicaCorrientesLineas(const NodoDatos& lineas);
    // 0, or 1 when the block lacks what it needs (no controller is kept then).
    int32_t LeeControladorLimites(const NodoDatos& nodo);
    void LeeCorrespondencia(const NodoDatos& entrada);

    // ---- View, background blocks, view data ----
    // 3D only (-1 for 2D): the background is loaded (0 or the view's error) or freed.
    int32_t CargaVista();
    int32_t CargaVistaSiFalta();
    int32_t LiberaVista();
    void ActivaBloque(const char* nombre);
    void DesactivaBloque(const char* nombre);
    void QuitaZBufferBloque(const char* nombre);
    void AplicaBloquesPendientes();
    void LiberaBloquesPendientes();
    int32_t GetIndiceGrafico(const char* nombre) const;
    int32_t CambiaGrafico(int32_t indice, bool activo);
    int32_t LeeAdicional(const NodoDatos& entrada, int32_t fila, ListaEscenarios& lista);
    // The whole record in a saved game (on load it is reset first); 0, or 1 with the record
    // released and undefined.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    // The dynamic state a saved game keeps; 0, or 1 after a failed item.
    int32_t GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo);
    // Records a YUV substitution switched on; false when the record is full.
    bool AnotaSustitucion(int32_t id);
    bool IsSustitucionNeutraAgua(int32_t id) const;
    // Hands every water speed to the view.
    void PasaVelocidadesAgua();

    // ---- Fields ----
    Correspondencia correspondencia;
    std::vector<Bicho*> ventanas, vallas, puertas;
    std::vector<int32_t> graficosActivos;
    int32_t indice = 0;
    int32_t padre = -1;
    char musica[32] = {};
    uint32_t coloresEnemigo[3] = {};
    uint8_t coloresEnemigoDados[3] = {};
    uint32_t coloresAliado[3] = {};
    uint8_t coloresAliadoDados[3] = {};
    uint8_t coloresBurbujas[6] = {};
    uint32_t colorFondo = 0;
    uint8_t deformableAgua = 0;
    std::unique_ptr<VistaEscenario> vista;
    int32_t tipo = TIPO_2D;
    std::string nombre;
    std::string ficheroAgua;
    std::string paletaNocheAgua;
    std::string superBitmaps;
    std::string carpeta;
    std::string ficheroImagen;
    uint8_t definido = 0;
    int32_t destinoBuceo = -1;
    int32_t destinoSalidaBuceo = -1;
    float zSuperficie = 0.0f;
    float zoomBase = 1.0f;
    std::vector<VelocidadAgua> velocidadesAgua;
    std::vector<std::unique_ptr<LineaRoce>> lineasRoce;
    std::vector<ContornoVista> contornos;
    int32_t camaraDefecto = 1;
    uint8_t sonidoPasosAmplio = 0;
    float alturasVisionDummys[4] = {5000.0f, 6000.0f, 7000.0f, 8000.0f};
    float factoresVision[4] = {1.0f, 1.25f, 1.5f, 1.75f};
    Vector3D posicionDefecto;
    Vector3D posGiro{FLT_MAX, FLT_MAX, FLT_MAX};
    int32_t limiteCasa = 1;
    std::vector<ZonaBuceo> zonasBuceo;
    std::vector<ZonaCamaraAutomatica> zonasCamara;
    std::vector<CamaraEscenario> camaras;
    // "PUNTO_CAMARA"; kept from the data over a saved game's load, which does not hold it.
    PuntoCamara puntoCamara;
    uint8_t colorSombra[3] = {};
    uint8_t colorSombraAlternativo[3] = {};
    float anguloSombra = 160.0f;
    float elongSombra = 0.5f;
    int32_t numZonasSombraAlternativa = 0;
    int32_t zonasSombraAlternativa[2] = {-1, -1};
    int32_t modoLuz = LUZ_NORMAL;
    uint8_t paredesSolidasFinalMundo = 0;
    uint8_t paredesSolidasGolpeables = 0;
    uint8_t frio = 0, nevando = 0, lloviendo = 0;
    int32_t primerTickLluvia = -1;
    uint8_t meteorologiaEnBriefing = 0;
    std::unique_ptr<ClimaEscenario> clima;
    std::vector<EscenarioAdicional> adicionales;
    int32_t cuentaVida = 0;
    int32_t usuarios = 0;
    uint8_t mostrado = 0, pintado = 0, fondoCargado = 0, puedeDescargar = 0;
    uint32_t vistasMostradas = 0;
    uint8_t prismaticos = 0;
    uint8_t filtroEnAgua = 0;
    std::vector<EscenarioResonante> resonantes;
    int32_t modoSuperficie = SUPERFICIE_NINGUNA;
    std::vector<LineaRio> lineasRio;
    std::unique_ptr<ControladorLimites3D> controladorLimites;
    uint64_t bloquesActivos = ~uint64_t(0);
    uint64_t bloquesSinZBuffer = 0;
    std::vector<std::string> colaActivar, colaDesactivar, colaSinZBuffer;
    std::vector<PuntoInteresante> puntosInteresantes;
    uint32_t flagsCamara = 0;
    std::vector<int32_t> sustitucionesNeutrasAgua;
    int32_t numSustituciones = 0;
    int32_t sustituciones[MAX_SUSTITUCIONES_ESCENARIO] = {};
    // The list that read the record: services, lookups by name, the world's scene geometries.
    ListaEscenarios* lista = nullptr;

private:
    int32_t GrabaCargaCampos(int32_t direccion, FlujoGrabaCarga* flujo);
    static void Anade(std::vector<Bicho*>& v, Bicho* b);
    static void QuitaPrimero(std::vector<Bicho*>& v, Bicho* b);
    GeometriaEscenario* GetGeometria() const;
    int32_t PreparaVista(bool leyendo);
    // The reading steps.
    void LeeSencillos(const NodoDatos& e, const NodoDatos& esp);
    int32_t LeeTipoYFicheros(const NodoDatos& e, const NodoDatos& esp);
    void LeeColores(const NodoDatos& e, const NodoDatos& esp);
    int32_t LeeZonas(const NodoDatos& e);
    void LeeCamaras(const NodoDatos& e);
    int32_t LeeAguaYContornos(const NodoDatos& e);
    void LeeAdicionalesYDestinos(const NodoDatos& e);
    void LeeSombrasYRios(const NodoDatos& e, const NodoDatos& esp);
    void LeeCorrientes(const NodoDatos& e);
    void LeePuntosInteresantes(const NodoDatos& e);
    int32_t LeeBloques(const NodoDatos& e);
    void LeeLineasRoce(const NodoDatos& e);
    void LeeDestrozos(const NodoDatos& esp);
    void CambiaBloque(const char* nombre, int32_t operacion);
};

// Whether the polygon's zone set holds the zone; false for an index the set cannot hold (a scene
// may name more zones than a polygon carries).
bool IsPoligonoEnZonaEscena(const PoligonoMapa& poligono, int32_t zona);

// Three integers r, g, b as RGB565.
uint32_t ColorRGB565(int32_t r, int32_t g, int32_t b);
