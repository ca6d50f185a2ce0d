// The sight test of the main view and the searches for a camera direction from which a scene
// position is seen.
#include "Juego/Vistas/CamaraSeguimiento.h"

#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Escena/GEVistaFondo.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Mundo/Mundo.h"

namespace {

constexpr double kGradosABinario = 4294967296.0 / 360.0;

uint32_t BinarioDeGrados(float grados) { return uint32_t(int64_t(double(grados) * kGradosABinario)); }

ListaEscenarios* Lista() { return g_Mundo ? g_Mundo->escenarios.Get() : nullptr; }

}  // namespace

GeometriaEscenario* GetGeometriaPosicion(const PosMundo& posicion)
{
    return posicion.poligono ? posicion.poligono->geometria : nullptr;
}

int32_t GetEscenarioPosicion(const PosMundo& posicion)
{
    const int32_t escenario = GetEscenarioDePoligono(posicion.poligono);
    ListaEscenarios* lista = Lista();
    const Escenario* e = lista && escenario >= 0 ? lista->GetEscenario(escenario) : nullptr;
    if (e && e->padre >= 0 && e->padre < lista->GetNumEscenarios()) return e->padre;
    return escenario;
}

Escenario* GetDatosEscenarioPosicion(const PosMundo& posicion)
{
    const int32_t escenario = GetEscenarioPosicion(posicion);
    ListaEscenarios* lista = Lista();
    return lista && escenario >= 0 ? lista->GetEscenario(escenario) : nullptr;
}

bool IsCamaraSubjetivaPosicion(const PosMundo& posicion)
{
    const Escenario* e = GetDatosEscenarioPosicion(posicion);
    return e && (e->flagsCamara & Escenario::CAMARA_SUBJETIVA) != 0;
}

bool IsPosicionVisibleDesde(const PosMundo& posicion, uint32_t giro, uint32_t inclinacion)
{
    const GeometriaEscenario* g = GetGeometriaPosicion(posicion);
    if (!g) return false;
    const Vector3D desde{posicion.x, posicion.y, posicion.z};
    return g->IntersectaRayoAngulo(desde, giro, inclinacion, posicion.poligono, nullptr, nullptr, nullptr);
}

void BuscaDireccionLibreEnEscena(const PosMundo& posicion, uint32_t& giro, uint32_t& inclinacion)
{
    Escenario* e = GetDatosEscenarioPosicion(posicion);
    GEEscenario3D* grafico = e && e->vista ? e->vista->GetGrafico() : nullptr;
    if (!grafico) return;
    for (int32_t i = int32_t(grafico->numVistas) - 1; i >= 0; --i) {
        const GEVistaFondo* v = grafico->GetVista(i);
        if (!v || !IsPosicionVisibleDesde(posicion, uint32_t(v->rotacion), uint32_t(v->inclinacion))) continue;
        if (i == 0) return;
        giro = uint32_t(v->rotacion);
        inclinacion = uint32_t(v->inclinacion);
        return;
    }
}

void BuscaPuntoCamaraLibre(const PosMundo& posicion, uint32_t& giro, uint32_t& inclinacion)
{
    const Escenario* e = GetDatosEscenarioPosicion(posicion);
    if (!e || e->camaras.empty()) return;
    for (const CamaraEscenario& c : e->camaras) {
        const uint32_t g = BinarioDeGrados(c.angulo), i = BinarioDeGrados(c.inclinacion);
        if (IsPosicionVisibleDesde(posicion, g, i)) {
            giro = g;
            inclinacion = i;
            return;
        }
    }
    giro = BinarioDeGrados(e->camaras.front().angulo);
    inclinacion = BinarioDeGrados(e->camaras.front().inclinacion);
}

uint32_t GiroIntentoAnguloLibre(uint32_t giro, int32_t intento)
{
    const uint32_t desvio = uint32_t(intento / 2) * kAnguloCamara20Grados;
    return (intento % 2) == 0 ? giro + desvio : giro - desvio;
}

