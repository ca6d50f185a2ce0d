// How a viewer moves its camera: placing and centring, glides and bicho follows, zoom (free, by
// levels and animated), turning and tilting, stepping through the camera views of a flat scenario
// and the camera points of a 3D one, the memory of the last camera per scenario and per mission,
// and the per-frame update that drives the running motions.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Escena/GERender3D.h"
#include "EngineGrafico/Escena/GEVistaFondo.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VisibilidadAdicional.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Comun/NivelesZoom.h"
#include "Juego/Vistas/MovimientosVisor.h"
#include "Juego/Vistas/V_Visor.h"
#include "base/PuntoEnPoligono.h"
#include "data/Configuracion.h"
#include "utils/GestorVentanas.h"

namespace {

// One degree of tilt, as the tilt keys step it.
constexpr int32_t kGradoInclinacion = 11930464;
// The turn animations start slowly and turn at most 5 degrees a frame.
constexpr float kAceleracionGiro = 0.5f, kMaximaGiro = 5.0f;
constexpr float kAceleracionSeguimiento = 4.0f, kMaximaSeguimiento = 40.0f;

int32_t ABinario(double grados)
{
    const double v = std::trunc(grados * V_Visor::kGradosABinario);
    if (!(std::fabs(v) < 9.0e18)) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(v)));
}

double AGrados(int32_t binario) { return double(uint32_t(binario)) * 360.0 / 4294967296.0; }

// Whole degrees of a binary angle, as the camera views are matched.
int32_t GradosEnteros(int32_t binario) { return int32_t(AGrados(binario)); }

// An angle in degrees taken into [0, 360).
double Normaliza(double grados)
{
    double r = std::fmod(grados, 360.0);
    if (r < 0.0) r += 360.0;
    return r;
}

void Olvida(float punto[3]) { punto[0] = punto[1] = punto[2] = FLT_MAX; }

}  // namespace

// ---- The environment's default motions ----

std::unique_ptr<CaraMovimientoVisor> CaraEntornoVisor::CreaDeslizamiento(V_Visor& visor, const float punto[2],
                                                                         float aceleracion, float maxima)
{
    auto m = std::make_unique<MovimientoVisorPosicion>();
    m->IniciaPunto(&visor, punto[0], punto[1], aceleracion, maxima);
    return m;
}

std::unique_ptr<CaraMovimientoVisor> CaraEntornoVisor::CargaMovimiento(V_Visor& visor, FlujoGrabaCarga* flujo)
{
    auto m = std::make_unique<MovimientoVisorPosicion>();
    if (m->GrabaCarga(0, flujo, &visor) != 0) return nullptr;
    return m;
}

// ---- Placing ----

void V_Visor::CentraEnPunto(const float punto[3])
{
    VistaCambiada = 1;
    if (gestor) gestor->SetTextoAyuda(nullptr, this);
    if (Camara && Render) {
        float p[2];
        Proyecta(punto, p);
        Camara->SetPosicionZoom(p, Camara->Zoom, false);
    }
    Olvida(PuntoCamara);
    if (Camara) Camara->TipoGiro = 0;
}

void V_Visor::Situa(const float punto[3], float zoom)
{
    float p[2];
    Proyecta(punto, p);
    SituaEnPlano(p, zoom);
}

void V_Visor::SituaEnPlano(const float puntoPlano[2], float zoom)
{
    if (Camara && Render) Camara->SetPosicionZoom(puntoPlano, zoom, false);
    Olvida(PuntoCamara);
    if (Camara) Camara->TipoGiro = 0;
}

void V_Visor::CentraEnPuntoPantalla(const float puntoPlano[2])
{
    VistaCambiada = 1;
    if (gestor) gestor->SetTextoAyuda(nullptr, this);
    if (Camara && Render) Camara->SetPosicionZoom(puntoPlano, Camara->Zoom, false);
    Olvida(PuntoCamara);
    if (Camara) Camara->TipoGiro = 0;
}

void V_Visor::AseguraPuntoCamara()
{
    if (!Render) return;
    if (PuntoCamara[0] == FLT_MAX || (Movimiento && Movimiento->IsSeguimiento())) GetPosicionCamara(PuntoCamara, true);
}

