// The pad control's answers that go through the active viewer: the camera's scroll, zoom and
// turns, world points to the viewer's pixels and back (the viewer's own pick finds what lies under
// a pixel), and the targets in front of the character with the action tests of each armed key.
#include <cfloat>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/EntradasAcciones.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Mision/EntornoConsolaMision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Ordenes/ReglasArmasCursor.h"
#include "Juego/Percepcion/LineasVista.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/PuntoCursor.h"
#include "Juego/Vistas/V_Visor.h"
#include "base/CLista.h"

namespace {

// A dummy without collision volume is taken as this tall.
constexpr float ALTURA_DUMMY_SIN_VOLUMEN = 50.0f;
// The context list stands this far over the character's top.
constexpr float ALTURA_ANCLA = 55.0f;

float AlturaVolumen(const Bicho* b)
{
    const VolumenColision* v = b != nullptr ? b->GetVolumenColision() : nullptr;
    return v != nullptr ? v->GetAltura() : 0.0f;
}

float AlturaDummy(const Dummy* d)
{
    return d->volumenColision != nullptr ? d->volumenColision->GetAltura() : ALTURA_DUMMY_SIN_VOLUMEN;
}

bool Visible(const V_Visor* visor, const Vector3D& p)
{
    const float punto[3] = {p.x, p.y, p.z};
    return visor->IsPuntoVisible(punto);
}

using K = ClavesItem;

// The action tests of the armed keys: on a Bicho, on a dummy, on a point. Keys without a weapon
// test take any Bicho and dummy and no point.
bool PruebaBicho(int32_t clave, Bicho* actor, Bicho* objetivo)
{
    const int32_t c = GetParamAccionPersonaje(actor);
    switch (clave) {
    case K::PISTOLA: return PuedeAccion2SobreBicho(actor, objetivo, c, 0, 1.0f);
    case K::METRALLETA: return PuedeAccion3SobreBicho(actor, objetivo, c, 0, 1.0f);
    case K::RIFLE_CORTO: return PuedeAccion9SobreBicho(actor, objetivo, c, 0, 1.0f);
    case K::RIFLE: return PuedeAccion7SobreBicho(actor, objetivo, c, 0, 1.0f);
    case K::BAZOOKA: return PuedeAccion5SobreBicho(actor, objetivo, c, 0, 1.0f);
    case K::ARPON: return PuedeAccion0SobreBicho(actor, objetivo, c, 0, 1.0f);
    default: return true;
    }
}

bool PruebaDummy(int32_t clave, Bicho* actor, const Dummy* dummy)
{
    PuntoObjeto punto;
    if (!GetPuntoDummy(dummy, punto)) return false;
    const int32_t c = GetParamAccionPersonaje(actor);
    switch (clave) {
    case K::PISTOLA: return PuedeAccion19ConBicho(actor, &punto, c, 0, 1.0f);
    case K::METRALLETA: return PuedeAccion20ConBicho(actor, &punto, c, 0, 1.0f);
    case K::RIFLE_CORTO: return PuedeAccion24ConBicho(actor, &punto, c, 0, 1.0f);
    case K::RIFLE: return PuedeAccion22ConBicho(actor, &punto, c, 0, 1.0f);
    case K::BAZOOKA: return PuedeAccion17ConBicho(actor, &punto, c, 0, 1.0f);
    case K::ARPON: return PuedeAccion15ConBicho(actor, &punto, c, 0, 1.0f);
    default: return true;
    }
}

bool PruebaPunto(int32_t clave, Bicho* actor, const Vector3D& p)
{
    const int32_t c = GetParamAccionPersonaje(actor);
    switch (clave) {
    case K::PISTOLA: return PuedeAccion32SobrePunto(actor, &p, c, 0, 1.0f);
    case K::METRALLETA: return PuedeAccion34SobrePunto(actor, &p, c, 0, 1.0f);
    case K::RIFLE_CORTO: return PuedeAccion51SobrePunto(actor, &p, c, 0, 1.0f);
    case K::RIFLE: return PuedeAccion47SobrePunto(actor, &p, c, 0, 1.0f);
    case K::BAZOOKA: return PuedeAccion60SobrePunto(actor, &p, c, 0, 1.0f);
    case K::ARPON: return PuedeAccion30SobrePunto(actor, &p, c, 0, 1.0f);
    case K::GRANADA:
    case K::BOMBA_GAS: return PuedeAccion57SobrePunto(actor, &p, c, 0, 1.0f);
    case K::LANZAR_TABACO: return PuedeAccion67SobrePunto(actor, &p, c, 0, 1.0f);
    default: return false;
    }
}

}  // namespace

