#include "frontend/Menus/V_MenuJugadores.h"

#include <cstdio>
#include <new>

#include "Juego/Mision/Perfiles.h"
#include "data/SesionJugador.h"
#include "data/TablaTextos.h"
#include "frontend/Menus/PantallaFrontal.h"
#include "platform/Plataforma.h"
#include "utils/FuenteVentana.h"
#include "utils/LineaEdicion.h"
#include "utils/V_Boton.h"
#include "utils/V_Lista.h"
#include "utils/V_VentanaConfirmacion.h"

namespace {

constexpr uint32_t kModoSeleccionadoJugadores = 17, kModoNormalJugadores = 1;
constexpr size_t kTamFilaJugadores = 300;
// The buttons' images and places from the design origin, in the order of `BotonJugadores`.
constexpr const char* kImagenesJugadores[V_MenuJugadores::NUM_BOTONES] = {"accept", "delete", "edit", "new"};
constexpr int32_t kSitiosJugadores[V_MenuJugadores::NUM_BOTONES][2] = {{234, 444}, {481, 111}, {481, 169}, {481, 139}};
// The input device's menu commands.
constexpr int32_t kMandoVuelveJugadores = 0, kMandoAceptaJugadores = 1, kMandoArribaJugadores = 4,
                  kMandoAbajoJugadores = 5;

uint32_t IdTextoJugadores(const char* nombre) { return TablaTextos::Identificador(nombre); }
const char* TextoTablaJugadores(const char* id) { return g_TablaTextos ? g_TablaTextos->GetTextoNombre(id) : id; }

}  // namespace

int32_t V_ElementoPerfil::Crea(const FuenteVentana* nuevaFuente, const char* texto, int32_t nuevoId)
{
    Inicia();
    fuente = nuevaFuente;
    nombre = texto ? texto : "";
    id = nuevoId;
    return 0;
}

// The edit line draws the name while it is edited; the id stays beside it.
void V_ElementoPerfil::Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool seleccionado, bool editado)
{
    if (!fuente) return;
    const uint32_t modo = seleccionado ? kModoSeleccionadoJugadores : kModoNormalJugadores;
    y += fuente->GetDesplazamientoComun();
    char fila[kTamFilaJugadores];
    if (!editado) {
        std::snprintf(fila, sizeof fila, "%s%s", seleccionado ? "\t999" : "\t666", nombre.c_str());
        fuente->PintaTexto(lienzo, x, y, fila, 0, modo);
    }
    std::snprintf(fila, sizeof fila, "\t999(%d)", id);
    fuente->PintaTexto(lienzo, x + X_ID, y, fila, 0, modo);
}

V_MenuJugadores::~V_MenuJugadores() = default;

int32_t V_MenuJugadores::Crea(PantallaFrontal* pantalla, int32_t tipo, const char* titulo, const GERect& r)
{
    for (V_Boton*& b : botones) b = nullptr;
    confirmacion = nullptr;
    lista = nullptr;
    frontal = nullptr;
    if (Inicializa(pantalla, tipo, titulo, r) != 0) {
        VaciaElementos();
        return 1;
    }
    VaciaElementos();
    frontal = pantalla;
    fuenteLista.SetFuente(pantalla ? pantalla->GetFuente(PantallaFrontal::FUENTE_12_COLOR) : nullptr);
    for (V_Boton*& b : botones) {
        b = new (std::nothrow) V_Boton;
        if (!b) return 1;
        b->Crea(false, false);
        AnadeHijo(b);
    }
    confirmacion = new (std::nothrow) V_VentanaConfirmacion;
    if (!confirmacion) return 1;
    if (confirmacion->Crea("CONFIRMACION", nullptr) != 0) {
        delete confirmacion;
        confirmacion = nullptr;
        return 1;
    }
    AnadeHijo(confirmacion);
    return 0;
}