int32_t BuscaAnguloLibre(const PosMundo& posicion, uint32_t giro, uint32_t inclinacion, uint32_t& giroLibre,
                         uint32_t& inclinacionLibre)
{
    for (int32_t intento = 0; intento < kIntentosAnguloLibre; ++intento) {
        const uint32_t g = GiroIntentoAnguloLibre(giro, intento);
        if (IsPosicionVisibleDesde(posicion, g, inclinacion)) {
            giroLibre = g;
            inclinacionLibre = inclinacion;
            return intento + 1;
        }
    }
    return kIntentosAnguloLibre;
}

// ---- Moving the main view ----

CaraVistaPrincipal* g_VistaPrincipal = nullptr;

namespace {

CaraVistaPrincipal g_VistaVacia;

CaraVistaPrincipal& VP() { return g_VistaPrincipal ? *g_VistaPrincipal : g_VistaVacia; }

PosMundo PosicionDe(const Bicho* b) { return PosMundo{b->posicion.x, b->posicion.y, b->posicion.z, b->poligono}; }

void Punto(const PosMundo& p, float salida[3])
{
    salida[0] = p.x;
    salida[1] = p.y;
    salida[2] = p.z;
}

bool IsEscenarioLibre(const PosMundo& p)
{
    const Escenario* e = GetDatosEscenarioPosicion(p);
    return e && e->tipo == Escenario::TIPO_3D;
}

uint32_t BinarioDeGradosF(float grados) { return BinarioDeGrados(grados); }

// A direction from which the position is seen: camera points on a scenario that lets the camera
// look with the character, else its pre-rendered views.
void BuscaDireccion(const PosMundo& posicion, bool subjetiva, uint32_t& giro, uint32_t& inclinacion)
{
    if (subjetiva)
        BuscaPuntoCamaraLibre(posicion, giro, inclinacion);
    else
        BuscaDireccionLibreEnEscena(posicion, giro, inclinacion);
}

}  // namespace

bool IsBichoSeguido(Bicho* bicho)
{
    if (!bicho) return false;
    CaraVistaPrincipal& v = VP();
    if (!v.IsPanelMultiple()) return bicho == v.GetBichoSubInterfaz();
    if (!v.IsEnPanel(bicho)) return false;
    if (Bicho* activo = v.GetActivoPanel()) return activo == bicho;
    v.SetActivoPanel(bicho, bicho->escenario);
    return true;
}

bool MuestraPosicionSiVisible(const float objetivo[3], const PosMundo& posicion, uint32_t giro, uint32_t inclinacion)
{
    if (!IsPosicionVisibleDesde(posicion, giro, inclinacion)) return false;
    VP().MuestraConservandoPunto(GetEscenarioPosicion(posicion), objetivo, giro, inclinacion, 1.0f);
    return true;
}

bool MuestraPosicionOSalta(const float objetivo[3], const PosMundo& posicion, uint32_t giro, uint32_t inclinacion,
                           bool suave, bool forzar)
{
    if (suave) {
        if (MuestraPosicionSiVisible(objetivo, posicion, giro, inclinacion)) return true;
        if (!forzar) return false;
    }
    const bool visible = IsPosicionVisibleDesde(posicion, giro, inclinacion);
    if (visible || forzar) VP().PonEnVista(GetEscenarioPosicion(posicion), posicion, giro, inclinacion);
    return visible;
}

bool DesplazaSiBajoVisorDrama(const PosMundo& posicion, uint32_t giro, uint32_t inclinacion)
{
    CaraVistaPrincipal& v = VP();
    float p[3];
    Punto(posicion, p);
    if (!v.HayVista() || v.GetEscenario() != GetEscenarioPosicion(posicion) || !v.IsPuntoDentro(p) ||
        !IsPosicionVisibleDesde(posicion, giro, inclinacion))
        return false;
    if (v.IsBajoDrama(p)) v.DesplazaHacia(p);
    return true;
}