bool V_Visor::IsPuntoVisible(const float punto[3]) const
{
    if (!Render) return false;
    float p[2];
    Proyecta(punto, p);
    const int32_t x = int32_t(p[0]), y = int32_t(p[1]);
    const GERect r = Render->GetRectPantalla();
    return x >= r.x && x < r.x + r.ancho && y >= r.y && y < r.y + r.alto;
}

int32_t V_Visor::EscenarioEnPunto(const float puntoPlano[2]) const
{
    if (!DatosEscenario || Vista < 0 || Vista >= VisibilidadAdicional::NUM_VISTAS) return NumEscenario;
    int32_t escenario = NumEscenario;
    const Punto2D p{puntoPlano[0], puntoPlano[1]};
    for (const EscenarioAdicional& a : DatosEscenario->adicionales) {
        if (!a.visibilidad || !a.visibilidad->seleccion[Vista]) continue;
        const std::vector<Punto2D>& area = *a.visibilidad->seleccion[Vista];
        if (IsPuntoEnPoligono(area.data(), uint32_t(area.size()), p)) escenario = a.escenario;
    }
    return escenario;
}

void V_Visor::GetPosicionVista(float punto[3], float direccion[3]) const
{
    punto[0] = punto[1] = punto[2] = 0.0f;
    direccion[0] = direccion[1] = direccion[2] = 0.0f;
    if (!Render || !DatosEscenario || DatosEscenario->tipo != Escenario::TIPO_2D) return;
    const GETransformacion& t = Render->GetTransformacion();
    const GERect r = Render->GetRectPantalla();
    const float centro[2] = {float(r.x) + float(r.ancho) * 0.5f, float(r.y) + float(r.alto) * 0.5f};
    const float arribaIzquierda[2] = {float(r.x), float(r.y)};
    const float abajoDerecha[2] = {float(r.x + r.ancho), float(r.y + r.alto)};
    float c[3], a[3], b[3];
    t.Desproyecta(c, centro, 0.0f);
    t.Desproyecta(a, arribaIzquierda, 0.0f);
    t.Desproyecta(b, abajoDerecha, 0.0f);
    std::copy(c, c + 3, punto);
    direccion[0] = b[0] - a[0];
    direccion[1] = b[1] - a[1];
    // The floor of the sub-scenario under the middle, else of the scenario shown.
    ListaEscenarios* lista = Lista();
    ListaGeometriasEscenario* geometrias = lista ? lista->GetGeometrias() : nullptr;
    GeometriaEscenario* g = geometrias ? geometrias->GetGeometria(EscenarioEnPunto(centro)) : nullptr;
    if (!g) return;
    PoligonoMapa* poligono = nullptr;
    Vector3D suelo;
    TramoPoligono* tramo = nullptr;
    float parametro = 0.0f, altura = 0.0f;
    if (g->BuscaPosicionValida(centro, t, &poligono, &suelo, &tramo, &parametro, &altura) != 0) {
        punto[0] = suelo.x;
        punto[1] = suelo.y;
        punto[2] = suelo.z;
    }
}

// ---- Glides and follows ----

void V_Visor::AcabaSeguimiento()
{
    Movimiento.reset();
    Siguiendo = 0;
    ArreglaBotones();
    Olvida(PuntoCamara);
    SeguimientoActivo = 0;
}

void V_Visor::DesplazaA(const float puntoPlano[2], float aceleracion, float maxima)
{
    if (Movimiento && !Movimiento->IsSeguimiento()) {
        Movimiento->SetDestino(puntoPlano);
        return;
    }
    AcabaSeguimiento();
    Movimiento = Entorno().CreaDeslizamiento(*this, puntoPlano, aceleracion, maxima);
}

void V_Visor::Centra(const float punto[3], float aceleracion, float maxima)
{
    float p[2];
    Proyecta(punto, p);
    DesplazaA(p, aceleracion, maxima);
}

void V_Visor::SigueBicho(Bicho* bicho, bool bloquear, float aceleracion, float maxima)
{
    if (!bicho) return;
    Movimiento.reset();
    Siguiendo = 0;
    ArreglaBotones();
    Olvida(PuntoCamara);
    auto m = std::make_unique<MovimientoVisorPosicion>();
    m->IniciaBicho(this, bicho, aceleracion, maxima);
    Movimiento = std::move(m);
    if (bloquear) {
        Siguiendo = 1;
        ArreglaBotones();
    }
    SeguimientoActivo = 1;
}

