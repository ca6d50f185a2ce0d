// The application object's missions and games: starting a mission (with its briefing or tutorial
// first), loading and saving a game, and closing it; notifications carry over from one mission to
// the next.
#include "Main/Aplicacion/GestorAplicacion.h"

#include "Main/Aplicacion/CambiosPantalla.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"

namespace {

bool TieneTexto(const char* texto) { return texto && texto[0] != '\0'; }

}  // namespace

NotificacionesMision::NotificacionesMision() = default;
NotificacionesMision::~NotificacionesMision() = default;

void NotificacionesMision::Guarda(MisionAplicacion* mision)
{
    for (int32_t lista = 0; lista < 2; ++lista) {
        listas[lista].clear();
        if (mision) listas[lista] = mision->GetNotificaciones(lista);
    }
}

void NotificacionesMision::Restaura(MisionAplicacion* mision)
{
    for (int32_t lista = 0; lista < 2; ++lista) {
        if (mision)
            for (const Notificacion& notificacion : listas[lista]) mision->AnadeNotificacion(lista, notificacion);
        listas[lista].clear();
    }
}

void NotificacionesMision::Vacia()
{
    for (auto& lista : listas) lista.clear();
}

bool GestorAplicacion::IniciaMision(const char* carpeta, const char* fichero, bool red, bool reinicio, bool briefing)
{
    notificaciones.Guarda(mision.get());
    interruptores.invulnerabilidadSecuencia = 0;
    SetEntradaActiva(false);
    mision.reset();
    if (servicios->misiones && carpeta && fichero) mision = servicios->misiones->Carga(carpeta, fichero);

    bool iniciada = mision != nullptr;
    if (!iniciada) {
        // A performance test whose mission cannot be played ends here, before the front end is
        // entered: sounds may start there (its music among them).
        if (ritmo.estadoPrueba == PRUEBA_EN_CURSO) ritmo.estadoPrueba = PRUEBA_HECHA;
        CambiaPantalla(PANTALLA_MENU_PRINCIPAL);
    } else {
        const int32_t tipoJuego = red ? PANTALLA_MISION_RED : PANTALLA_MISION;
        if (Pantalla* juego = GetPantalla(tipoJuego)) {
            if (red && reinicio)
                juego->PreparaMisionReiniciada();
            else
                juego->PreparaMision();
        }
        if (briefing) {
            // The briefing alone, then the front end opens at the missions window.
            const char* ficheroBriefing = mision->GetFicheroBriefing();
            if (TieneTexto(ficheroBriefing)) {
                const std::string nombre = ficheroBriefing;
                CambiaPantallaFichero(*this, red, nombre.c_str(), PANTALLA_MENU_PRINCIPAL, true);
                if (Pantalla* menu = GetPantalla(PANTALLA_MENU_PRINCIPAL)) menu->AbreMisiones();
            } else {
                mision.reset();
                iniciada = false;
                CambiaPantalla(PANTALLA_MENU_PRINCIPAL);
            }
        } else {
            bool entrada = false;
            const char* texto = mision->GetTextoBriefing();
            if (TieneTexto(texto)) {
                const std::string nombre = texto;
                CambiaPantallaFichero(*this, red, nombre.c_str(), tipoJuego, false);
                entrada = true;
            }
            const char* tutorial = mision ? mision->GetFicheroTutorial() : nullptr;
            if (TieneTexto(tutorial)) {
                const std::string nombre = tutorial;
                entrada = CambiaPantallaTutorial(*this, nombre.c_str()) || entrada;
            }
            if (!entrada) CambiaPantalla(tipoJuego);
        }
    }
    notificaciones.Restaura(mision.get());
    // Input comes back on whatever happened, or the program would no longer answer.
    SetEntradaActiva(true);
    return iniciada;
}

bool GestorAplicacion::IniciaMisionNormal(const char* carpeta, const char* fichero, bool red, bool briefing)
{
    return IniciaMision(carpeta, fichero, red, false, briefing);
}

bool GestorAplicacion::ReiniciaMisionRed(const char* carpeta, const char* fichero)
{
    return IniciaMision(carpeta, fichero, true, true, false);
}

// A saved game asked for from the front end that cannot be loaded brings the player back to the
// front end's load window with its notice.
bool GestorAplicacion::CargaPartidaFichero(const char* fichero)
{
    const bool desdeFrontal = tipoActual == PANTALLA_MENU_PRINCIPAL;
    notificaciones.Guarda(mision.get());
    interruptores.invulnerabilidadSecuencia = 0;
    SetEntradaActiva(false);
    mision.reset();
    if (servicios->misiones && fichero) mision = servicios->misiones->CargaPartida(fichero);

    const bool cargada = mision != nullptr;
    if (!cargada) {
        Pantalla* frontal = GetPantalla(PANTALLA_MENU_PRINCIPAL);
        if (frontal && desdeFrontal) frontal->AbrePartidaNoCargada();
        CambiaPantalla(PANTALLA_MENU_PRINCIPAL);
    } else {
        const int32_t tipoJuego = IsPartidaRed() ? PANTALLA_MISION_RED : PANTALLA_MISION;
        if (Pantalla* juego = GetPantalla(tipoJuego)) juego->PreparaPartidaCargada();
        CambiaPantalla(tipoJuego);
    }
    notificaciones.Restaura(mision.get());
    SetEntradaActiva(true);
    return cargada;
}

// Answers whether the game was saved: a save without a running mission, or one that failed,
// is not reported as done.
bool GestorAplicacion::GrabaPartidaFichero(const char* fichero)
{
    if (servicios->sonido) servicios->sonido->PausaTodo();
    SetEntradaActiva(false);
    const bool grabada = mision && fichero && mision->GrabaPartida(fichero);
    if (servicios->sonido) servicios->sonido->ReanudaTodo();
    SetEntradaActiva(true);
    return grabada;
}

void GestorAplicacion::CierraPartida()
{
    mision.reset();
    if (servicios->sonido) servicios->sonido->ParaMusica();
    CambiaPantalla(PANTALLA_MENU_PRINCIPAL);
}

void GestorAplicacion::SetTerminalVisible(bool visible)
{
    if (mision) mision->SetTerminalVisible(visible);
}

bool GestorAplicacion::IsTerminalVisible() const { return mision && mision->IsTerminalVisible(); }

void GestorAplicacion::SetTerminalModo(uint8_t modo)
{
    if (mision) mision->SetTerminalModo(modo);
}

void GestorAplicacion::SetFlagVisores(bool visores)
{
    if (mision) mision->SetFlagVisores(visores);
}
