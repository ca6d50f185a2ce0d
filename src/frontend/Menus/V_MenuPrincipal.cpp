#include "frontend/Menus/V_MenuPrincipal.h"

#include <cstdio>
#include <new>

#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "data/SesionJugador.h"
#include "data/TablaTextos.h"
#include "frontend/Menus/PantallaFrontal.h"
#include "platform/Plataforma.h"
#include "utils/V_BotonTexto.h"

namespace {

constexpr uint32_t kModoSolido = 1;
constexpr size_t kTamTexto = 100;
constexpr int32_t kVersionPrograma = 0;
constexpr const char* kTextos[V_MenuPrincipal::NUM_BOTONES] = {"SPLA", "MPLY", "OPTI", "CRED", "EXIT"};
// The windows the first four buttons lead to.
constexpr int32_t kDestinos[V_MenuPrincipal::SALIR] = {
    PantallaFrontal::VENTANA_JUGADORES, PantallaFrontal::VENTANA_JUGADORES_RED, PantallaFrontal::VENTANA_OPCIONES,
    PantallaFrontal::VENTANA_CREDITOS};
// The input device's menu commands.
constexpr int32_t kMandoPulsa = 1, kMandoArriba = 4, kMandoAbajo = 5;

const char* TextoTabla(const char* id) { return g_TablaTextos ? g_TablaTextos->GetTextoNombre(id) : id; }

}  // namespace

V_MenuPrincipal::~V_MenuPrincipal() = default;

int32_t V_MenuPrincipal::Crea(PantallaFrontal* pantalla, int32_t tipo, const char* titulo, const GERect& r)
{
    for (V_BotonTexto*& b : botones) b = nullptr;
    frontal = nullptr;
    if (Inicializa(pantalla, tipo, titulo, r) != 0) {
        VaciaElementos();
        return 1;
    }
    frontal = pantalla;
    fuenteBotones.SetFuente(pantalla ? pantalla->GetFuente(PantallaFrontal::FUENTE_19_COLOR) : nullptr);
    for (int32_t i = 0; i < NUM_BOTONES; ++i) {
        auto* boton = new (std::nothrow) V_BotonTexto;
        if (!boton) return 1;
        const GERect sitio{0, 0, 10, 10};
        if (boton->Crea(&fuenteBotones, GetColorTexto(), GetColorResaltado(), TextoTabla(kTextos[i]), -1, &sitio) !=
            0) {
            delete boton;
            return 1;
        }
        botones[i] = boton;
        AnadeHijo(boton);
    }
    for (V_BotonTexto* b : botones) AnadeElemento(b);
    return 0;
}

void V_MenuPrincipal::SetRect(const GERect& r)
{
    V_Ventana::SetRect(r);
    for (int32_t i = 0; i < NUM_BOTONES; ++i)
        if (botones[i]) botones[i]->SetPosicionCentrada(origen[0] + CENTRO_X, origen[1] + PRIMERA_Y + PASO_Y * i);
}

void V_MenuPrincipal::GetTextoVersion(char* texto, size_t tamano) const
{
    std::snprintf(texto, tamano, "Ver 1.%d%d", kVersionPrograma, frontal ? frontal->GetVersionDatos() : 0);
}

void V_MenuPrincipal::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    GEFuente* fuente = frontal ? frontal->GetFuente(PantallaFrontal::FUENTE_8_LIBRETA) : nullptr;
    if (!fuente) return;
    char texto[kTamTexto];
    GetTextoVersion(texto, sizeof texto);
    lienzo.PintaTexto(fuente, VERSION_X, VERSION_Y, COLOR_VERSION, texto, kModoSolido);
}

// Only the front end's own main menu leads to its siblings; exit ends the program whatever the
// owner.
void V_MenuPrincipal::Comando(V_Ventana* emisor, int32_t comando, int32_t)
{
    if (comando != V_BotonTexto::COMANDO_IZQUIERDO || !frontal) return;
    for (int32_t i = 0; i < NUM_BOTONES; ++i) {
        if (emisor != botones[i]) continue;
        if (i == SALIR)
            frontal->PideSalida();
        else if (tipoDueno == DUENO_MENU_PRINCIPAL)
            frontal->MuestraVentana(kDestinos[i]);
        return;
    }
}

bool V_MenuPrincipal::ProcesaTecla(int32_t, const EventoInput& evento)
{
    const bool desarrollo = frontal && frontal->IsModoDesarrollo();
    if (evento.tipo == EVT_TECLA_PULSADA && evento.modificadores == MOD_ALT &&
        (evento.param1 == TECLA_R || evento.param1 == TECLA_P) && desarrollo) {
        // The rolling recording and playback dialogs are tool windows that are not built yet.
        plataforma::SalidaDepuracion(evento.param1 == TECLA_R
                                         ? "Main menu: the rolling recording dialog is not built yet\n"
                                         : "Main menu: the rolling playback dialog is not built yet\n");
        return true;
    }
    if (!IsTeclaMenu(evento)) return false;
    switch (evento.param1) {
    case TECLA_ENTER: PulsaElemento(); return true;
    case TECLA_ARRIBA:
    case TECLA_ABAJO: MueveFoco(evento.param1); return true;
    case TECLA_M:
        if (!desarrollo) return false;
        if (tipoDueno == DUENO_MENU_PRINCIPAL) frontal->MuestraVentana(PantallaFrontal::VENTANA_LISTA_DESARROLLO);
        return true;
    default: return false;
    }
}

void V_MenuPrincipal::ProcesaMensaje(int32_t contexto, const EventoInput& evento)
{
    if (evento.tipo != EVT_DISPOSITIVO_PULSADA) {
        V_Ventana::ProcesaMensaje(contexto, evento);
        return;
    }
    if (evento.param1 == kMandoPulsa) PulsaElemento();
    if (evento.param1 == kMandoArriba) MueveFoco(TECLA_ARRIBA);
    if (evento.param1 == kMandoAbajo) MueveFoco(TECLA_ABAJO);
}

void V_MenuPrincipal::Muestra()
{
    SetRect(GetRectPantalla());
    if (g_SesionJugador) {
        g_SesionJugador->SetPerfil(-1);
        g_SesionJugador->SetMision(nullptr, nullptr);
    }
    ActivaElementoActual();
}

void V_MenuPrincipal::Oculta() { SetHijoActivo(nullptr); }