void V_Visor::DetieneMovimiento()
{
    Movimiento.reset();
    Siguiendo = 0;
    ArreglaBotones();
    Olvida(PuntoCamara);
}

// ---- Zoom ----

void V_Visor::GetPasosZoom(int32_t tipo, int32_t& pasos, float& factor)
{
    switch (tipo) {
    case 0: pasos = 6, factor = 1.0522f; break;
    case 1: pasos = 13, factor = 1.0258f; break;
    case 2: pasos = 2, factor = 1.1266f; break;
    default: pasos = 0, factor = 1.0f; break;
    }
}

void V_Visor::SetZoom(float zoom)
{
    if (!Camara || !Render) return;
    float punto[3];
    GetPosicionCamara(punto, true);
    float p[2];
    Proyecta(punto, p);
    const float antes = Camara->Zoom;
    Camara->SetZoom(p, zoom);
    Olvida(PuntoCamara);
    if (Camara->Zoom != antes) CuentaFundido = kFundidoZoom;
}

void V_Visor::SetEscala(float desde, float hasta)
{
    if (!(std::fabs(desde - hasta) > 0.001f)) return;
    AnimZoomAleja.reset();
    AnimZoomAcerca.reset();
    AnimacionZoom = 1;
    if (desde > hasta) {
        auto z = std::make_unique<ZoomVisorReduce>();
        z->Inicia(this, desde, hasta, 1.0522f, 0, 0);
        AnimZoomAleja = std::move(z);
    } else {
        auto z = std::make_unique<ZoomVisorAumenta>();
        z->Inicia(this, desde, hasta, 1.0522f, 0, 0);
        AnimZoomAcerca = std::move(z);
    }
}

void V_Visor::ZoomAcercaNivel(int32_t tipo)
{
    if (AnimZoomAleja || AnimZoomAcerca) return;
    const float z = GetZoom();
    int32_t pasos = 0;
    float f = 1.0f;
    GetPasosZoom(tipo, pasos, f);
    const float menor = GetZoomNivel(NUM_NIVELES_ZOOM - 1), mayor = GetZoomNivel(0);
    if (z < menor) {
        SetZoom(std::min(menor, z * f));
        return;
    }
    if (z >= mayor) return;
    const int32_t i = GetNivelZoomMayor(z);
    if (i < 0 || i + 1 >= NUM_NIVELES_ZOOM) return;
    float b = GetZoomNivel(i + 1);
    while (z > b && pasos > 0) {
        b *= f;
        --pasos;
    }
    auto anim = std::make_unique<ZoomVisorAumenta>();
    anim->Inicia(this, pasos > 0 ? b : GetZoomNivel(i), GetZoomNivel(i), f, pasos, tipo);
    AnimZoomAcerca = std::move(anim);
}

void V_Visor::ZoomAlejaNivel(int32_t tipo)
{
    if (AnimZoomAleja || AnimZoomAcerca) return;
    const float z = GetZoom();
    int32_t pasos = 0;
    float f = 1.0f;
    GetPasosZoom(tipo, pasos, f);
    const float mayor = GetZoomNivel(0);
    if (z > mayor) {
        SetZoom(std::max(mayor, z / f));
        return;
    }
    const int32_t u = GetNivelZoomMenor(z);
    if (u <= 0) return;
    if (!(NivelAlejaDisponible(u - 1) < GetZoomNivel(u - 1))) return;
    float d = GetZoomNivel(u - 1);
    while (z < d && pasos > 0) {
        d /= f;
        --pasos;
    }
    auto anim = std::make_unique<ZoomVisorReduce>();
    if (pasos > 0)
        anim->Inicia(this, d, GetZoomNivel(u), f, pasos, tipo);
    else
        anim->Inicia(this, GetZoomNivel(u), GetZoomNivel(u), f, 0, tipo);
    AnimZoomAleja = std::move(anim);
}

float V_Visor::NivelAlejaDisponible(int32_t nivel)
{
    if (!Camara || !Render) return 1.0f;
    float punto[3];
    GetPosicionCamara(punto, false);
    float p[2];
    Proyecta(punto, p);
    for (int32_t j = nivel + 1; j < NUM_NIVELES_ZOOM; ++j) {
        const int32_t fondo = j - NIVEL_ZOOM_UNO;
        if (j < 0 || fondo < 0 || !Render->PideBloques(fondo)) continue;
        if (!Camara->IsZoomLibre(p, GetZoomNivel(j))) break;
        return GetZoomNivel(j);
    }
    return 1.0f;
}

