#include "frontend/Menus/V_VentanaMenuJuegoRed.h"

#include <new>

#include "utils/V_Boton.h"

namespace {

constexpr const char* kImagenesJuegoRed[V_VentanaMenuJuegoRed::NUM_BOTONES] = {"exit", "ql", "qs", "restart",
                                                                               "options"};
constexpr int32_t kBotonXJuegoRed = 173;
constexpr int32_t kBotonYJuegoRed[V_VentanaMenuJuegoRed::NUM_BOTONES] = {119, 160, 199, 239, 399};

}  // namespace

V_VentanaMenuJuegoRed::~V_VentanaMenuJuegoRed() = default;

int32_t V_VentanaMenuJuegoRed::Crea(PantallaMenu* menu, PantallaEnJuego* pantalla, PantallaEnJuegoRed* nuevaRed,
                                    int32_t tipo, const char* titulo, const GERect& r)
{
    for (V_Boton*& b : botones) b = nullptr;
    juego = nullptr;
    red = nullptr;
    if (Inicializa(menu, tipo, titulo, r) != 0) {
        VaciaElementos();
        return 1;
    }
    juego = pantalla;
    red = nuevaRed;
    for (V_Boton*& b : botones) {
        b = new (std::nothrow) V_Boton;
        if (!b) return 1;
        b->Crea(false, false);
        AnadeHijo(b);
    }
    for (V_Boton* b : botones) AnadeElemento(b);
    return 0;
}

void V_VentanaMenuJuegoRed::Muestra()
{
    if (IsActivo()) {
        juego->CargaLibreria(kLibreria, kFondo);
        for (int32_t i = 0; i < NUM_BOTONES; ++i)
            if (botones[i]) botones[i]->SetImagen(juego->GetGraficoLibreria(kImagenesJuegoRed[i]));
    }
    SetRect(GetRectPantalla());
    ActivaElementoActual();
    if (juego) juego->SetCursorVisible(true);
}

void V_VentanaMenuJuegoRed::Oculta()
{
    for (V_Boton* b : botones)
        if (b) b->SetImagen(nullptr);
    SetHijoActivo(nullptr);
}

void V_VentanaMenuJuegoRed::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    for (int32_t i = 0; i < NUM_BOTONES; ++i)
        if (botones[i]) botones[i]->SetPosicion(origen[0] + kBotonXJuegoRed, origen[1] + kBotonYJuegoRed[i]);
}

void V_VentanaMenuJuegoRed::Vuelve()
{
    if (IsActivo()) juego->VuelveAlJuego();
}

void V_VentanaMenuJuegoRed::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    if (!IsActivo() || comando != V_Boton::COMANDO_IZQUIERDO) return;
    if (emisor == botones[SALIR]) red->Sal();
    if (emisor == botones[CARGA_RAPIDA]) red->CargaRapidaRed();
    if (emisor == botones[GRABA_RAPIDA]) red->GrabaRapidaRed();
    if (emisor == botones[REINICIA]) red->PideCargaRed();
    if (emisor == botones[OPCIONES]) juego->MuestraVentana(PantallaEnJuego::VENTANA_OPCIONES);
}

bool V_VentanaMenuJuegoRed::ProcesaTecla(int32_t, const EventoInput& evento)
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

void V_VentanaMenuJuegoRed::ProcesaRaton(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo == EVT_DERECHO_PULSADO) {
        Vuelve();
        return;
    }
    V_Ventana::ProcesaRaton(contexto, evento);
}