V_Visor* EntornoConsolaMision::Visor()
{
    GestorVisores* gestor = mision.GetVisores();
    V_Visor* visor = gestor != nullptr ? gestor->GetVisorActivo() : nullptr;
    return visor != nullptr && visor->GetRender3D() != nullptr ? visor : nullptr;
}

bool EntornoConsolaMision::IsEnPoste(Bicho* bicho)
{
    return bicho != nullptr && bicho->GetEstadoFisico() == FST_TREPANDO;
}

Bicho* EntornoConsolaMision::BuscaObjetoPortado(Bicho* bicho, int32_t tipo)
{
    ObjetosPortados* portados = bicho != nullptr ? bicho->GetObjetosPortados() : nullptr;
    return portados != nullptr ? portados->BuscaPorTipo(tipo, nullptr) : nullptr;
}

void EntornoConsolaMision::GetExtremosCable(Bicho* bicho, Bicho*& a, Bicho*& b)
{
    a = b = nullptr;
    const ParametrosPersonaje* datos = bicho != nullptr ? bicho->GetParametrosPersonaje() : nullptr;
    const Cable* cable = datos != nullptr ? datos->cableOPoste : nullptr;
    if (cable == nullptr) return;
    a = cable->ventanaInicio;
    b = cable->ventanaFinal;
}

// ---- The camera ----

void EntornoConsolaMision::DesplazaVisor(int32_t direccion, float unidades)
{
    V_Visor* visor = Visor();
    if (visor == nullptr) return;
    switch (direccion) {
    case 0: visor->DesplazaYMenos(unidades); break;
    case 1: visor->DesplazaYMas(unidades); break;
    case 2: visor->DesplazaXMenos(unidades); break;
    case 3: visor->DesplazaXMas(unidades); break;
    default: break;
    }
}

bool EntornoConsolaMision::IsEscenarioGirable()
{
    const V_Visor* visor = Visor();
    return visor != nullptr && visor->IsEscenarioGirable();
}

bool EntornoConsolaMision::IsEscenarioLibre()
{
    const V_Visor* visor = Visor();
    return visor != nullptr && visor->IsEscenarioLibre();
}

int32_t EntornoConsolaMision::GetTipoEscenarioVisor()
{
    const V_Visor* visor = Visor();
    const Escenario* escenario = visor != nullptr ? visor->GetDatosEscenario() : nullptr;
    return escenario != nullptr ? escenario->tipo : Escenario::TIPO_2D;
}

// The viewer runs one zoom motion at a time.
bool EntornoConsolaMision::PuedeZoom()
{
    const V_Visor* visor = Visor();
    return visor != nullptr && visor->GetAnimZoomAleja() == nullptr && visor->GetAnimZoomAcerca() == nullptr;
}

void EntornoConsolaMision::ZoomMovimiento(bool aumenta)
{
    V_Visor* visor = Visor();
    if (visor == nullptr) return;
    if (aumenta)
        visor->ZoomAcercaNivel(0);
    else
        visor->ZoomAlejaNivel(0);
}

void EntornoConsolaMision::ZoomFactor(bool aumenta, float factor)
{
    GestorVisores* gestor = mision.GetVisores();
    if (gestor == nullptr) return;
    if (aumenta)
        gestor->ZoomPorFactorActivo(factor);
    else
        gestor->ZoomEntreFactorActivo(factor);
}