void V_Visor::RestauraVista()
{
    if (!Camara || !Render || !DatosEscenario) return;
    AseguraPuntoCamara();
    bool cambio = false;
    const float defecto = DatosEscenario->zoomBase;
    if (std::fabs(Camara->Zoom - defecto) > 0.01f) {
        float p[2];
        Proyecta(PuntoCamara, p);
        Camara->SetZoom(p, defecto);
        CuentaFundido = kFundidoZoom;
        cambio = true;
    }
    const bool libre = DatosEscenario->tipo == Escenario::TIPO_3D || CamaraLibre;
    if (libre) {
        const float inclinacion = DatosEscenario->camaras.empty() ? 40.0f : DatosEscenario->camaras[0].inclinacion;
        Camara->Gira(Render->rotacion, ABinario(inclinacion), PuntoCamara, Camara->Zoom);
        cambio = true;
    }
    if (cambio) {
        SetCambiado(true);
        VistaCambiada = 1;
    }
    Olvida(PuntoCamara);
}

// ---- Turning ----

void V_Visor::GiraVista(int32_t giro, int32_t inclinacion)
{
    if (!Camara || !Render) return;
    AseguraPuntoCamara();
    Camara->Gira(giro, inclinacion, PuntoCamara, Camara->Zoom);
    if (g_Mundo) g_Mundo->PideRefrescoEscenarios(1);
    SetCambiado(true);
    PendienteRepintar = 1;
    Moviendose = 1;
    if (!Actualizado) MoviendoseSostenido = 1;
}

void V_Visor::GiraMas(int32_t delta)
{
    if (delta == 0 || !Render) return;
    AnimGiro.reset();
    GiraVista(int32_t(uint32_t(Render->rotacion) + uint32_t(delta)), Render->inclinacion);
}

void V_Visor::GiraMenos(int32_t delta)
{
    if (!Render) return;
    AnimGiro.reset();
    GiraVista(int32_t(uint32_t(Render->rotacion) - uint32_t(delta)), Render->inclinacion);
}

void V_Visor::SetAngulos(int32_t giro, int32_t inclinacion) { GiraVista(giro, inclinacion); }

namespace {

// Whether a flat scenario may take the tilt: between 0 and 90 degrees.
bool InclinacionPlanaValida(int32_t t)
{
    const double r = double(t) * 2.0 * 3.14159265358979323846 / 4294967296.0;
    return std::sin(r) > 0.0 && std::cos(r) >= 0.0;
}

}  // namespace

void V_Visor::InclinaMas()
{
    if (!Render || !DatosEscenario) return;
    const int32_t t = int32_t(uint32_t(Render->inclinacion) + uint32_t(kGradoInclinacion));
    if (DatosEscenario->tipo == Escenario::TIPO_3D || InclinacionPlanaValida(t)) GiraVista(Render->rotacion, t);
}

void V_Visor::InclinaMenos()
{
    if (!Render || !DatosEscenario) return;
    const int32_t t = int32_t(uint32_t(Render->inclinacion) - uint32_t(kGradoInclinacion));
    if (DatosEscenario->tipo == Escenario::TIPO_3D || InclinacionPlanaValida(t)) GiraVista(Render->rotacion, t);
}

void V_Visor::GiraA(int32_t giro, int32_t inclinacion, const float punto[3], float zoom)
{
    if (!Camara || !Render) return;
    Camara->Gira(giro, inclinacion, punto, zoom);
    if (g_Mundo) g_Mundo->PideRefrescoEscenarios(1);
    SetCambiado(true);
    Moviendose = 1;
}

void V_Visor::GiraEnPuntoCamara(int32_t giro, int32_t inclinacion)
{
    if (Camara) GiraA(giro, inclinacion, PuntoCamara, Camara->Zoom);
}

