#include "Juego/Vistas/GestorVisores.h"
#include "base/RegistroCaras.h"

#include <algorithm>

#include <cstdio>

#include "EngineGrafico/Escena/GERender3D.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Vistas/MovimientosVisor.h"
#include "sound/GestorSndFis.h"
#include "data/GrabaCarga.h"
#include "Juego/Vistas/ColaPeticionesVista.h"
#include "utils/EventoInput.h"
#include "utils/GestorVentanas.h"
#include "utils/V_Ventana.h"
#include "platform/Plataforma.h"

namespace {

CaraEntornoGestorVisores g_EntornoGestorVacio;

// A cell from its four values and multipliers.
constexpr CeldaDisposicion C(int32_t x, int32_t mx, int32_t y, int32_t my, int32_t an, int32_t man, int32_t al,
                             int32_t mal)
{
    return CeldaDisposicion{1, x, y, an, al, mx, my, man, mal};
}

// Fractions of the available size: -n means S / n.
constexpr int32_t W = -1, H = -1, MEDIO = -2, TERCIO = -3;

int32_t Valor(int32_t v, int32_t m, int32_t tamano)
{
    if (v >= 0) return v * m;
    return (tamano / -v) * m;
}

}  // namespace

const DisposicionVisores TablaDisposiciones[11] = {
    {1, {C(0, 1, 0, 1, W, 1, H, 1)}},
    {2, {C(0, 1, 0, 1, MEDIO, 1, H, 1), C(MEDIO, 1, 0, 1, MEDIO, 1, H, 1)}},
    {2, {C(0, 1, 0, 1, W, 1, MEDIO, 1), C(0, 1, MEDIO, 1, W, 1, MEDIO, 1)}},
    {3,
     {C(0, 0, 0, 0, TERCIO, 2, H, 1), C(TERCIO, 2, 0, 1, TERCIO, 1, MEDIO, 1),
      C(TERCIO, 2, MEDIO, 1, TERCIO, 1, MEDIO, 1)}},
    {3,
     {C(0, 1, 0, 1, MEDIO, 1, H, 1), C(MEDIO, 1, 0, 1, MEDIO, 1, MEDIO, 1), C(MEDIO, 1, MEDIO, 1, MEDIO, 1, MEDIO, 1)}},
    {3, {C(0, 1, 0, 1, MEDIO, 1, MEDIO, 1), C(0, 1, MEDIO, 1, MEDIO, 1, MEDIO, 1), C(MEDIO, 1, 0, 0, MEDIO, 1, H, 1)}},
    {4,
     {C(0, 1, 0, 1, MEDIO, 1, MEDIO, 1), C(MEDIO, 1, 0, 1, MEDIO, 1, MEDIO, 1), C(0, 1, MEDIO, 1, MEDIO, 1, MEDIO, 1),
      C(MEDIO, 1, MEDIO, 1, MEDIO, 1, MEDIO, 1)}},
    {4,
     {C(0, 1, MEDIO, 1, W, 1, MEDIO, 1), C(0, 1, 0, 1, TERCIO, 1, MEDIO, 1), C(TERCIO, 1, 0, 1, TERCIO, 1, MEDIO, 1),
      C(TERCIO, 2, 0, 1, TERCIO, 1, MEDIO, 1)}},
    {5,
     {C(0, 1, MEDIO, 1, MEDIO, 1, MEDIO, 1), C(MEDIO, 1, MEDIO, 1, MEDIO, 1, MEDIO, 1),
      C(0, 1, 0, 1, TERCIO, 1, MEDIO, 1), C(TERCIO, 1, 0, 1, TERCIO, 1, MEDIO, 1),
      C(TERCIO, 2, 0, 1, TERCIO, 1, MEDIO, 1)}},
    {6,
     {C(0, 1, 0, 1, TERCIO, 1, MEDIO, 1), C(TERCIO, 1, 0, 1, TERCIO, 1, MEDIO, 1),
      C(TERCIO, 2, 0, 1, TERCIO, 1, MEDIO, 1), C(0, 1, MEDIO, 1, TERCIO, 1, MEDIO, 1),
      C(TERCIO, 1, MEDIO, 1, TERCIO, 1, MEDIO, 1), C(TERCIO, 2, MEDIO, 1, TERCIO, 1, MEDIO, 1)}},
    {0, {}},
};

CaraEntornoGestorVisores* GestorVisores::Entorno = nullptr;

