// The camera of a viewer window: where the view looks in the scenario's projection space, how much
// it is magnified, and how far it may go. Every scroll, zoom, centring and turn of a viewer passes
// through it; it clamps the request by the kind of scenario on show and its limit mode, and writes
// the result into the viewer's renderer. It also turns screen points back into world points and
// keeps the scenario's two 3D limit boxes.
//
// The camera reaches its viewer, the viewer's renderer and the scenarios through the narrow
// interfaces below, which those classes fill.
#pragma once

#include <cstdint>
#include <memory>

#include "EngineGrafico/Escena/LimitesCamara.h"
#include "EngineGrafico/Grafico2D/GESuperficie.h"

struct GETransformacion;
struct Punto2D;
class GELienzo;
class FlujoGrabaCarga;

// What the camera needs of the renderer that draws its viewer.
class RenderCamara {
public:
    virtual ~RenderCamara() = default;
    virtual int32_t GetAnchoRender() const = 0;
    virtual int32_t GetAltoRender() const = 0;
    // The top-left corner in projection space, the zoom and its inverse, and the visible size.
    virtual void SetEncuadre(float x, float y, float zoom, float zoomInverso, float anchoVisible,
                             float altoVisible) = 0;
    virtual float GetOrigenX() const = 0;
    virtual void SetOrigenX(float x) = 0;
    virtual const GETransformacion& GetTransformacion() const = 0;
    // The background's rectangle for the bound view.
    virtual GERect GetRectFondo() const = 0;
};

// The floor look-up of a scene geometry: the floor point under a projection-space point seen
// through the transformation, and an opaque reference to the polygon found (null when none).
class SueloCamara {
public:
    virtual ~SueloCamara() = default;
    virtual bool BuscaPosicionValida(const float proyectado[2], const GETransformacion& transformacion, float salida[3],
                                     const void** poligono) = 0;
};

// The pivot shape of a 3D scenario's limit controller.
struct FormaPivoteCamara {
    enum : int32_t { NINGUNA = 0, TIENDE_A_POSGIRO = 1, LIMITE_CIRCULAR = 2, POLILINEA = 3 };
    int32_t forma = NINGUNA;
    float valor = 1.0f;  // the zoom value of shape 1, the radius of shape 2
    const float (*puntos)[3] = nullptr;
    int32_t numPuntos = 0;
};

// What the camera reads of a scenario.
class EscenarioCamara {
public:
    enum : int32_t { PLANO = 0, TRES_D = 1 };
    virtual ~EscenarioCamara() = default;
    virtual int32_t GetTipo() const = 0;
    // Whether the scenario has its 3D scene object.
    virtual bool TieneEscena3D() const = 0;
    // The limit polygon paired with the camera view (the last pair that matches); false when none.
    virtual bool GetPoligonoVista(int32_t vista, const Punto2D** puntos, uint32_t* numPuntos) const = 0;
    // The pivot point ("POSGIRO"); false when it is not set.
    virtual bool GetPosGiro(float punto[3]) const = 0;
    virtual FormaPivoteCamara GetFormaPivote() const = 0;
    // The data's limit box (0) or max-zoom box (1); false when the scenario has none.
    virtual bool GetCaja(int32_t cual, float esquinas[8][3]) const = 0;
    // The bounds {x0, y0, x1, y1, zBajo, zAlto} of the scenario's scene geometry; false without one.
    virtual bool GetLimitesGeometria(float limites[6]) const = 0;
    // The limit controller's "USA_STANDARD".
    virtual bool UsaEstandar() const = 0;
};

// What the camera needs of its viewer window.
class VisorCamara {
public:
    virtual ~VisorCamara() = default;
    virtual int32_t GetAnchoVentana() const = 0;
    virtual int32_t GetAltoVentana() const = 0;
    virtual RenderCamara* GetRender() = 0;
    // The scenario on show; null without one.
    virtual EscenarioCamara* GetEscenario() = 0;
    // The scenario with that index in the world's list; null when there is none.
    virtual EscenarioCamara* GetEscenarioMundo(int32_t indice) = 0;
    // The world's floor look-up; null without a world.
    virtual SueloCamara* GetSueloMundo() = 0;
    virtual int32_t GetVistaCamara() const = 0;
    virtual bool IsLimitesActivados() const = 0;
    virtual bool IsCamaraLibre() const = 0;
    virtual bool IsSecundario() const = 0;
    // The viewer manager's whole-pixel switch (true without a manager).
    virtual bool IsPixelEntero() const = 0;
    // The configuration's "YUVDESCOMPRIMIDO".
    virtual bool IsYUVDescomprimido() const;
    virtual void MarcaRedibujo() = 0;
    virtual void ReiniciaScroll() = 0;
    // The renderer takes the new angles; true when they changed.
    virtual bool CambiaAngulos(int32_t giro, int32_t inclinacion) = 0;
    // The screen mapping: a viewport point p is the projection-space point origen + p * escala.
    virtual void GetMapeoPantalla(float origen[2], float* escala) const = 0;
};