bool V_Visor::SetVistaAngulos(int32_t giro, int32_t inclinacion, const float origen[2])
{
    if (!Render) return false;
    if (DatosEscenario && DatosEscenario->tipo == Escenario::TIPO_2D && Grafico) {
        bool encontrada = false;
        for (uint32_t i = 0; i < Grafico->numVistas; ++i) {
            GEVistaFondo* v = Grafico->GetVista(int32_t(i));
            if (!v || GradosEnteros(v->rotacion) != GradosEnteros(giro) ||
                GradosEnteros(v->inclinacion) != GradosEnteros(inclinacion))
                continue;
            Render->SetVistaCamara(v);
            encontrada = true;
        }
        if (encontrada) return true;
    }
    Render->SetVista(giro, inclinacion, origen);
    return true;
}

void V_Visor::BuscaPuntoCamara(bool adelante, int32_t& giro, int32_t& inclinacion) const
{
    giro = Render ? Render->rotacion : 0;
    inclinacion = Render ? Render->inclinacion : 0;
    const int32_t n = GetNumPuntosCamara();
    if (n <= 0) return;
    const CamaraEscenario* puntos = GetPuntosCamara();
    const double r = Normaliza(AGrados(giro));
    int32_t elegido = 0;
    double mejor = adelante ? -1.0 : 361.0;
    for (int32_t i = 0; i < n; ++i) {
        const double h = Normaliza(r - Normaliza(double(puntos[i].angulo)));
        if (h == 0.0) {
            elegido = adelante ? (i + 1 < n ? i + 1 : 0) : (i > 0 ? i - 1 : n - 1);
            break;
        }
        if (adelante ? h > mejor : h < mejor) {
            mejor = h;
            elegido = i;
        }
    }
    giro = ABinario(double(puntos[elegido].angulo));
    inclinacion = ABinario(double(puntos[elegido].inclinacion));
}

void V_Visor::GiraPuntoSiguiente()
{
    int32_t g = 0, i = 0;
    BuscaPuntoCamara(true, g, i);
    GiraVista(g, i);
    AcabaSeguimiento();
}

void V_Visor::GiraPuntoAnterior()
{
    int32_t g = 0, i = 0;
    BuscaPuntoCamara(false, g, i);
    GiraVista(g, i);
    AcabaSeguimiento();
}

// ---- Camera views of flat scenarios ----

void V_Visor::AcabaCambioVista()
{
    if (Movimiento && !Movimiento->IsSeguimiento()) Movimiento.reset();
    AnimGiro.reset();
    SetCambiado(true);
    PendienteRepintar = 1;
}

namespace {

// The last view of the cycle: the special view (the last one) stays out when the order byte is set.
int32_t FinCiclo(const GEEscenario3D& g)
{
    const int32_t n = int32_t(g.numVistas);
    return g.ordenado ? n - 2 : n - 1;
}

}  // namespace

void V_Visor::VistaSiguiente()
{
    if (!DatosEscenario || DatosEscenario->tipo != Escenario::TIPO_2D || !Grafico) return;
    const int32_t fin = FinCiclo(*Grafico);
    if (fin < 0) return;
    CambiaVista(Vista + 1 > fin || Vista < 0 ? 0 : Vista + 1);
    AcabaCambioVista();
}

void V_Visor::VistaAnterior()
{
    if (!DatosEscenario || DatosEscenario->tipo != Escenario::TIPO_2D || !Grafico) return;
    const int32_t fin = FinCiclo(*Grafico);
    if (fin < 0) return;
    CambiaVista(Vista - 1 < 0 || Vista > fin ? fin : Vista - 1);
    AcabaCambioVista();
}

void V_Visor::VistaExtra()
{
    if (!DatosEscenario || DatosEscenario->tipo != Escenario::TIPO_2D || !Grafico || !Grafico->ordenado) return;
    if (Grafico->numVistas == 0) return;
    CambiaVista(int32_t(Grafico->numVistas) - 1);
    AcabaCambioVista();
}

// ---- Entering a scenario from a screen position ----

