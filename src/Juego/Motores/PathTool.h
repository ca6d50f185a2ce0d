// The route planner of one moving bicho: it runs the route search to a target, has the result
// built into a Camino and walks it with its route follower, ticking the follower once per mission
// tick and publishing a small state its caller polls (0 none yet, 1 walking, 2 arrived, 3 failed
// or blocked, 4 idle after its route was dropped). It also answers which of several targets is
// nearest by route, checks whether a straight route exists, and drops its route when the world
// changes under it. Every tool lives in one process-wide pool and saves itself in a "PATH" frame.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Comun/FlagsMovimiento.h"
#include "Juego/Motores/SeguidorRuta.h"
#include "Juego/Navegacion/Camino.h"
#include "Juego/Navegacion/EntornoBuscador.h"
#include "Juego/Navegacion/ResultadoRuta.h"
#include "base/CLista.h"
#include "base/Vectores.h"

class Bicho;
class Buscador;
class FlujoGrabaCarga;
class PoligonoMapa;

// The tool's published state.
enum EstadoPathTool : int32_t {
    PATHTOOL_NINGUNO = 0,
    PATHTOOL_EN_CURSO = 1,
    PATHTOOL_LLEGADO = 2,
    PATHTOOL_FALLIDO = 3,
    PATHTOOL_RUTA_QUITADA = 4,
};

// The pool's capacity the mission asks for.
constexpr int32_t CAPACIDAD_POOL_PATHTOOLS = 450;
// How far above or below its floor a target may lie (without the 3D mode).
constexpr float ALTURA_MAXIMA_SOBRE_SUELO = 50.0f;

// Where a route object was found on the route (`BuscaPoligonoEnCamino` and its siblings).
enum PosicionEnCamino : int32_t {
    ENCAMINO_NO = 0,
    ENCAMINO_PASADA = 1,
    ENCAMINO_ACTUAL = 2,
    ENCAMINO_FUTURA = 4,
};

// The route search and the world's answers the tools use; set by the game's installer (tests set
// their own). Without a search every request fails through its search failure.
void PonBuscadorPathTools(Buscador* buscador);
Buscador* GetBuscadorPathTools();

class PathTool {
public:
    PathTool() = default;
    ~PathTool() { Libera(); }
    PathTool(const PathTool&) = delete;
    PathTool& operator=(const PathTool&) = delete;

    // ---- Construction and binding ----
    // Frees the previous objects, resets every field and makes new ones; 0, or 1 with all freed.
    int32_t Inicializa();
    int32_t SetBicho(Bicho* nuevo);
    uint8_t QuitaBicho();
    void Libera();
    void LiberaObjetos();

    // ---- Requests: 0 accepted, 1 refused ----
    uint32_t PideRuta(PoligonoMapa* poligono, const Vector3D& posicion, float velocidad, int32_t clase, uint8_t corre,
                      uint32_t flagsFL, float margen, uint8_t opcionSigue);
    int32_t PideRutaAproximacion(PoligonoMapa* poligono, const Vector3D& posicion, float velocidad, int32_t clase,
                                 uint8_t corre, uint32_t flagsFL, float margen, uint8_t opcionSigue,
                                 uint8_t paraSiFalla, uint8_t opcionInicio);
    // 0 when the bicho already stands on the target or the straight line reaches it.
    int32_t CompruebaRuta(PoligonoMapa* poligono, const Vector3D& posicion, int32_t clase, uint32_t flagsFL);
    // The full search with the request's retry rules into a spare result (0 or 1); 0 when found.
    int32_t CompruebaRutaAlternativa(PoligonoMapa* poligono, const Vector3D& posicion, int32_t clase, uint32_t flagsFL,
                                     int32_t repuesto, float limiteCoste);
    // Picks the nearer reachable of two accesses; always 0 (the choice is left alone when neither
    // has a straight route).
    int32_t EligeAcceso(int32_t clase, uint32_t flagsFL, const PuntoRuta par[2], int32_t* eleccion);

    // ---- Ticking and stopping ----
    int32_t Actualiza();
    void Cancela();
    void Detiene();
    float GetLongitud();

    // ---- The multi-point query ----
    int32_t EmpiezaConsulta(int32_t clase, float velocidad, uint8_t corre, uint32_t flagsFL, float margen,
                            uint8_t opcionSigue);
    int32_t AnadePuntoConsulta(PoligonoMapa* poligono, const Vector3D* posicion);
    Camino* CalculaConsulta(int32_t flag, int32_t* indice);
    void TerminaConsulta();

    // ---- Notifications: each drops the route when a coming leg uses what changed ----
    void Notifica(PoligonoMapa* poligono);
    void NotificaB(PoligonoMapa* poligono, uint32_t flags);
    void NotificaPuerta(Bicho* puerta);
    void NotificaObjeto(Bicho* escala);
    // Where on the route (legs 0..N) the first match lies (`PosicionEnCamino`), its leg through `etapa`.
    int32_t BuscaPoligonoEnCamino(const PoligonoMapa* poligono, int32_t* etapa = nullptr) const;
    int32_t BuscaPuertaEnCamino(const Bicho* puerta, int32_t* etapa = nullptr) const;
    int32_t BuscaObjetoEnCamino(const Bicho* escala, int32_t* etapa = nullptr) const;