namespace {

// The viewer manager's environment (screen, input, windows) comes with the mission's wiring into
// the application.
const AltaGrupoCara ALTA_ENTORNO{"GestorVisores::Entorno", "the viewer manager's screen, input and windows",
                                 "the mission", [] { return GestorVisores::Entorno != nullptr; }};

}  // namespace

GestorVisores::GestorVisores() = default;

GestorVisores::~GestorVisores()
{
    if (Creado) Destruye();
}

CaraEntornoGestorVisores& GestorVisores::Env() const { return Entorno ? *Entorno : g_EntornoGestorVacio; }

void GestorVisores::Inicializa()
{
    Creado = 0;
    Visores.fill(nullptr);
    NumVisores = 0;
    VisorActivo = nullptr;
    VisorDrama = nullptr;
    Disposicion = 0;
    DramaActivo = 0;
    EscenarioRaton = 0;
    PuntoRaton = PuntoCursor{};
    std::fill(std::begin(Margenes), std::end(Margenes), 0);
    AjusteFondo = 0;
    ModoMalla = 3;
    ForzarRepintado = 0;
    BotonesDerecha = 0;
    PixelEntero = 1;
    DesplazamientoBorde = 0;
    SinDesplazamientoBorde = 0;
    RefrescoPendiente = 0;
}

int32_t GestorVisores::Crea(const RegistroCreacionVisor* registro)
{
    Destruye();
    Inicializa();
    DesplazamientoBorde = Env().IsDesplazamientoBorde() ? 1 : 0;
    Cursor = std::make_unique<CursorMundo>();
    if (Cursor->Carga() != 0) {
        Destruye();
        Inicializa();
        return 1;
    }
    for (int32_t i = 0; i < NUM_VISORES; ++i) {
        auto* visor = new V_Visor;
        Visores[size_t(i)] = visor;
        if (visor->Crea(this, ID_VISOR, "VISOR MUNDO", registro, false) != 0) {
            Destruye();
            Inicializa();
            return 1;
        }
        visor->Orden = i;
    }
    // Without its info window the queue still takes and shows requests.
    Peticiones = std::make_unique<ColaPeticionesVista>(this);
    Peticiones->Inicializa();
    Creado = 1;
    Ordena();
    GERect libre;
    if (Env().GetFormatoLibre(libre)) {
        SetDisposicionRect(libre);
    } else {
        SetDisposicion(0);
        AlineaVisores();
    }
    for (V_Visor* v : Visores) v->ActualizaVisibilidadRender();
    SetVisorActivo(Visores[0]);
    BotonesDerecha = 0;
    std::fill(std::begin(Margenes), std::end(Margenes), 0);
    AplicaDisposicion();
    return 0;
}

void GestorVisores::Desengancha(V_Visor* visor)
{
    if (visor && visor->GetPadre()) visor->GetPadre()->QuitaHijo(visor);
}

void GestorVisores::Destruye()
{
    // A viewer hanging from the window tree belongs to it.
    for (V_Visor*& v : Visores) {
        if (v && !v->GetPadre()) delete v;
        v = nullptr;
    }
    if (VisorDrama && !VisorDrama->GetPadre()) delete VisorDrama;
    VisorDrama = nullptr;
    VisorActivo = nullptr;
    DramaActivo = 0;
    Cursor.reset();
    Peticiones.reset();
    Creado = 0;
}

void GestorVisores::ActualizaCursorMundo()
{
    if (Cursor) Cursor->Actualiza();
}

void GestorVisores::SetModoCursorMundo(bool visible)
{
    if (Cursor) Cursor->SetVisible(visible);
}

void GestorVisores::MarcaSinCambios()
{
    for (V_Visor* v : Visores)
        if (v) v->Cambiado = 0;
}

// ---- Layout ----

GERect GestorVisores::GetRectDisposicion(int32_t disposicion, int32_t celda, int32_t ancho, int32_t alto)
{
    GERect r;
    if (disposicion < 0 || disposicion > 10 || celda < 0 || celda >= 6) return r;
    const CeldaDisposicion& c = TablaDisposiciones[disposicion].celdas[celda];
    r.x = Valor(c.x, c.mx, ancho);
    r.y = Valor(c.y, c.my, alto);
    r.ancho = Valor(c.ancho, c.mancho, ancho);
    r.alto = Valor(c.alto, c.malto, alto);
    // A cell ending within 3 pixels of the right or bottom edge is stretched to it; one below
    // the middle takes the pixel the halving lost.
    const int32_t e = c.y < -1 ? 1 : 0;
    if (r.x + r.ancho > ancho - 3) r.ancho = ancho - r.x;
    if (r.y + r.alto + e > alto - 3)
        r.alto = alto - r.y;
    else
        r.alto += e;
    return r;
}