void EntornoConsolaMision::GiraVisor(uint32_t angulo)
{
    if (V_Visor* visor = Visor()) visor->GiraMas(static_cast<int32_t>(angulo));
}

void EntornoConsolaMision::CambiaVista(bool siguiente)
{
    V_Visor* visor = Visor();
    if (visor == nullptr) return;
    if (siguiente)
        visor->VistaSiguiente();
    else
        visor->VistaAnterior();
}

void EntornoConsolaMision::CambiaEscenario(bool siguiente)
{
    GestorVisores* gestor = mision.GetVisores();
    if (gestor == nullptr) return;
    if (siguiente)
        gestor->EscenarioSiguiente();
    else
        gestor->EscenarioAnterior();
}

// ---- Pixels ----

bool EntornoConsolaMision::ProyectaPunto(float x, float y, float z, int32_t pixel[2])
{
    V_Visor* visor = Visor();
    if (visor == nullptr) return false;
    const float mundo[3] = {x, y, z};
    float plano[2] = {};
    visor->GetTransformacion().Proyecta(plano, mundo);
    float e[4] = {};
    visor->GetEscalaPantalla(e);
    ProyectaEnVisor(EscalaPantalla{e[0], e[1], e[2], e[3]}, plano[0], plano[1], pixel);
    return true;
}

bool EntornoConsolaMision::PosicionBajoPixel(const int32_t pixel[2], PosMundo& pos)
{
    V_Visor* visor = Visor();
    if (visor == nullptr) return false;
    PuntoCursor punto;
    visor->BuscaPuntoCursor(punto, pixel[0], pixel[1]);
    if (!punto.IsValido() || punto.PoligonoSuelo == nullptr) return false;
    pos = PosMundo{punto.PuntoMundo[0], punto.PuntoMundo[1], punto.PuntoMundo[2], punto.PoligonoSuelo};
    return true;
}

bool EntornoConsolaMision::GetRectVisor(int32_t rect[4])
{
    V_Visor* visor = Visor();
    GERect r;
    if (visor == nullptr || !visor->GetRectCliente(r)) return false;
    rect[0] = r.x;
    rect[1] = r.y;
    rect[2] = r.ancho;
    rect[3] = r.alto;
    return true;
}

bool EntornoConsolaMision::GetAnclaBicho(Bicho* bicho, int32_t pixel[2])
{
    if (bicho == nullptr) return false;
    const Vector3D& p = bicho->GetPosicion();
    return ProyectaPunto(p.x, p.y, p.z + AlturaVolumen(bicho) + ALTURA_ANCLA, pixel);
}

// ---- Targets ----

bool EntornoConsolaMision::IsBichoObjetivo(Bicho* bicho, int32_t clave, Bicho* objetivo)
{
    const V_Visor* visor = Visor();
    if (visor == nullptr || objetivo == nullptr) return false;
    const bool visible = Visible(visor, objetivo->GetPosicion()) || Visible(visor, GetPosVisualBicho(objetivo, 0.0f));
    return visible && PruebaBicho(clave, bicho, objetivo);
}

bool EntornoConsolaMision::IsDummyObjetivo(Bicho* bicho, int32_t clave, Dummy* dummy)
{
    const V_Visor* visor = Visor();
    if (visor == nullptr || dummy == nullptr) return false;
    Vector3D alto = dummy->posicion;
    alto.z += AlturaDummy(dummy);
    return (Visible(visor, dummy->posicion) || Visible(visor, alto)) && PruebaDummy(clave, bicho, dummy);
}