void V_Visor::SetEscenarioDesde(const float punto[3], const float desde[3], int32_t escenario, float giro,
                                float inclinacion, float zoom)
{
    Bicho* seguido = Movimiento && Movimiento->IsSeguimiento() ? Movimiento->GetBicho() : nullptr;
    ListaEscenarios* lista = Lista();
    if (DatosEscenario && Render) {
        Escenario* destino =
            lista && escenario >= 0 && escenario < lista->GetNumEscenarios() ? lista->GetEscenario(escenario) : nullptr;
        const int32_t vista = destino ? destino->GetVistaCercana(giro) : -1;
        float p[2];
        Proyecta(desde, p);
        const int32_t pantalla[2] = {int32_t((p[0] - Render->desplazamiento[0]) * Render->zoom),
                                     int32_t((p[1] - Render->desplazamiento[1]) * Render->zoom)};
        SetEscenario(escenario, punto, vista, inclinacion, giro, zoom, pantalla, true);
    } else {
        SetEscenario(escenario, punto, -1, inclinacion, giro, zoom, nullptr, true);
    }
    if (seguido) {
        SigueBicho(seguido, false, kAceleracionSeguimiento, kMaximaSeguimiento);
        Siguiendo = 1;
        ArreglaBotones();
    }
}

void V_Visor::SetEscenarioGirando(const float punto[3], const float desde[3], int32_t escenario, float giro,
                                  float inclinacionInicial, float inclinacionFinal, float zoom)
{
    SetEscenarioDesde(punto, desde, escenario, giro, inclinacionInicial, zoom);
    if (!DatosEscenario || DatosEscenario->tipo != Escenario::TIPO_3D || inclinacionInicial == inclinacionFinal ||
        !Render)
        return;
    if (Movimiento && Movimiento->IsSeguimiento()) {
        GiroPendiente = 1;
        GiroObjetivo = ABinario(inclinacionFinal);
        return;
    }
    GiroPendiente = 0;
    auto anim = std::make_unique<GiroVisor>();
    anim->IniciaHacia(this, kAceleracionGiro, kMaximaGiro, Render->rotacion, ABinario(inclinacionFinal));
    AnimGiro = std::move(anim);
}

// ---- Camera memory ----

void V_Visor::GuardaRegistroEscenario(int32_t escenario, const float punto[3], int32_t vista, float inclinacion,
                                      float giro, float zoom)
{
    RegistroEscenario r;
    r.escenario = escenario;
    std::copy(punto, punto + 3, r.punto);
    r.vista = vista;
    r.giro = giro;
    r.inclinacion = inclinacion;
    r.zoom = zoom;
    for (RegistroEscenario& e : Registros)
        if (e.escenario == escenario) {
            e = r;
            return;
        }
    Registros.push_back(r);
}

bool V_Visor::GetRegistroEscenario(int32_t escenario, RegistroEscenario& salida) const
{
    ListaEscenarios* lista = Lista();
    const Escenario* e =
        lista && escenario >= 0 && escenario < lista->GetNumEscenarios() ? lista->GetEscenario(escenario) : nullptr;
    if (!e) return false;
    salida = RegistroEscenario{};
    salida.escenario = escenario;
    const Vector3D& p = e->TienePosGiro() ? e->posGiro : e->posicionDefecto;
    salida.punto[0] = p.x;
    salida.punto[1] = p.y;
    salida.punto[2] = p.z;
    for (const RegistroEscenario& r : Registros)
        if (r.escenario == escenario) salida = r;
    return true;
}

void V_Visor::OlvidaRegistros() { Registros.clear(); }

void V_Visor::LeePosicionMision()
{
    const char* mision = Entorno().GetNombreMision();
    const PosicionMision* m = g_Configuracion && mision ? g_Configuracion->BuscaMision(mision) : nullptr;
    if (!m || !m->tienePosicion) return;
    ListaEscenarios* lista = Lista();
    const Escenario* e = lista ? lista->BuscaEscenario(m->escenario) : nullptr;
    EscenarioGuardado = e ? e->indice : 0;
    PosicionGuardada[0] = m->x;
    PosicionGuardada[1] = m->y;
    PosicionGuardada[2] = m->z;
    VistaGuardada = m->camara;
    GiroGuardado = m->angulo;
    ZoomGuardado = m->zoom;
}

void V_Visor::AplicaPosicionMision()
{
    EscenarioAnterior = EscenarioGuardado;
    const char* mision = Entorno().GetNombreMision();
    const PosicionMision* m = g_Configuracion && mision ? g_Configuracion->BuscaMision(mision) : nullptr;
    if (!m || !m->tienePosicion) return;
    GuardaRegistroEscenario(EscenarioGuardado, PosicionGuardada, VistaGuardada, FLT_MAX, GiroGuardado, ZoomGuardado);
}