void GestorVisores::Engancha(int32_t cuantos)
{
    V_Ventana* contenedor = GetContenedor();
    for (int32_t i = 0; i < NUM_VISORES; ++i) {
        V_Visor* v = Visores[size_t(i)];
        if (!v) continue;
        if (i < cuantos) {
            if (contenedor && v->GetPadre() != contenedor) contenedor->AnadeHijo(v);
        } else {
            Desengancha(v);
        }
    }
}

void GestorVisores::SetDisposicion(int32_t disposicion)
{
    if (disposicion < 0 || disposicion > 10) return;
    Disposicion = disposicion;
    int32_t ancho = 0, alto = 0;
    Env().GetTamanoPantalla(ancho, alto);
    ancho -= Margenes[0] + Margenes[1];
    alto -= Margenes[2] + Margenes[3];
    NumVisores = TablaDisposiciones[disposicion].cuenta;
    Engancha(NumVisores);
    for (int32_t i = 0; i < NumVisores; ++i) {
        V_Visor* v = Visores[size_t(i)];
        if (!v) continue;
        GERect r = GetRectDisposicion(disposicion, i, ancho, alto);
        r.x += Margenes[0];
        r.y += Margenes[2];
        v->Borde = NumVisores == 1 ? 0 : 2;
        v->SetRectVisor(r);
    }
    Env().RefrescaVentanaActiva();
}

void GestorVisores::SetDisposicionRect(const GERect& rect)
{
    Disposicion = DISPOSICION_RECT;
    NumVisores = 1;
    Engancha(1);
    if (Visores[0]) {
        Visores[0]->Borde = 0;
        Visores[0]->SetRectVisor(rect);
    }
    Env().RefrescaVentanaActiva();
}

void GestorVisores::AplicaDisposicion()
{
    GERect libre;
    if (Env().GetFormatoLibre(libre)) {
        SetDisposicionRect(libre);
    } else if (Disposicion == DISPOSICION_RECT) {
        SetDisposicionRect(GERect{});
    } else {
        SetDisposicion(Disposicion);
        AlineaVisores();
    }
    for (V_Visor* v : Visores)
        if (v) v->ActualizaVisibilidadRender();
}

bool GestorVisores::IsDisposicionColocada() const
{
    GERect libre;
    const bool formatoLibre = Env().GetFormatoLibre(libre);
    const int32_t disposicion = formatoLibre ? DISPOSICION_RECT : Disposicion;
    if (disposicion < 0 || disposicion > DISPOSICION_RECT) return false;
    const int32_t cuantos = disposicion == DISPOSICION_RECT ? 1 : TablaDisposiciones[disposicion].cuenta;
    if (cuantos != NumVisores) return false;
    int32_t ancho = 0, alto = 0;
    Env().GetTamanoPantalla(ancho, alto);
    ancho -= Margenes[0] + Margenes[1];
    alto -= Margenes[2] + Margenes[3];
    for (int32_t i = 0; i < cuantos; ++i) {
        const V_Visor* v = Visores[size_t(i)];
        if (!v) return false;
        GERect r = formatoLibre ? libre : GERect{};
        if (disposicion != DISPOSICION_RECT) {
            r = GetRectDisposicion(disposicion, i, ancho, alto);
            r.x += Margenes[0];
            r.y += Margenes[2];
        }
        const GERect& ahora = v->GetRect();
        if (ahora.x != r.x || ahora.y != r.y || ahora.ancho != r.ancho || ahora.alto != r.alto ||
            v->Borde != (cuantos == 1 ? 0 : 2))
            return false;
    }
    return true;
}

void GestorVisores::AjustaDisposicion()
{
    if (!IsDisposicionColocada()) {
        AplicaDisposicion();
        return;
    }
    Env().RefrescaVentanaActiva();
    for (V_Visor* v : Visores)
        if (v) v->ActualizaVisibilidadRender();
}

void GestorVisores::OrdenaYSitua(int32_t disposicion, bool ordenar, const GERect& rect)
{
    if (ordenar) Ordena();
    if (disposicion == DISPOSICION_RECT) {
        SetDisposicionRect(rect);
    } else {
        SetDisposicion(disposicion);
        AlineaVisores();
    }
    for (V_Visor* v : Visores)
        if (v) v->ActualizaVisibilidadRender();
}