void V_MenuJugadores::Muestra()
{
    lista = new (std::nothrow) V_Lista;
    if (lista) {
        lista->Crea(fuenteLista.GetAltoLinea(), nullptr);
        AnadeHijo(lista);
    }
    if (frontal) frontal->CargaLibreria(kLibreria, kFondo);
    for (int32_t i = 0; i < NUM_BOTONES; ++i)
        if (botones[i]) botones[i]->SetImagen(frontal ? frontal->GetGraficoLibreria(kImagenesJugadores[i]) : nullptr);
    SetRect(GetRectPantalla());
    if (lista && g_Perfiles) {
        lista->Vacia(true);
        for (int32_t i = 0; i < g_Perfiles->GetNumPerfiles(); ++i) {
            const ProgresoCampana* perfil = g_Perfiles->GetPerfil(i);
            if (!perfil) continue;
            auto* fila = new (std::nothrow) V_ElementoPerfil;
            if (!fila) continue;
            fila->Crea(&fuenteLista, perfil->GetNombre(), perfil->GetId());
            lista->AnadeElemento(fila);
        }
    }
    if (g_SesionJugador) g_SesionJugador->SetPerfil(-1);
}

void V_MenuJugadores::Oculta()
{
    for (V_Boton* b : botones)
        if (b) b->SetImagen(nullptr);
    if (!lista) return;
    QuitaHijo(lista);
    delete lista;
    lista = nullptr;
}

void V_MenuJugadores::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    for (int32_t i = 0; i < NUM_BOTONES; ++i)
        if (botones[i]) botones[i]->SetPosicion(origen[0] + kSitiosJugadores[i][0], origen[1] + kSitiosJugadores[i][1]);
    if (lista) lista->SetRect({origen[0] + LISTA_X, origen[1] + LISTA_Y, LISTA_ANCHO, LISTA_ALTO});
}

void V_MenuJugadores::Vuelve()
{
    if (frontal && tipoDueno == DUENO_MENU_PRINCIPAL) frontal->MuestraVentana(PantallaFrontal::VENTANA_MENU);
}

void V_MenuJugadores::Acepta()
{
    const auto* fila = lista ? static_cast<V_ElementoPerfil*>(lista->GetSeleccionado()) : nullptr;
    if (!fila) return;
    if (g_SesionJugador) g_SesionJugador->SetPerfil(fila->GetIdPerfil());
    Elegido();
}

void V_MenuJugadores::Elegido()
{
    if (frontal && tipoDueno == DUENO_MENU_PRINCIPAL) frontal->MuestraVentana(PantallaFrontal::VENTANA_MISIONES);
}

void V_MenuJugadores::TerminaEdicion(int32_t resultado)
{
    const auto* fila = static_cast<V_ElementoPerfil*>(lista->GetEditado());
    lista->EditaSeleccionado(false, true);
    if (resultado == LineaEdicion::RESULTADO_ENTER && fila && g_Perfiles)
        g_Perfiles->CambiaNombre(fila->GetIdPerfil(), fila->GetNombre());
}

// The new profile is found again by its id; one that cannot be gets no row.
void V_MenuJugadores::Nuevo()
{
    if (!lista || !g_Perfiles) return;
    const int32_t id = g_Perfiles->Crea(TextoTablaJugadores("NUSE"));
    const ProgresoCampana* perfil = id >= 0 ? g_Perfiles->BuscaProgreso(id) : nullptr;
    if (!perfil) return;
    auto* fila = new (std::nothrow) V_ElementoPerfil;
    if (!fila) return;
    fila->Crea(&fuenteLista, perfil->GetNombre(), perfil->GetId());
    lista->AnadeElemento(fila);
    lista->SeleccionaUltimo();
    lista->EditaSeleccionado(true, true);
}

// Asked twice: the first call opens the question, the popup's answer calls again with it.
void V_MenuJugadores::Borra()
{
    if (!lista || !lista->GetSeleccionado()) return;
    const int32_t respuesta = PideConfirmacion(V_VentanaConfirmacion::TIPO_SI_NO, IdTextoJugadores("CONF"),
                                               botones[BORRAR], V_Boton::COMANDO_IZQUIERDO, 0);
    if (respuesta != V_VentanaConfirmacion::RESPUESTA_SI || !lista) return;
    const auto* fila = static_cast<V_ElementoPerfil*>(lista->GetSeleccionado());
    if (!fila) return;
    if (g_Perfiles) g_Perfiles->Borra(fila->GetIdPerfil());
    lista->BorraSeleccionado();
}