void EntornoConsolaMision::RecogeObjetivos(Bicho* bicho, int32_t clave, std::vector<Candidato>& fuera)
{
    const uint32_t mascara = static_cast<uint32_t>(GetMascaraObjetivo(clave));
    if (g_Mundo == nullptr || bicho == nullptr || mascara == 0) return;
    const Vector3D& p = bicho->GetPosicion();
    CLista<Bicho*> bichos;
    CLista<Dummy*> dummies;
    g_Mundo->RecogeBichosEnDireccion(bichos, dummies, PosMundo{p.x, p.y, p.z, bicho->GetPoligono()}, bicho->GetAngulo(),
                                     mascara);
    const auto distancia = [&](const Vector3D& q) {
        return (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) + (q.z - p.z) * (q.z - p.z);
    };
    CIteradorLista<Bicho*> ib;
    for (ib.Inicia(&bichos, true); !ib.IsFinal(); ib.Avanza()) {
        Bicho* b = ib.Actual();
        if (b == bicho || !IsBichoObjetivo(bicho, clave, b)) continue;
        Candidato c;
        c.entrada.bicho = b;
        c.entrada.distanciaCuad = distancia(b->GetPosicion());
        c.x = b->GetPosicion().x;
        c.y = b->GetPosicion().y;
        fuera.push_back(c);
    }
    ib.Termina();
    CIteradorLista<Dummy*> id;
    for (id.Inicia(&dummies, true); !id.IsFinal(); id.Avanza()) {
        Dummy* d = id.Actual();
        if (d == nullptr || d->dueno == bicho || !IsDummyObjetivo(bicho, clave, d)) continue;
        Candidato c;
        c.entrada.dummy = d;
        c.entrada.distanciaCuad = distancia(d->posicion);
        c.x = d->posicion.x;
        c.y = d->posicion.y;
        fuera.push_back(c);
    }
    id.Termina();
}

// A Bicho is marked at its visual position while that is in view, else at its own; a dummy only
// when it is shown (flag bit 0), at its top while that is in view, else at its foot.
bool EntornoConsolaMision::GetPixelObjetivo(const EntradaObjetivo& objetivo, int32_t pixel[2])
{
    const V_Visor* visor = Visor();
    if (visor == nullptr) return false;
    Vector3D p;
    if (objetivo.bicho != nullptr) {
        p = GetPosVisualBicho(objetivo.bicho, 0.0f);
        if (!Visible(visor, p)) p = objetivo.bicho->GetPosicion();
    } else if (objetivo.dummy != nullptr) {
        if ((objetivo.dummy->flags & 1) == 0) return false;
        p = objetivo.dummy->posicion;
        p.z += AlturaDummy(objetivo.dummy);
        if (!Visible(visor, p)) p = objetivo.dummy->posicion;
    } else {
        return false;
    }
    return ProyectaPunto(p.x, p.y, p.z, pixel);
}

// What the viewer's own pick finds under the pixel, when it is a valid target of the key: a Bicho
// of the character's scenario, or a dummy, whose first kind word matches the key's mask.
bool EntornoConsolaMision::BuscaObjetivoEnPunto(Bicho* bicho, int32_t clave, const int32_t pixel[2],
                                                EntradaObjetivo& fuera)
{
    V_Visor* visor = Visor();
    const uint32_t mascara = static_cast<uint32_t>(GetMascaraObjetivo(clave));
    if (visor == nullptr || bicho == nullptr || mascara == 0) return false;
    PuntoCursor punto;
    visor->BuscaPuntoCursor(punto, pixel[0], pixel[1]);
    if (!punto.IsValido()) return false;
    Bicho* b = punto.BichoCursor;
    if (b != nullptr && b != bicho && b->GetEscenario() == bicho->GetEscenario() &&
        (GetPalabraTipo(b, 0) & mascara) != 0 && IsBichoObjetivo(bicho, clave, b)) {
        fuera = EntradaObjetivo{};
        fuera.bicho = b;
        return true;
    }
    Dummy* d = punto.DummyCursor;
    if (d != nullptr && d->dueno != bicho && (GetPalabraTipo(d->dueno, 0) & mascara) != 0 &&
        IsDummyObjetivo(bicho, clave, d)) {
        fuera = EntradaObjetivo{};
        fuera.dummy = d;
        return true;
    }
    return false;
}

bool EntornoConsolaMision::PruebaPosicion(Bicho* bicho, int32_t clave, const PosMundo& pos)
{
    if (bicho == nullptr || pos.poligono == nullptr) return false;
    return PruebaPunto(clave, bicho, Vector3D{pos.x, pos.y, pos.z});
}