void GestorVisores::Ordena()
{
    for (size_t i = 0; i < Visores.size(); ++i)
        for (size_t j = i + 1; j < Visores.size(); ++j)
            if (Visores[i] && Visores[j] && Visores[j]->Orden < Visores[i]->Orden) std::swap(Visores[i], Visores[j]);
}

void GestorVisores::AlineaVisores()
{
    V_Visor* primero = Visores[0];
    if (!primero || !primero->GetCamara()) return;
    float centro[2];
    primero->GetCentro(centro);
    const float zoom = primero->GetZoom();
    const GERect& r0 = primero->GetRect();
    for (size_t i = 1; i < Visores.size(); ++i) {
        V_Visor* v = Visores[i];
        if (!v || v->Cambiado || !v->GetCamara()) continue;
        const GERect& r = v->GetRect();
        const float punto[2] = {centro[0] + float(r.x - r0.x), centro[1] + float(r.y - r0.y)};
        v->GetCamara()->SetPosicionZoom(punto, zoom, false);
        v->PuntoCamara[0] = v->PuntoCamara[1] = v->PuntoCamara[2] = FLT_MAX;
    }
}

void GestorVisores::SetLadoBotones(bool derecha)
{
    std::fill(std::begin(Margenes), std::end(Margenes), 0);
    BotonesDerecha = derecha ? 1 : 0;
    SetDisposicion(Disposicion);
}

// ---- Active viewer ----

void GestorVisores::SetVisorActivo(V_Visor* visor)
{
    if (visor == VisorActivo) return;
    if (VisorActivo) VisorActivo->Activo = 0;
    VisorActivo = visor;
    if (!visor) return;
    visor->Activo = 1;
    if (Env().IsMargenesLibres()) visor->Limitado = 0;
    // Most recently activated first: the viewers that came before it move one place down.
    const int32_t anterior = visor->Orden;
    for (V_Visor* v : Visores)
        if (v && v != visor && v->Orden < anterior) ++v->Orden;
    visor->Orden = 0;
}

bool GestorVisores::ClickEnVisor(V_Visor* visor, const EventoInput& mensaje)
{
    const bool pulsacion = mensaje.tipo == EVT_IZQUIERDO_PULSADO || mensaje.tipo == EVT_DERECHO_PULSADO;
    if (pulsacion && visor && visor != VisorActivo && visor != VisorDrama) {
        SetVisorActivo(visor);
        return false;
    }
    return true;
}

V_Visor* GestorVisores::BuscaVisorPorId(int32_t id) const
{
    for (V_Visor* v : Visores)
        if (v && v->Id == id) return v;
    if (VisorDrama && VisorDrama->Id == id) return VisorDrama;
    return nullptr;
}

int32_t GestorVisores::GetIdDrama() const { return VisorDrama ? VisorDrama->Id : -1; }

int32_t GestorVisores::GetEscenarioActivo() const { return VisorActivo ? VisorActivo->GetNumEscenario() : -1; }

// ---- Per frame ----

void GestorVisores::Actualiza()
{
    for (V_Visor* v : Visores)
        if (v) v->InicioFrame();
    if (Peticiones) Peticiones->Actualiza();
    if (VisorDrama) VisorDrama->InicioFrame();
    if (RefrescoPendiente) {
        for (V_Visor* v : Visores)
            if (v) v->Refresca();
        if (VisorDrama) VisorDrama->Refresca();
        RefrescoPendiente = 0;
    }
    if (VisorActivo && Env().IsEntradaAceptada()) TeclasCamara();
    for (V_Visor* v : Visores)
        if (v) v->ActualizaCamara();
    ActualizaRaton();
    if (VisorActivo) {
        ActualizaOyente();
        char linea[512];
        if (Env().IsGrabandoOReproduciendo() && GetLineaTraza(linea, sizeof linea)) Env().EscribeTraza(linea);
    }
}

RitmoCamara GestorVisores::GetRitmoCamara(CaraEntornoGestorVisores& entorno)
{
    RitmoCamara r;
    if (entorno.IsComandoActivo(CMD_SCROLLYZOOM_LENTO)) {
        r = {4.0f, 1.015f, 1, 1 << 25};
    } else if (entorno.IsComandoActivo(CMD_SCROLLYZOOM_RAPIDO)) {
        r = {16.0f, 1.085f, 2, 1 << 27};
    }
    return r;
}