void V_Visor::ReiniciaCamara()
{
    AnimGiro.reset();
    AcabaSeguimiento();
    AnimZoomAleja.reset();
    AnimZoomAcerca.reset();
    if (!(Entorno().IsReproduciendo() && DatosEscenario && Render)) CuentaFundido = 0;
    AplicaPosicionMision();
}

// ---- Per frame ----

void V_Visor::AjustaANivel()
{
    if (AnimZoomAleja || AnimZoomAcerca || !DatosEscenario || DatosEscenario->tipo != Escenario::TIPO_2D ||
        !IsModoNiveles() || !Camara)
        return;
    const float z = Camara->Zoom;
    if (BuscaNivelZoom(z) >= 0) return;
    const float mayor = GetZoomNivel(0), menor = GetZoomNivel(NUM_NIVELES_ZOOM - 1);
    const float nuevo = z > mayor ? mayor : z < menor ? menor : GetZoomNivel(GetNivelZoomMayor(z));
    SetZoom(nuevo);
}

void V_Visor::ActualizaCamara()
{
    // A follow interrupted by a change of scenario starts again here.
    if (BichoPendiente) {
        Bicho* bicho = BichoPendiente.Get();
        BichoPendiente.Enlaza(nullptr);
        const bool bloqueo = BloqueoPendiente != 0;
        BloqueoPendiente = 0;
        AcabaSeguimiento();
        SigueBicho(bicho, bloqueo, kAceleracionSeguimiento, kMaximaSeguimiento);
        if (auto* m = dynamic_cast<MovimientoVisorPosicion*>(Movimiento.get())) m->EsperaCambioEscenario();
    }
    AplicaVelocidad();
    if (AnimGiro && AnimGiro->Actualiza()) AnimGiro.reset();
    if (Movimiento) {
        if (DatosEscenario && !DatosEscenario->zonasCamara.empty() && SeguimientoActivo) {
            SigueZona();
        } else {
            CaraMovimientoVisor* m = Movimiento.get();
            const bool terminado = m->Actualiza();
            // The step may have changed scenario, which hands the follow over and ends it.
            if (Movimiento.get() == m && (terminado || DesplazamientoManual)) {
                Movimiento.reset();
                Olvida(PuntoCamara);
                if (Camara) Camara->TipoGiro = 0;
                SeguimientoActivo = 0;
                if (GiroPendiente && Render) {
                    auto anim = std::make_unique<GiroVisor>();
                    anim->IniciaHacia(this, kAceleracionGiro, kMaximaGiro, Render->rotacion, GiroObjetivo);
                    AnimGiro = std::move(anim);
                    GiroPendiente = 0;
                }
            }
            if (SeguimientoActivo) SigueZona();
        }
    }
    const bool plano = DatosEscenario && DatosEscenario->tipo == Escenario::TIPO_2D;
    // A level zoom that ends on a level whose background set cannot be had goes on to the next.
    const auto fondoFalta = [&](float zoom) {
        const int32_t fondo = BuscaNivelZoom(zoom) - NIVEL_ZOOM_UNO;
        return fondo >= 0 && Render && !Render->PideBloques(fondo);
    };
    if (AnimZoomAleja && AnimZoomAleja->Actualiza()) {
        const float fin = AnimZoomAleja->GetZoomFinal();
        const int32_t tipo = AnimZoomAleja->GetTipo();
        AnimZoomAleja.reset();
        if (IsModoNiveles() && plano && fondoFalta(fin)) ZoomAlejaNivel(tipo);
    }
    if (AnimZoomAcerca && AnimZoomAcerca->Actualiza()) {
        const float fin = AnimZoomAcerca->GetZoomFinal();
        const int32_t tipo = AnimZoomAcerca->GetTipo();
        AnimZoomAcerca.reset();
        if (IsModoNiveles() && plano && fondoFalta(fin)) ZoomAcercaNivel(tipo);
    }
    AjustaANivel();
}