void MueveCamaraVisor(const float objetivo[3], const PosMundo& posicion, uint32_t giro, uint32_t angulo,
                      const Bicho* paso, bool suave, bool comprobarArco, bool girarAnimado, uint32_t anguloAnimado)
{
    CaraVistaPrincipal& v = VP();
    if (!v.HayVista()) return;
    const int32_t escenario = GetEscenarioPosicion(posicion);
    if (v.GetEscenario() != escenario) v.AvisaCambioEscenario(escenario);
    const uint32_t inclinacion = v.GetInclinacion();
    if (girarAnimado && suave) {
        v.MuestraConservandoPunto(escenario, objetivo, angulo, inclinacion, 1.0f);
        if (IsEscenarioLibre(posicion) && anguloAnimado != angulo) v.GiraAnimado(anguloAnimado);
        return;
    }
    const bool subjetiva = IsCamaraSubjetivaPosicion(posicion);
    // The character faces away, within the half turn up from the rotation: look for a direction.
    const uint32_t arco = angulo - giro;
    const bool buscar = comprobarArco && !subjetiva && arco != 0 && arco < kAnguloCamara180Grados;
    if (!buscar) {
        if (suave) {
            if (MuestraPosicionSiVisible(objetivo, posicion, giro, inclinacion)) return;
        } else if (IsPosicionVisibleDesde(posicion, giro, inclinacion)) {
            v.PonEnVista(escenario, posicion, giro, inclinacion);
            return;
        }
    }
    if (!paso) {
        uint32_t g = giro, i = inclinacion;
        BuscaDireccion(posicion, subjetiva, g, i);
        MuestraPosicionOSalta(objetivo, posicion, g, i, suave, true);
        return;
    }
    SalidaPaso salida;
    if (v.GetSalidaPaso(paso, salida)) {
        const uint32_t r = salida.angulo;
        if (suave) {
            if (MuestraPosicionSiVisible(objetivo, salida.posicion, r, inclinacion)) return;
        } else if (IsPosicionVisibleDesde(salida.posicion, r, inclinacion)) {
            v.PonEnVista(GetEscenarioPosicion(salida.posicion), salida.posicion, r, inclinacion);
            return;
        }
        uint32_t g = r, i = inclinacion;
        if (IsCamaraSubjetivaPosicion(salida.posicion))
            BuscaPuntoCamaraLibre(posicion, g, i);
        else
            BuscaDireccionLibreEnEscena(salida.posicion, g, i);
        MuestraPosicionOSalta(objetivo, salida.posicion, g, i, suave, true);
        return;
    }
    // A passage without an exit: the character's own position.
    if (suave)
        MuestraPosicionSiVisible(objetivo, posicion, giro, inclinacion);
    else if (IsPosicionVisibleDesde(posicion, giro, inclinacion))
        v.PonEnVista(escenario, posicion, giro, inclinacion);
}

void MueveCamaraVisorAPos(const float objetivo[3], const PosMundo& posicion, uint32_t angulo)
{
    MueveCamaraVisor(objetivo, posicion, VP().GetGiro(), angulo, nullptr, true, false, false, 0);
}

void MueveCamaraVisorAPosAlt(const float objetivo[3], const PosMundo& posicion, uint32_t angulo)
{
    MueveCamaraVisorAPos(objetivo, posicion, angulo);
}

void CamaraSigueBicho(Bicho* bicho, const float objetivo[3], uint32_t angulo)
{
    if (!IsBichoSeguido(bicho)) return;
    uint32_t giro = VP().GetGiro();
    uint32_t primero = 0, segundo = 0;
    if (VP().GetAngulosTransfer(bicho, primero, segundo)) giro = segundo + angulo - primero;
    const Bicho* donde = bicho->portador ? bicho->portador : bicho;
    MueveCamaraVisor(objetivo, PosicionDe(donde), giro, bicho->angulo, nullptr, true, false, false, 0);
}

void CamaraVaABicho(Bicho* bicho, const float objetivo[3])
{
    if (!IsBichoSeguido(bicho)) return;
    MueveCamaraVisor(objetivo, PosicionDe(bicho), VP().GetGiro(), bicho->angulo, nullptr, true, false, false, 0);
}

void CamaraVaABichoAlt(Bicho* bicho, const float objetivo[3]) { CamaraVaABicho(bicho, objetivo); }