void GestorVisores::TeclasCamara()
{
    V_Visor* v = VisorActivo;
    if (!v) return;
    CaraEntornoGestorVisores& e = Env();
    const RitmoCamara ritmo = GetRitmoCamara(e);
    bool teclas = false;
    if (e.IsTeclasCamaraPermitidas()) {
        if (e.IsComandoActivo(CMD_SCROLL_LEFT)) v->DesplazaXMenos(ritmo.velocidad), teclas = true;
        if (e.IsComandoActivo(CMD_SCROLL_RIGHT)) v->DesplazaXMas(ritmo.velocidad), teclas = true;
        if (e.IsComandoActivo(CMD_SCROLL_UP)) v->DesplazaYMenos(ritmo.velocidad), teclas = true;
        if (e.IsComandoActivo(CMD_SCROLL_DOWN)) v->DesplazaYMas(ritmo.velocidad), teclas = true;
    }
    if (teclas) {
        // A scroll key stops a follow at once.
        v->SetDesplazamientoManual(true);
        ++MovimientosTeclas;
        TeclasGiroYZoom(ritmo, true);
        return;
    }
    v->SetDesplazamientoManual(false);
    int32_t x = 0, y = 0;
    if (e.HayMision() && DesplazamientoBorde && !SinDesplazamientoBorde && !e.IsBordeProhibido() && e.GetRaton(x, y)) {
        int32_t ancho = 0, alto = 0;
        e.GetTamanoPantalla(ancho, alto);
        if (x == 0) v->DesplazaXMenos(ritmo.velocidad);
        if (y == 0) v->DesplazaYMenos(ritmo.velocidad);
        if (x >= ancho - 2) v->DesplazaXMas(ritmo.velocidad);
        if (y >= alto - 2) v->DesplazaYMas(ritmo.velocidad);
    }
    TeclasGiroYZoom(ritmo);
}

// ---- The mouse ----

void GestorVisores::ActualizaRaton()
{
    for (V_Visor* v : Visores)
        if (v) v->ActualizaRaton();
    if (VisorDrama) VisorDrama->ActualizaRaton();
}

void GestorVisores::SueltaRaton()
{
    auto suelta = [](V_Visor* v) {
        if (v == nullptr) return;
        // Losing the capture is what ends a viewer's rectangle drag.
        v->PierdeCaptura();
        GestorVentanas* ventanas = v->GetGestor();
        if (ventanas != nullptr && ventanas->GetCaptura() == v) ventanas->LiberaRaton(v);
    };
    for (V_Visor* v : Visores) suelta(v);
    suelta(VisorDrama);
}

void GestorVisores::SetPuntoRaton(const PuntoCursor& punto, int32_t escenario)
{
    PuntoRaton = punto;
    EscenarioRaton = escenario;
    if (Cursor) Cursor->SetPosicion(escenario, punto.PuntoMundo);
    if (g_InterfazRaton) g_InterfazRaton->AvisaPuntoRaton(punto);
}

void GestorVisores::GetPuntoRaton(PuntoCursor& salida, int32_t& escenario) const
{
    salida = PuntoRaton;
    escenario = EscenarioRaton;
}

void GestorVisores::SalidaRaton()
{
    if (g_InterfazRaton) g_InterfazRaton->SalidaRatonMundo();
}

V_Visor* GestorVisores::GetVisorBajoRaton() const
{
    if (g_InterfazRaton && !g_InterfazRaton->IsPicadoPermitido()) return nullptr;
    int32_t x = 0, y = 0;
    if (!Env().GetRaton(x, y)) return nullptr;
    if (VisorDrama && VisorDrama->GetPadre() && VisorDrama->ContienePunto(x, y)) return VisorDrama;
    for (V_Visor* v : Visores)
        if (v && v->GetPadre() && v->ContienePunto(x, y)) return v;
    return nullptr;
}

V_Visor* GestorVisores::GetVisorEnRaton() const
{
    if (g_InterfazRaton && g_InterfazRaton->IsPicadoBloqueado()) return nullptr;
    int32_t x = 0, y = 0;
    if (!Env().GetRaton(x, y)) return nullptr;
    for (V_Visor* v : Visores)
        if (v && v->GetPadre() && v->ContienePunto(x, y)) return v;
    return nullptr;
}

// ---- Dramatic viewer ----

GERect GestorVisores::GetRectDrama(int32_t codigo, int32_t ancho, int32_t alto)
{
    const int32_t veces = (codigo >= 0 && codigo <= 2) ? codigo + 1 : 0;
    return GERect{2, 45, (ancho / 4) * veces, (alto / 4) * veces};
}