void V_MenuJugadores::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    if (lista && lista->GetEditado()) {
        // Accept finishes the edit as Enter would, then goes on to choose the profile.
        if (emisor != botones[ACEPTAR] || comando != V_Boton::COMANDO_IZQUIERDO) return;
        EventoInput enter;
        enter.tipo = EVT_TECLA_PULSADA;
        enter.param1 = TECLA_ENTER;
        lista->ProcesaTeclaEdicion(enter);
        TerminaEdicion(LineaEdicion::RESULTADO_ENTER);
    }
    if (emisor == lista && comando == V_Lista::COMANDO_DOBLE) {
        Acepta();
        return;
    }
    if (comando != V_Boton::COMANDO_IZQUIERDO) return;
    if (emisor == botones[ACEPTAR]) Acepta();
    if (emisor == botones[BORRAR]) Borra();
    if (emisor == botones[EDITAR] && lista && lista->GetSeleccionado()) lista->EditaSeleccionado(true, true);
    if (emisor == botones[NUEVO]) Nuevo();
}

bool V_MenuJugadores::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (lista && lista->GetEditado()) {
        const int32_t resultado = lista->ProcesaTeclaEdicion(evento);
        if (resultado != LineaEdicion::RESULTADO_NADA) TerminaEdicion(resultado);
        return true;
    }
    if (!IsTeclaMenu(evento)) return false;
    switch (evento.param1) {
    case TECLA_ENTER: Acepta(); return true;
    case TECLA_ESCAPE: Vuelve(); return true;
    case TECLA_REPAG:
        if (lista) lista->PaginaArriba();
        return true;
    case TECLA_AVPAG:
        if (lista) lista->PaginaAbajo();
        return true;
    case TECLA_ARRIBA:
        if (lista) lista->SeleccionaAnterior();
        return true;
    case TECLA_ABAJO:
        if (lista) lista->SeleccionaSiguiente();
        return true;
    default: return false;
    }
}

void V_MenuJugadores::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DERECHO_PULSADO) {
        Vuelve();
        return;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}

void V_MenuJugadores::ProcesaMensaje(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo != EVT_DISPOSITIVO_PULSADA) {
        V_Ventana::ProcesaMensaje(contexto, evento);
        return;
    }
    if (evento.param1 == kMandoVuelveJugadores) Vuelve();
    if (evento.param1 == kMandoAceptaJugadores) Acepta();
    if (evento.param1 == kMandoArribaJugadores && lista) lista->SeleccionaAnterior();
    if (evento.param1 == kMandoAbajoJugadores && lista) lista->SeleccionaSiguiente();
}

// ---- Multiplayer -------------------------------------------------------------------------------

RedFrontal* V_MenuJugadoresRed::GetRed() const { return frontal ? frontal->GetRed() : nullptr; }

bool V_MenuJugadoresRed::IsRedDeLineaComandos() const
{
    const RedFrontal* red = GetRed();
    return red && red->IsDesdeLineaComandos();
}

// Without a network game nothing can be connected again: the diagnostic output says so, and the
// connection window is asked for all the same.
void V_MenuJugadoresRed::Elegido()
{
    RedFrontal* red = GetRed();
    if (red && red->IsDesdeLineaComandos()) {
        if (frontal) red->SetVentanaLobby(*frontal);
        return;
    }
    if (red)
        red->Desconecta();
    else
        plataforma::SalidaDepuracion("Multiplayer profiles: there is no network game to connect\n");
    if (frontal) frontal->MuestraVentana(PantallaFrontal::VENTANA_CONEXION);
}

void V_MenuJugadoresRed::Vuelve()
{
    if (IsRedDeLineaComandos()) {
        if (frontal) frontal->PideSalida();
        return;
    }
    V_MenuJugadores::Vuelve();
}

void V_MenuJugadoresRed::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DERECHO_PULSADO && !IsRedDeLineaComandos()) {
        V_MenuJugadores::Vuelve();
        return;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}

void V_MenuJugadoresRed::ProcesaMensaje(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo != EVT_DISPOSITIVO_PULSADA) V_Ventana::ProcesaMensaje(contexto, evento);
}