    // ---- Save: 0 on success; a load error frees the objects and leaves the tool unconfigured ----
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo);
    int32_t SerializaDatos(int32_t guardando, FlujoGrabaCarga* flujo);

    // ---- Accessors ----
    int32_t GetEstado() const { return estado; }
    bool IsConfigurado() const { return configurado != 0; }
    bool IsCaminando() const { return caminando != 0; }
    Bicho* GetBicho() const { return seguidor ? seguidor->GetBicho() : nullptr; }
    bool IsEnTransicion() const { return seguidor && seguidor->IsEnTransicion(); }
    PoligonoMapa* GetPoligonoDestino() const { return camino ? camino->poligonoDestino : nullptr; }
    Vector3D GetPuntoDestino() const { return camino ? camino->destino : Vector3D{}; }
    SeguidorRuta* GetSeguidor() const { return seguidor.get(); }
    Camino* GetCamino() const { return camino.get(); }
    ResultadoRuta* GetResultado() const { return resultado.get(); }
    int32_t GetIndicePool() const { return indicePool; }
    bool IsEnPool() const { return enPool != 0; }
    int32_t GetNumActualizaciones() const { return actualizaciones; }
    int32_t GetNumCandidatos() const { return candidatos.GetCuenta(); }
    bool IsConsultaAbierta() const { return consultaAbierta != 0; }

    // The pool's bookkeeping.
    void PonEnPool(int32_t indice)
    {
        indicePool = indice;
        enPool = 1;
    }
    void MarcaLiberada() { liberada = 1; }

private:
    void Reinicia();
    uint32_t CalculaRuta(PoligonoMapa* poligono, const Vector3D& posicion, float velocidad, int32_t clase,
                         uint8_t corre, uint32_t flagsFL, float margen, const FlagsMovimiento* registro);
    // The search into `destino`; 0 when found. A request that uses transfers only when it must first
    // searches without them, then with them; a request allowed the crouch-only fallback searches a
    // second time with its own flags in the movement record.
    int32_t BuscaConReintento(PoligonoMapa* poligono, const Vector3D& posicion, int32_t clase, uint32_t flagsFL,
                              ResultadoRuta* destino, float limiteCoste);
    float MargenConVolumen(float margen) const;
    bool IsLejosDelSuelo(const PoligonoMapa* poligono, const Vector3D& posicion, uint32_t flagsFL) const;
    void QuitaRuta();
    void CopiaSeguidor();
    void RecalculaCaminando();
    int32_t BuscaEnCamino(int32_t (*coincide)(const EtapaCamino&, const void*), const void* que, int32_t* etapa) const;

    // ---- Fields, in their order ----
    uint8_t configurado = 0;
    int32_t estado = PATHTOOL_NINGUNO;
    std::unique_ptr<ResultadoRuta> resultado;
    std::unique_ptr<Camino> camino;
    std::unique_ptr<SeguidorRuta> seguidor;
    std::unique_ptr<ResultadoRuta> repuestos[2];
    int32_t clase = 0;
    uint8_t ligado = 0;
    uint8_t opcionSigue = 1;
    int32_t reservado = 0;
    uint8_t consultaAbierta = 0;
    CLista<Camino*> candidatos;
    uint8_t corre = 0;
    uint8_t movimientoDirecto = 0;
    uint32_t flagsFL = 0;
    float velocidadConsulta = 0.0f;
    float velocidadConsultaUsada = 0.0f;
    float margenConsulta = 0.0f;
    Vector3D origenConsulta;
    PoligonoMapa* poligonoOrigenConsulta = nullptr;
    int32_t modoInicioConsulta = 0;
    uint8_t liberada = 0;
    uint8_t enPool = 0;
    int32_t indicePool = 0;
    uint8_t caminando = 0;
    uint8_t rutaConsultaTomada = 0;
    int32_t actualizaciones = 0;
    int32_t ultimoTick = 1000;
};

// ---- The pool (process-wide) ----
int32_t CreaPoolPathTools(int32_t capacidad);
void LiberaPoolPathTools();
int32_t CreaPathTool(PathTool** salida);
void LiberaPathTool(PathTool** tool);
// Puts a loaded tool into its saved slot; 1 when the slot is out of range or taken.
int32_t PonPathToolEnPool(int32_t indice, PathTool* tool);
int32_t GetNumPathTools();
PathTool* GetPathTool(int32_t indice);
// The slot of a tool in the pool, -1 when it is not there.
int32_t GetIndicePathTool(const PathTool* tool);
void NotificaPathTools(PoligonoMapa* poligono);
void NotificaPathToolsB(PoligonoMapa* poligono, uint32_t flags);
void NotificaPathToolsPuerta(Bicho* puerta);
void NotificaPathToolsObjeto(Bicho* escala);
// A door or ladder left its registry: every tool drops a route that passes through it.
void NotificaPathToolsBichoQuitado(Bicho* bicho);