namespace {

// The camera view of the scenario nearest a rotation, or the request's own without a scenario.
int32_t VistaCercana(const PeticionDrama& p)
{
    ListaEscenarios* lista = g_Mundo ? g_Mundo->Gestores().GetEscenarios().get() : nullptr;
    Escenario* e = lista && p.escenario >= 0 && p.escenario < lista->GetNumEscenarios()
                       ? lista->GetEscenario(p.escenario)
                       : nullptr;
    return e ? e->GetVistaCercana(p.giro) : p.vista;
}

}  // namespace

void GestorVisores::CreaDrama(const PeticionDrama& peticion)
{
    if (!VisorDrama) {
        RegistroCreacionVisor registro;
        registro.escenario = peticion.escenario;
        std::copy(std::begin(peticion.punto), std::end(peticion.punto), registro.punto);
        registro.vista = peticion.vista;
        registro.inclinacion = peticion.inclinacion;
        registro.giro = peticion.giro;
        auto* visor = new V_Visor;
        if (visor->Crea(this, ID_DRAMA, "VISOR MUNDO DRAMATICA", &registro, true) != 0) {
            delete visor;
            return;
        }
        VisorDrama = visor;
    }
    VisorDrama->Limitado = 1;
    VisorDrama->BotonesVisibles = peticion.botones;
    V_Ventana* contenedor = GetContenedor();
    if (contenedor && VisorDrama->GetPadre() != contenedor) contenedor->AnadeHijo(VisorDrama);
    int32_t ancho = 0, alto = 0;
    Env().GetTamanoPantalla(ancho, alto);
    ancho -= Margenes[0] + Margenes[1];
    alto -= Margenes[2] + Margenes[3];
    VisorDrama->Borde = 2;
    VisorDrama->SetRectVisor(GetRectDrama(peticion.tamano, ancho, alto));
    VisorDrama->SetEscenario(peticion.escenario, peticion.punto, VistaCercana(peticion), peticion.inclinacion,
                             peticion.giro, peticion.zoom, nullptr, false);
    DramaActivo = 1;
}

void GestorVisores::SetDrama(const PeticionDrama& peticion)
{
    if (!DramaActivo || !VisorDrama) return;
    VisorDrama->Limitado = peticion.limitado;
    VisorDrama->SetEscenario(peticion.escenario, peticion.punto, peticion.vista, peticion.inclinacion, peticion.giro,
                             peticion.zoom, nullptr, false);
}

void GestorVisores::CierraDrama()
{
    if (!VisorDrama) return;
    VisorDrama->Limitado = 1;
    Desengancha(VisorDrama);
    DramaActivo = 0;
    delete VisorDrama;
    VisorDrama = nullptr;
}

void GestorVisores::MuestraEnActivo(int32_t escenario, const float punto[3], int32_t vista, float inclinacion,
                                    float giro)
{
    if (VisorActivo) VisorActivo->SetEscenario(escenario, punto, vista, inclinacion, giro, -1.0f, nullptr, false);
}

// ---- Visible scenarios ----

bool GestorVisores::DentroDeArco(uint32_t angulo, uint32_t desde, uint32_t hasta)
{
    if (desde <= hasta) return desde <= angulo && angulo <= hasta;
    return angulo >= desde || angulo <= hasta;
}

// ---- Saved state ----

int32_t GestorVisores::GrabaCargaPeticiones(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        V_Ventana* contenedor = GetContenedor();
        for (int32_t i = 0; i < NUM_VISORES; ++i) {
            V_Visor* v = Visores[size_t(i)];
            if (!v) continue;
            if (i < NumVisores && contenedor) contenedor->AnadeHijo(v);
            v->Orden = i;
        }
        if (DramaActivo && VisorDrama && contenedor) contenedor->AnadeHijo(VisorDrama);
        Creado = 1;
        VisorActivo = nullptr;
        SetVisorActivo(Visores[0]);
        // The marker is only shown: a library that does not load leaves the game without it.
        Cursor = std::make_unique<CursorMundo>();
        Cursor->Carga();
    }
    int32_t cola = Peticiones ? 1 : 0;
    if (GrabaCargaValor(direccion, &cola, flujo)) return 1;
    if (!direccion) {
        Peticiones = std::make_unique<ColaPeticionesVista>(this);
        // A block saved without a queue gets a fresh one.
        if (!cola) {
            Peticiones->Inicializa();
            return 0;
        }
    }
    return cola ? Peticiones->GrabaCarga(direccion, flujo) : 0;
}

