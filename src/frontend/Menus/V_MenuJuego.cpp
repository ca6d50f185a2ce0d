#include "frontend/Menus/V_MenuJuego.h"

#include <new>

#include "Juego/Mision/Perfiles.h"
#include "data/ParGlobal.h"
#include "data/SesionJugador.h"
#include "data/TablaTextos.h"
#include "utils/V_Boton.h"
#include "utils/V_VentanaConfirmacion.h"

namespace {

constexpr const char* kImagenesJuego[V_MenuJuego::NUM_BOTONES] = {"exit", "ql",   "qs",     "restart",
                                                                  "load", "save", "options"};
constexpr int32_t kBotonXJuego = 173;
constexpr int32_t kBotonYJuego[V_MenuJuego::NUM_BOTONES] = {119, 160, 199, 239, 279, 319, 399};
constexpr int32_t kMandoVuelveJuego = 0, kMandoPulsaJuego = 1, kMandoArribaJuego = 4, kMandoAbajoJuego = 5;

uint32_t IdTextoJuego(const char* nombre) { return TablaTextos::Identificador(nombre); }

}  // namespace

V_MenuJuego::~V_MenuJuego() = default;

int32_t V_MenuJuego::Crea(PantallaMenu* menu, PantallaEnJuego* pantalla, int32_t tipo, const char* titulo,
                          const GERect& r)
{
    for (V_Boton*& b : botones) b = nullptr;
    confirmacion = nullptr;
    juego = nullptr;
    if (Inicializa(menu, tipo, titulo, r) != 0) {
        VaciaElementos();
        return 1;
    }
    juego = pantalla;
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
    for (V_Boton* b : botones) AnadeElemento(b);
    return 0;
}

void V_MenuJuego::Muestra()
{
    if (IsActivo()) {
        juego->CargaLibreria(kLibreria, kFondo);
        for (int32_t i = 0; i < NUM_BOTONES; ++i)
            if (botones[i]) botones[i]->SetImagen(juego->GetGraficoLibreria(kImagenesJuego[i]));
    }
    SetRect(GetRectPantalla());
    ActivaElementoActual();
    if (juego) juego->SetCursorVisible(true);
    if (g_Perfiles) g_Perfiles->Graba();
}

void V_MenuJuego::Oculta()
{
    for (V_Boton* b : botones)
        if (b) b->SetImagen(nullptr);
    SetHijoActivo(nullptr);
}

void V_MenuJuego::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    for (int32_t i = 0; i < NUM_BOTONES; ++i)
        if (botones[i]) botones[i]->SetPosicion(origen[0] + kBotonXJuego, origen[1] + kBotonYJuego[i]);
}

// The second data pack may live on removable media: without it the player is asked to bring it.
void V_MenuJuego::Reinicia()
{
    if (IsPreguntaPendiente() && GetRespuesta() != 0 &&
        PideConfirmacion(V_VentanaConfirmacion::TIPO_SI_NO, IdTextoJuego("ICD1"), nullptr, AVISO_SEGUNDO_PACK, 0) !=
            V_VentanaConfirmacion::RESPUESTA_SI)
        return;
    if (!juego->IsSegundoPackPresente()) {
        PideConfirmacion(V_VentanaConfirmacion::TIPO_SI_NO, IdTextoJuego("ICD1"), nullptr, AVISO_SEGUNDO_PACK, 0);
        return;
    }
    juego->ReiniciaMision();
    if (g_ParGlobal) g_ParGlobal->Recarga();
}

void V_MenuJuego::Vuelve()
{
    if (IsActivo()) juego->VuelveAlJuego();
}

void V_MenuJuego::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    if (!IsActivo()) return;
    if (emisor == nullptr) {
        if (comando == AVISO_SEGUNDO_PACK) Reinicia();
        return;
    }
    if (comando != V_Boton::COMANDO_IZQUIERDO) return;
    if (emisor == botones[SALIR]) juego->SalDeLaPartida();
    if (emisor == botones[CARGA_RAPIDA]) juego->CargaRapida();
    if (emisor == botones[GRABA_RAPIDA] && g_SesionJugador) g_SesionJugador->GrabaRapida();
    if (emisor == botones[REINICIA]) Reinicia();
    if (emisor == botones[CARGAR]) juego->MuestraVentana(PantallaEnJuego::VENTANA_CARGAR);
    if (emisor == botones[GRABAR]) juego->MuestraVentana(PantallaEnJuego::VENTANA_GRABAR);
    if (emisor == botones[OPCIONES]) juego->MuestraVentana(PantallaEnJuego::VENTANA_OPCIONES);
}

bool V_MenuJuego::ProcesaTecla(int32_t, const EventoInput& evento)
{
    if (!IsTeclaMenu(evento)) return false;
    switch (evento.param1) {
    case TECLA_ENTER: PulsaElemento(); return true;
    case TECLA_ESCAPE: Vuelve(); return true;
    case TECLA_ARRIBA:
    case TECLA_ABAJO: MueveFoco(evento.param1); return true;
    default: return false;
    }
}

void V_MenuJuego::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DERECHO_PULSADO) {
        Vuelve();
        return;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}

void V_MenuJuego::ProcesaMensaje(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo != EVT_DISPOSITIVO_PULSADA) {
        V_Ventana::ProcesaMensaje(contexto, evento);
        return;
    }
    if (evento.param1 == kMandoVuelveJuego) Vuelve();
    if (evento.param1 == kMandoPulsaJuego) PulsaElemento();
    if (evento.param1 == kMandoArribaJuego) MueveFoco(TECLA_ARRIBA);
    if (evento.param1 == kMandoAbajoJuego) MueveFoco(TECLA_ABAJO);
}