void V_Visor::SigueZona()
{
    Bicho* bicho = Movimiento && Movimiento->IsSeguimiento() ? Movimiento->GetBicho() : nullptr;
    const MundoMovimientoCamara* zonas = Entorno().GetZonasCamara();
    if (!bicho || !zonas || !Render || !Camara || !MovimientoRail) return;
    float centro[2];
    GetCentro(centro);
    const float giro = float(AGrados(Render->rotacion)), inclinacion = float(AGrados(Render->inclinacion));
    MovimientoRail->SigueObjetivo(zonas, bicho->GetPosicion().x, bicho->GetPosicion().y, bicho->GetPosicion().z,
                                  bicho->GetPoligono(), giro, inclinacion, Camara->Zoom, centro,
                                  Render->GetTransformacion());
    if (!MovimientoRail->Activo) return;
    MovimientoRail->Actualiza(giro, inclinacion, Camara->Zoom, centro, Render->GetTransformacion());
    GiraA(ABinario(MovimientoRail->Giro.Valor), Render->inclinacion, PuntoCamara, Camara->Zoom);
    GiraEnPuntoCamara(ABinario(MovimientoRail->Giro.Valor), ABinario(MovimientoRail->Inclinacion.Valor));
    SetZoom(MovimientoRail->Zoom.Valor);
    const float c[2] = {MovimientoRail->Posicion.Actual[0], MovimientoRail->Posicion.Actual[1]};
    Camara->SetPosicionZoom(c, MovimientoRail->Zoom.Valor, false);
}

// ---- Keyboard scrolling ----

void V_Visor::Empuja(float& impulso, float velocidad, float signo)
{
    if (AnimGiro) return;
    const float zoom = GetZoom();
    const float c = (zoom >= 1.0f ? velocidad : velocidad / zoom) * 1.5f;
    PasoDesplazamiento = c;
    impulso += signo * c / 15.0f;
    SetCambiado(true);
    PuntoCamara[0] = PuntoCamara[1] = PuntoCamara[2] = FLT_MAX;
    if (Camara) Camara->TipoGiro = 0;
}

void V_Visor::DesplazaXMas(float velocidad) { Empuja(ImpulsoX, velocidad, 1.0f); }
void V_Visor::DesplazaXMenos(float velocidad) { Empuja(ImpulsoX, velocidad, -1.0f); }
void V_Visor::DesplazaYMas(float velocidad) { Empuja(ImpulsoY, velocidad, 1.0f); }
void V_Visor::DesplazaYMenos(float velocidad) { Empuja(ImpulsoY, velocidad, -1.0f); }

namespace {
void PasoEje(float& impulso, float& velocidad, float paso, bool frenando)
{
    if (std::fabs(impulso) < 0.1f) impulso = 0.0f;
    if (impulso != 0.0f) {
        velocidad = std::clamp(velocidad + impulso, -paso, paso);
    } else if (frenando) {
        velocidad *= 0.5f;
        if (velocidad > -0.1f && velocidad < 0.1f) velocidad = 0.0f;
    }
}
}  // namespace

bool V_Visor::AplicaVelocidad()
{
    PasoEje(ImpulsoX, VelocidadX, PasoDesplazamiento, Frenando != 0);
    PasoEje(ImpulsoY, VelocidadY, PasoDesplazamiento, Frenando != 0);
    bool movido = false;
    if (VelocidadX != 0.0f || VelocidadY != 0.0f) {
        const float delta[2] = {VelocidadX, VelocidadY};
        Desplaza(delta, true);
        movido = true;
        if (Movimiento) Movimiento->Reanuda();
    }
    ImpulsoX = ImpulsoY = 0.0f;
    if (Camara) Camara->AlineaColumnaPar();
    return movido;
}

void V_Visor::Desplaza(const float delta[2], bool limitar)
{
    // The camera does not report a delta its limits changed, so the scroll keeps braking.
    if (Camara) Camara->Desplaza(delta, limitar);
    Frenando = 1;
}

bool V_Visor::IsMovimientoCamaraPermitido() const { return restriccionMovimiento == 0 || !IsVelocidadAlta(); }

bool V_Visor::IsVelocidadAlta() const
{
    const float umbral = 0.75f * PasoDesplazamiento;
    return std::fabs(VelocidadX) >= umbral || std::fabs(VelocidadY) >= umbral;
}

void V_Visor::SetDesplazamientoManual(bool valor)
{
    if (valor) {
        Movimiento.reset();
        Siguiendo = 0;
        ArreglaBotones();
        PuntoCamara[0] = PuntoCamara[1] = PuntoCamara[2] = FLT_MAX;
        SeguimientoActivo = 0;
    }
    DesplazamientoManual = valor ? 1 : 0;
}