int32_t GestorVisores::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        Destruye();
        Inicializa();
    }
    if (GrabaCargaValor(direccion, &Creado, flujo)) return 1;
    if (!Creado) return 0;
    char marca[4] = {'G', 'V', 'V', 'I'};
    if (GrabaCargaBytes(flujo, direccion, marca, 4) || GrabaCargaValor(direccion, &DesplazamientoBorde, flujo) ||
        GrabaCargaValor(direccion, &NumVisores, flujo) || GrabaCargaValor(direccion, &Disposicion, flujo)) {
        if (!direccion) Inicializa();
        return 1;
    }
    const auto falla = [&]() {
        if (!direccion) {
            Destruye();
            Inicializa();
        }
        return 1;
    };
    // The counts steer the attaching of the viewers: out of range, the block is refused.
    if (!direccion && (NumVisores < 0 || NumVisores > NUM_VISORES || Disposicion < 0 || Disposicion > 10))
        return falla();
    int32_t presencia[NUM_VISORES];
    for (int32_t i = 0; i < NUM_VISORES; ++i) {
        presencia[i] = Visores[size_t(i)] ? 1 : 0;
        if (GrabaCargaValor(direccion, &presencia[i], flujo)) return falla();
    }
    // A viewer record that fails leaves the stream out of step: the whole block fails.
    for (int32_t i = 0; i < NUM_VISORES; ++i) {
        if (!presencia[i]) continue;
        if (!direccion) Visores[size_t(i)] = new V_Visor;
        if (Visores[size_t(i)]->GrabaCarga(direccion, flujo, this)) return falla();
    }
    int32_t conDrama = VisorDrama ? 1 : 0;
    if (GrabaCargaValor(direccion, &conDrama, flujo)) return falla();
    if (conDrama) {
        if (!direccion) VisorDrama = new V_Visor;
        if (VisorDrama->GrabaCarga(direccion, flujo, this)) return falla();
    }
    if (GrabaCargaValor(direccion, &DramaActivo, flujo) || GrabaCargaValor(direccion, &PixelEntero, flujo) ||
        GrabaCargaValor(direccion, &SinDesplazamientoBorde, flujo))
        return falla();
    if (!direccion && DramaActivo && !VisorDrama) return falla();
    if (GrabaCargaPeticiones(direccion, flujo)) return falla();
    if (GrabaCargaValor(direccion, &EscenarioRaton, flujo) || GrabaCargaValor(direccion, &AjusteFondo, flujo) ||
        GrabaCargaValor(direccion, &ModoMalla, flujo) || GrabaCargaValor(direccion, &ForzarRepintado, flujo) ||
        GrabaCargaValor(direccion, &RefrescoPendiente, flujo))
        return falla();
    return 0;
}

// ---- Camera steps ----

namespace {

// Degrees of a binary angle, 0 to 360.
float GradosDe(int32_t binario) { return float(double(uint32_t(binario)) * 360.0 / 4294967296.0); }

}  // namespace

void GestorVisores::TeclasGiroYZoom(const RitmoCamara& ritmo, bool contado)
{
    V_Visor* v = VisorActivo;
    if (!v) return;
    CaraEntornoGestorVisores& e = Env();
    const bool gira = v->IsEscenarioLibre() || (v->IsEscenarioGirable() && v->CamaraLibre);
    bool mueve = false;
    if (e.IsComandoActivo(CMD_CAMARA_LEFT) && gira) v->GiraMenos(ritmo.paso), mueve = true;
    if (e.IsComandoActivo(CMD_CAMARA_RIGHT) && gira) v->GiraMas(ritmo.paso), mueve = true;
    if (e.IsComandoActivo(CMD_CAMARA_UP) && v->CamaraLibre) v->InclinaMas(), mueve = true;
    if (e.IsComandoActivo(CMD_CAMARA_DOWN) && v->CamaraLibre) v->InclinaMenos(), mueve = true;
    const bool niveles = v->IsModoNiveles();
    const bool acerca = e.IsComandoActivo(CMD_ZOOM_IN);
    const bool aleja = !acerca && e.IsComandoActivo(CMD_ZOOM_OUT);
    const bool normal = e.IsComandoActivo(CMD_ZOOM_NORMAL);
    if (!contado && (mueve || acerca || aleja || normal)) ++MovimientosTeclas;
    if (acerca) {
        if (niveles) {
            v->ZoomAcercaNivel(ritmo.tipoZoom);
        } else {
            v->SetZoom(v->GetZoom() * ritmo.factorZoom);
            v->SetCambiado(true);
        }
    }
    if (aleja) {
        if (niveles) {
            v->ZoomAlejaNivel(ritmo.tipoZoom);
        } else {
            v->SetZoom(v->GetZoom() / ritmo.factorZoom);
            v->SetCambiado(true);
        }
    }
    if (normal) v->RestauraVista();
}