PosMundo GetPosicionCamaraBicho(const Bicho* bicho)
{
    for (const Bicho* paso :
         {bicho->GetAccesoEscalaEnUso(), bicho->GetEscalaEnUso(), bicho->GetPuertaEnUso(), bicho->GetVentanaEnUso()}) {
        SalidaPaso salida;
        if (!paso || !VP().GetSalidaPaso(paso, salida) || !salida.posicion.poligono) continue;
        return IsCamaraSubjetivaPosicion(salida.posicion) ? PosicionDe(bicho) : salida.posicion;
    }
    for (const Bicho* enlace : {bicho->portador, bicho->vehiculo, bicho->contenedor})
        if (enlace) return PosicionDe(enlace);
    return PosicionDe(bicho);
}

void CentraVisorEnBicho(Bicho* bicho, int32_t escenario)
{
    CaraVistaPrincipal& v = VP();
    if (!bicho || !v.HayVista()) return;
    const PosMundo p = GetPosicionCamaraBicho(bicho);
    const int32_t escP = GetEscenarioPosicion(p);
    const uint32_t r = v.GetGiro(), t = v.GetInclinacion();
    float punto[3];
    Punto(p, punto);
    if (v.GetEscenario() == escP && v.IsPuntoDentro(punto) && IsPosicionVisibleDesde(p, r, t)) {
        DesplazaSiBajoVisorDrama(p, r, t);
        return;
    }
    float gradosGiro = 0.0f, gradosInclinacion = 0.0f;
    const bool preferidos = v.GetAngulosPreferidos(bicho, gradosGiro, gradosInclinacion);
    if (escenario != -1 && escenario == escP && IsPosicionVisibleDesde(p, r, t)) {
        v.PonEnVista(escP, p, r, t);
        return;
    }
    if (preferidos) {
        const uint32_t g = BinarioDeGradosF(gradosGiro), i = BinarioDeGradosF(gradosInclinacion);
        if (IsPosicionVisibleDesde(p, g, i)) {
            v.PonEnVista(escP, p, g, i);
            return;
        }
    }
    uint32_t g = r, i = t;
    BuscaDireccion(p, IsCamaraSubjetivaPosicion(p), g, i);
    v.PonEnVista(escP, p, g, i);
}

void CentraVisorSiSeleccionado(Bicho* bicho)
{
    if (IsBichoSeguido(bicho)) CentraVisorEnBicho(bicho, -1);
}

namespace {

// The exit family: `enUso` is the passage the character uses, `arco` the half-turn test.
void SiguePorSalida(Bicho* bicho, const Bicho* objeto, const Bicho* enUso, bool arco)
{
    SalidaPaso salida;
    if (!bicho || !objeto || !enUso || !VP().GetSalidaPaso(enUso, salida)) return;
    const uint32_t giro = VP().GetGiro() + salida.angulo - kAnguloCamara180Grados - objeto->angulo;
    if (!IsBichoSeguido(bicho)) return;
    const float objetivo[3] = {objeto->posicion.x, objeto->posicion.y, objeto->posicion.z};
    MueveCamaraVisor(objetivo, salida.posicion, giro, salida.angulo, objeto, false, arco, false, 0);
}

}  // namespace

void CamaraSigueBichoPorVentana(Bicho* bicho, const Bicho* objeto)
{
    SiguePorSalida(bicho, objeto, bicho ? bicho->GetVentanaEnUso() : nullptr, true);
}

void CamaraSigueBichoPorPuerta(Bicho* bicho, const Bicho* objeto)
{
    SiguePorSalida(bicho, objeto, bicho ? bicho->GetPuertaEnUso() : nullptr, true);
}

void CamaraSigueBichoPorEscala(Bicho* bicho, const Bicho* objeto)
{
    SiguePorSalida(bicho, objeto, bicho ? bicho->GetEscalaEnUso() : nullptr, false);
}

void CamaraSigueBichoPorPaso5(Bicho* bicho, const Bicho* objeto)
{
    SiguePorSalida(bicho, objeto, bicho ? bicho->objetosPaso[PASO_OTRO] : nullptr, false);
}

void CamaraSigueBichoPorAccesoEscala(Bicho* bicho, const Bicho* objeto)
{
    SiguePorSalida(bicho, objeto, bicho ? bicho->GetAccesoEscalaEnUso() : nullptr, false);
}