class CamaraVisor {
public:
    enum : int32_t { SIN_LIMITE = 0, LIMITE_RECT = 1, LIMITE_POLIGONO = 2, LIMITE_CAJAS = 3 };
    static constexpr float kZoomMaximo = 4.0f;
    static constexpr float kZoomMinimo = 0.001f;

    CamaraVisor() = default;
    ~CamaraVisor() { Libera(); }
    CamaraVisor(const CamaraVisor&) = delete;
    CamaraVisor& operator=(const CamaraVisor&) = delete;

    int32_t Inicializa(VisorCamara* visor);
    void Libera();
    void ActualizaTamano();

    void SetPosicion(const PosicionCamara& posicion);
    void ReiniciaEnPosicion(const float punto[2], float zoom);
    void Desplaza(const float delta[2], bool limitar);
    void SetZoom(const float centro[2], float zoom);
    bool IsZoomLibre(const float centro[2], float zoom);
    void SetPosicionZoom(const float centro[2], float zoom, bool sinLimite);
    void Gira(int32_t giro, int32_t inclinacion, const float punto[3], float zoom);
    void AlineaColumnaPar();

    // A change of the view's angles is left to settle for `kEsperaGiro` milliseconds, measured on
    // `Reloj`, while the frames go on: the later frames finish it. `ActualizaGiro` (once per
    // frame) ends the settling when the time has passed and then asks for a full redraw; it
    // answers whether the turn is still settling.
    static constexpr int64_t kEsperaGiro = 50;
    using FuncionReloj = int64_t (*)();
    // The clock of the turns, in milliseconds; tests drive their own.
    static FuncionReloj Reloj;
    static int64_t RelojPorDefecto();
    bool ActualizaGiro();
    bool IsGiroEnCurso() const { return GiroEnCurso != 0; }

    void Reinicia();
    void CalculaLimites(int32_t escenario);
    void GetPuntoCentral(float punto[3], int32_t opciones, SueloCamara* geometrias, const void** poligono = nullptr);
    // Bit 2 of `opciones` forces the floor look-up; with bit 1 the polygon found is reported.
    void DesproyectaPunto(float punto[3], const GETransformacion& transformacion, float escala,
                          const EscenarioCamara* escenario, const float pantalla[2], int32_t opciones,
                          SueloCamara* geometrias, const void** poligono = nullptr);
    // Saves (guardando 1) or loads the camera; 0 on success. A failed load changes nothing.
    int32_t GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo, VisorCamara* visor);
    void PintaDebug(GELienzo& lienzo);

    PosicionCamara GetPosicion() const { return {X, Y, Zoom}; }
    LimitesCamara* GetCajaLimite() { return CajaLimite.get(); }
    LimitesCamara* GetCajaZoomMaximo() { return CajaZoomMaximo.get(); }

    int32_t TipoGiro = 0;
    uint8_t Inicializado = 0;
    float X = 0.0f;
    float Y = 0.0f;
    float Zoom = 1.0f;
    int32_t Ancho = 0;
    int32_t Alto = 0;
    int32_t CuentaQuieto = 25;
    uint8_t Movido = 0;
    VisorCamara* Visor = nullptr;
    int32_t ModoLimite = SIN_LIMITE;
    int32_t AnchoLimite = 0;
    int32_t AltoLimite = 0;
    RectLimiteCamara RectLimite{0, 0, 0, 0};
    const Punto2D* PoligonoLimite = nullptr;
    uint32_t NumPuntosLimite = 0;
    int32_t CuentaReinicio = 2;
    // The last angle change still settling, and when it was made.
    uint8_t GiroEnCurso = 0;
    int64_t InstanteGiro = 0;

private:
    void Resetea();
    bool IsLimitesActivos() const;
    const GETransformacion* Transformacion();
    ContextoCaja Contexto(const EscenarioCamara& e);
    void DesplazaPlano(const float delta[2]);
    PosicionCamara ZoomPlano(const float centro[2], float zoom);
    void SetPosicionZoomPlano(const float centro[2], float zoom, bool sinLimite);
    void GiraPlano(int32_t giro, int32_t inclinacion, const float punto[3], float zoom);
    void Desplaza3D(const EscenarioCamara& e, const float delta[2], bool limitar);
    void SetZoom3D(const EscenarioCamara& e, const float centro[2], float zoom);
    void SetPosicionZoom3D(const EscenarioCamara& e, const float centro[2], float zoom, bool sinLimite);
    void Gira3D(const EscenarioCamara& e, int32_t giro, int32_t inclinacion, const float punto[3], float zoom);
    void CambiaAngulos(int32_t giro, int32_t inclinacion);
    void PintaDebugCajas(GELienzo& lienzo, const float origen[2], float escala);

    std::unique_ptr<LimitesCamara> CajaLimite;
    std::unique_ptr<LimitesCamara> CajaZoomMaximo;
};