bool GestorVisores::GetLineaTraza(char* linea, size_t tamano) const
{
    const V_Visor* v = VisorActivo;
    if (!v || tamano == 0) return false;
    float posicion[2];
    v->GetPosicion(posicion);
    const Escenario* e = v->GetDatosEscenario();
    const int32_t giro = v->GetRender3D() ? v->GetRender3D()->rotacion : 0;
    std::snprintf(linea, tamano, "Visor %5.2f %5.2f  Esc:  %s  Cam: %d  Ang:%5.1f\r\n", double(posicion[0]),
                  double(posicion[1]), e ? e->nombre.c_str() : "", v->Vista, double(GradosDe(giro)));
    return true;
}

void GestorVisores::ActualizaOyente()
{
    GestorSndFis* sonido = g_Mundo ? g_Mundo->Gestores().GetGestorSndFis().get() : nullptr;
    if (!sonido) return;
    const auto oyente = [sonido](int32_t indice, V_Visor* v) {
        if (v && v->GetRender3D()) {
            const GERect r = v->GetRender3D()->GetRectPantalla();
            const int32_t rect[4] = {r.x, r.y, r.ancho, r.alto};
            sonido->SetOyente(indice, true, rect, v->GetTransformacion(), v->GetZoom(), v->GetNumEscenario());
        } else {
            const int32_t rect[4] = {};
            sonido->SetOyente(indice, false, rect, GETransformacion{}, 0.0f, 0);
        }
    };
    oyente(0, VisorActivo);
    oyente(1, DramaActivo ? VisorDrama : nullptr);
}

void GestorVisores::SetMundo(const RegistroCreacionVisor& r)
{
    for (V_Visor* v : Visores) {
        if (!v) continue;
        v->SetEscenario(r.escenario, r.punto, r.vista, r.inclinacion, r.giro, -1.0f, nullptr, false);
        v->Cambiado = 0;
        v->PuntoCamara[0] = v->PuntoCamara[1] = v->PuntoCamara[2] = FLT_MAX;
    }
    AlineaVisores();
}

void GestorVisores::ReiniciaVistas()
{
    for (V_Visor* v : Visores)
        if (v) v->ReiniciaCamara();
}

std::unique_ptr<RegistroDisposicion> GestorVisores::GuardaDisposicion() const
{
    auto r = std::make_unique<RegistroDisposicion>();
    r->disposicion = Disposicion;
    for (size_t i = 0; i < Visores.size(); ++i) {
        V_Visor* v = Visores[i];
        EntradaDisposicion& e = r->visores[i];
        if (!v) continue;
        e.escenario = v->GetNumEscenario();
        v->GetPosicionCamara(e.punto, true);
        e.vista = v->Vista;
        const GERender3D* render = v->GetRender3D();
        e.inclinacion = render ? GradosDe(render->inclinacion) : FLT_MAX;
        e.giro = render ? GradosDe(render->rotacion) : FLT_MAX;
        e.zoom = v->GetZoom();
        e.cambiado = v->Cambiado;
    }
    return r;
}

void GestorVisores::RestauraDisposicion(const RegistroDisposicion& r)
{
    if (r.disposicion >= 0 && r.disposicion <= 10) Disposicion = r.disposicion;
    AplicaDisposicion();
    for (size_t i = 0; i < Visores.size(); ++i) {
        V_Visor* v = Visores[i];
        const EntradaDisposicion& e = r.visores[i];
        if (!v) continue;
        v->SetEscenario(e.escenario, e.punto, e.vista, e.inclinacion, e.giro, e.zoom, nullptr, false);
        v->Cambiado = uint8_t(e.cambiado & 0xFF);
    }
}

int32_t GestorVisores::ListaEscenariosVisibles(std::vector<VisorEscenario>& visores) const
{
    const size_t antes = visores.size();
    const auto anade = [&visores](const V_Visor* v) {
        if (!v || !v->GetPadre() || !v->GetDatosEscenario()) return;
        visores.push_back({v->GetNumEscenario(), v->Vista, v->GetAnguloGiro()});
    };
    for (const V_Visor* v : Visores) anade(v);
    anade(VisorDrama);
    return int32_t(visores.size() - antes);
}
