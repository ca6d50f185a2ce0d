// The sight test of the main view and the searches for a camera direction from which a scene
// position is seen.
#include "Juego/Vistas/CamaraSeguimiento.h"

#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Escena/GEVistaFondo.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Mundo/Mundo.h"
#include "data/NodoDatos.h"

#include <cstring>

namespace {

constexpr double kGradosABinario = 4294967296.0 / 360.0;

uint32_t BinarioDeGrados(float grados) { return uint32_t(int64_t(double(grados) * kGradosABinario)); }

ListaEscenarios* Lista() { return g_Mundo ? g_Mundo->Gestores().GetEscenarios().get() : nullptr; }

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

PosMundo PosicionDe(const Bicho* b)
{
    return PosMundo{b->GetPosicion().x, b->GetPosicion().y, b->GetPosicion().z, b->GetPoligono()};
}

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

namespace {

const DatosPuerta* DatosPuertaDe(const Bicho* b)
{
    return b && b->GetTipoCompor() == TIPO_PASO_PUERTA ? static_cast<const DatosPuerta*>(b->GetDatosTipo()) : nullptr;
}

// The facing of the object on the other side of a window (its counterpart) or of a door (its
// linked door); 0 without one.
uint32_t AnguloLadoOpuesto(const Bicho* paso)
{
    if (!paso) return 0;
    if (paso->GetTipoCompor() == TIPO_PASO_VENTANA) {
        const DatosVentana* v = GetServiciosInteraccion().GetDatosVentana(paso);
        return v && v->enlazada ? v->enlazada->GetAngulo() : 0;
    }
    if (const DatosPuerta* d = DatosPuertaDe(paso)) {
        const Bicho* otra = BichoDeEnlace(d->otroLado);
        return otra ? otra->GetAngulo() : 0;
    }
    return 0;
}

}  // namespace

bool GetSalidaPaso(const Bicho* paso, SalidaPaso& salida)
{
    if (!paso) return false;
    switch (paso->GetTipoCompor()) {
    case TIPO_PASO_VENTANA: {
        const DatosVentana* v = GetServiciosColocacion().GetDatosVentana(paso);
        if (!v) return false;
        salida.posicion = v->salida;
        salida.angulo = v->mejorAnguloForzado ? v->mejorAngulo : v->angulo + kAnguloCamara90Grados;
        return true;
    }
    case TIPO_PASO_PUERTA: {
        const DatosPuerta* d = DatosPuertaDe(paso);
        if (!d) return false;
        salida.posicion = PosMundo{d->posicionSalida.x, d->posicionSalida.y, d->posicionSalida.z, d->poligonoSalida};
        salida.angulo = d->mejorAnguloForzado ? d->mejorAngulo : d->anguloSalida + kAnguloCamara90Grados;
        return true;
    }
    case TIPO_PASO_ESCALA:
    case TIPO_PASO_ACCESO_ESCALA:
    case TIPO_PASO_ELEVADOR: return VP().GetSalidaPaso(paso, salida);
    default: return false;
    }
}

bool IsBichoSeguido(Bicho* bicho)
{
    if (!bicho) return false;
    CaraVistaPrincipal& v = VP();
    if (!v.IsPanelMultiple()) return bicho == v.GetBichoSubInterfaz();
    if (!v.IsEnPanel(bicho)) return false;
    if (Bicho* activo = v.GetActivoPanel()) return activo == bicho;
    v.SetActivoPanel(bicho, bicho->GetEscenario());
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
    if (GetSalidaPaso(paso, salida)) {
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
    const Bicho* donde = bicho->GetPortador() ? bicho->GetPortador() : bicho;
    MueveCamaraVisor(objetivo, PosicionDe(donde), giro, bicho->GetAngulo(), nullptr, true, false, false, 0);
}

void CamaraVaABicho(Bicho* bicho, const float objetivo[3])
{
    if (!IsBichoSeguido(bicho)) return;
    MueveCamaraVisor(objetivo, PosicionDe(bicho), VP().GetGiro(), bicho->GetAngulo(), nullptr, true, false, false, 0);
}

void CamaraVaABichoAlt(Bicho* bicho, const float objetivo[3]) { CamaraVaABicho(bicho, objetivo); }

PosMundo GetPosicionCamaraBicho(const Bicho* bicho)
{
    for (const Bicho* paso :
         {bicho->GetAccesoEscalaEnUso(), bicho->GetEscalaEnUso(), bicho->GetPuertaEnUso(), bicho->GetVentanaEnUso()}) {
        SalidaPaso salida;
        if (!paso || !GetSalidaPaso(paso, salida) || !salida.posicion.poligono) continue;
        return IsCamaraSubjetivaPosicion(salida.posicion) ? PosicionDe(bicho) : salida.posicion;
    }
    for (const Bicho* enlace : {bicho->GetPortador(), bicho->GetVehiculo(), bicho->GetContenedor()})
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
    if (!bicho || !objeto || !enUso || !GetSalidaPaso(enUso, salida)) return;
    const uint32_t giro = VP().GetGiro() + salida.angulo - kAnguloCamara180Grados - objeto->GetAngulo();
    if (!IsBichoSeguido(bicho)) return;
    const float objetivo[3] = {objeto->GetPosicion().x, objeto->GetPosicion().y, objeto->GetPosicion().z};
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
    SiguePorSalida(bicho, objeto, bicho ? bicho->GetObjetoPaso(PASO_OTRO) : nullptr, false);
}

void CamaraSigueBichoPorAccesoEscala(Bicho* bicho, const Bicho* objeto)
{
    SiguePorSalida(bicho, objeto, bicho ? bicho->GetAccesoEscalaEnUso() : nullptr, false);
}

void CamaraSigueBichoPorPaso(Bicho* bicho, Bicho* paso, bool usarPropia)
{
    CaraVistaPrincipal& v = VP();
    if (!bicho || !paso) return;
    const uint32_t f = paso->GetAngulo();
    uint32_t giro = v.GetGiro();
    PosMundo objetivo = PosicionDe(paso);
    bool animado = false;
    uint32_t anguloAnimado = 0;
    const Bicho* suelo = bicho->GetPortador() ? bicho->GetPortador() : bicho;
    if (usarPropia && !IsCamaraSubjetivaPosicion(PosicionDe(suelo))) {
        objetivo = PosicionDe(bicho);
    } else {
        uint32_t a = bicho->GetAngulo();
        switch (paso->GetTipoCompor()) {
        case TIPO_PASO_VENTANA: a = AnguloLadoOpuesto(paso); break;
        case TIPO_PASO_PUERTA:
            a = AnguloLadoOpuesto(paso);
            if (const DatosPuerta* d = DatosPuertaDe(paso); d && d->mejorAnguloForzado) {
                animado = true;
                anguloAnimado = d->mejorAngulo;
            }
            break;
        case TIPO_PASO_ACCESO_ESCALA: a = kAnguloCamara180Grados + bicho->GetAngulo(); break;
        default: break;
        }
        giro = a + giro - kAnguloCamara180Grados - f;
    }
    if (!IsBichoSeguido(bicho)) return;
    float punto[3];
    Punto(objetivo, punto);
    const bool suave = v.IsPuntoDentro(punto);
    MueveCamaraVisor(punto, PosicionDe(bicho), giro, bicho->GetAngulo(), paso, suave, false, animado, anguloAnimado);
}

namespace {

// The in-passage family: `enUso` is the passage of that kind the character uses; `puerta` takes
// the angle from the door's linked object instead of from the exit.
void SigueEnPaso(Bicho* bicho, const Bicho* objeto, const Bicho* enUso, bool puerta)
{
    if (!bicho || !objeto || !IsBichoSeguido(bicho)) return;
    CaraVistaPrincipal& v = VP();
    const PosMundo posicion = PosicionDe(bicho);
    float punto[3];
    Punto(posicion, punto);
    if (GetEscenarioPosicion(posicion) == v.GetEscenario()) {
        MueveCamaraVisor(punto, posicion, v.GetGiro(), objeto->GetAngulo(), objeto, false, true, false, 0);
        return;
    }
    SalidaPaso salida;
    if (!enUso || !GetSalidaPaso(enUso, salida)) return;
    const uint32_t a = puerta ? AnguloLadoOpuesto(enUso) : salida.angulo;
    const uint32_t giro = v.GetGiro() + objeto->GetAngulo() - kAnguloCamara180Grados - a;
    float destino[3];
    Punto(salida.posicion, destino);
    MueveCamaraVisor(destino, posicion, giro, objeto->GetAngulo(), nullptr, false, false, false, 0);
}

}  // namespace

void CamaraSigueBichoEnPaso(Bicho* bicho, const Bicho* objeto)
{
    SigueEnPaso(bicho, objeto, bicho ? bicho->GetVentanaEnUso() : nullptr, false);
}

void CamaraSigueBichoEnPuerta(Bicho* bicho, const Bicho* objeto)
{
    SigueEnPaso(bicho, objeto, bicho ? bicho->GetPuertaEnUso() : nullptr, true);
}

void CamaraSigueBichoEnEscala(Bicho* bicho, const Bicho* objeto)
{
    SigueEnPaso(bicho, objeto, bicho ? bicho->GetEscalaEnUso() : nullptr, false);
}

void CamaraSigueBichoEnPaso5(Bicho* bicho, const Bicho* objeto)
{
    SigueEnPaso(bicho, objeto, bicho ? bicho->GetObjetoPaso(PASO_OTRO) : nullptr, false);
}

void CamaraSigueBichoEnAccesoEscala(Bicho* bicho, const Bicho* objeto)
{
    SigueEnPaso(bicho, objeto, bicho ? bicho->GetAccesoEscalaEnUso() : nullptr, false);
}

// ---- Characters and positions named in data ----

int32_t ReferenciaBicho::Resuelve(int32_t opcion)
{
    // The world's look-up has no reporting choice: every name is looked up the same way.
    (void)opcion;
    if (nombre[0] == '\0') return 0;
    nombre[kLongitudNombre] = '\0';
    bicho = g_Mundo ? g_Mundo->BuscaBicho(nombre) : nullptr;
    return bicho ? 0 : 1;
}

int32_t LeePosicionEscena(const NodoDatos* nodo, PosMundo& posicion)
{
    posicion.poligono = nullptr;
    if (!nodo || nodo->GetNumHijos() != 4) return 1;
    const NodoDatos* hijos[4];
    for (int32_t i = 0; i < 4; ++i)
        if (!(hijos[i] = nodo->GetHijoIndice(i))) return 1;
    posicion.x = hijos[0]->ValorFloat();
    posicion.y = hijos[1]->ValorFloat();
    posicion.z = hijos[2]->ValorFloat();
    char nombre[256];
    hijos[3]->ValorCadena(nombre, int32_t(sizeof nombre));
    ListaEscenarios* lista = Lista();
    const int32_t indice = lista && nombre[0] ? lista->BuscaIndice(nombre) : -1;
    if (indice < 0) return 1;
    ListaGeometriasEscenario* geometrias = lista->GetGeometrias();
    if (const GeometriaEscenario* g = geometrias ? geometrias->GetGeometria(indice) : nullptr)
        posicion.poligono = g->GetPoligonoBajoPunto(posicion.x, posicion.y, posicion.z);
    return 0;
}
