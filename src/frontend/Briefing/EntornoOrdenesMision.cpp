#include "frontend/Briefing/EntornoOrdenesMision.h"

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Mapa/LectoresPosicionMundo.h"
#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "data/Configuracion.h"
#include "data/TablaTextos.h"
#include "sound/GestorMusica.h"
#include "sound/GestorSndFis.h"

namespace {

// The entity bit of a dead creature.
constexpr uint32_t ENTIDAD_MUERTA_ORDENES = 0x1;

GestorVisores* VisoresOrdenes() { return g_Mision ? g_Mision->GetVisores() : nullptr; }

V_Visor* VisorActivoOrdenes()
{
    GestorVisores* gestor = VisoresOrdenes();
    return gestor ? gestor->GetVisorActivo() : nullptr;
}

GestorSndFis* SonidoFisicoOrdenes()
{
    Mundo* mundo = g_Mision ? g_Mision->GetMundo() : nullptr;
    return mundo ? mundo->Gestores().GetGestorSndFis().get() : nullptr;
}

}  // namespace

PoligonoMapa* EntornoOrdenesMision::GetPoligonoBajoPunto(int32_t escenario, const float punto[3])
{
    if (!mision.HayMundo()) return nullptr;
    return GetPoligonoBajoPuntoEscenario(escenario, punto[0], punto[1], punto[2]);
}

PoligonoMapa* EntornoOrdenesMision::GetPoligonoBicho(const Bicho* bicho)
{
    return bicho ? ::GetPoligonoBicho(bicho) : nullptr;
}

int32_t EntornoOrdenesMision::GetEscenarioBicho(const Bicho* bicho) { return bicho ? ::GetEscenarioBicho(bicho) : -1; }

bool EntornoOrdenesMision::IsBichoMuerto(const Bicho* bicho)
{
    return bicho && bicho->IsEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTA_ORDENES);
}

void EntornoOrdenesMision::SeleccionaPrimerVisor()
{
    if (GestorVisores* gestor = VisoresOrdenes())
        if (V_Visor* visor = gestor->GetVisor(0)) gestor->SetVisorActivo(visor);
}

void EntornoOrdenesMision::SigueBichoActivo(Bicho* bicho)
{
    if (GestorVisores* gestor = VisoresOrdenes()) gestor->SigueBichoActivo(bicho, true);
}

void EntornoOrdenesMision::CentraActivo(const float punto[3])
{
    if (GestorVisores* gestor = VisoresOrdenes()) gestor->CentraActivo(punto);
}

void EntornoOrdenesMision::CentraEnBicho(Bicho* bicho)
{
    if (GestorVisores* gestor = VisoresOrdenes()) gestor->CentraEnBicho(bicho);
}

void EntornoOrdenesMision::SitiaActivo(const float punto[3], int32_t escenario)
{
    if (GestorVisores* gestor = VisoresOrdenes()) gestor->MuestraPosicion(punto, escenario);
}

bool EntornoOrdenesMision::IsActivoMoviendo()
{
    const V_Visor* visor = VisorActivoOrdenes();
    return visor && visor->GetMovimiento() != nullptr;
}

void EntornoOrdenesMision::DetieneActivo()
{
    if (GestorVisores* gestor = VisoresOrdenes()) gestor->DetieneActivo();
}

void EntornoOrdenesMision::SetZoomActivo(float zoom)
{
    if (GestorVisores* gestor = VisoresOrdenes()) gestor->SetZoomActivo(zoom);
}

void EntornoOrdenesMision::VistaSiguienteActivo()
{
    if (GestorVisores* gestor = VisoresOrdenes()) gestor->VistaSiguienteActivo();
}

void EntornoOrdenesMision::VistaAnteriorActivo()
{
    if (GestorVisores* gestor = VisoresOrdenes()) gestor->VistaAnteriorActivo();
}

bool EntornoOrdenesMision::ProyectaEnActivo(int32_t escenario, const float punto[3], int32_t pantalla[2])
{
    const V_Visor* visor = VisorActivoOrdenes();
    if (visor == nullptr || visor->GetRender3D() == nullptr || visor->GetNumEscenario() != escenario) return false;
    // The point on the projection plane, less the view's origin, times the screen scale.
    float plano[2] = {0.0f, 0.0f}, escala[4];
    visor->GetTransformacion().Proyecta(plano, punto);
    visor->GetEscalaPantalla(escala);
    const float x = (plano[0] - escala[0]) * escala[2], y = (plano[1] - escala[1]) * escala[2];
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1.0e6f || std::fabs(y) > 1.0e6f) return false;
    pantalla[0] = int32_t(x), pantalla[1] = int32_t(y);
    return true;
}

// The mission's table first, then the program's.
const char* EntornoOrdenesMision::GetTexto(uint32_t identificador)
{
    for (TablaTextos* tabla : {g_TablaTextosMision, g_TablaTextos}) {
        if (tabla == nullptr) continue;
        int32_t falta = 0;
        const char* texto = tabla->GetTexto(identificador, &falta);
        if (!falta && texto) return texto;
    }
    return nullptr;
}

void EntornoOrdenesMision::NotificaPantalla(const char* texto)
{
    if (g_Mision) g_Mision->App().SeleccionaEnPantalla(texto);
}

uint32_t EntornoOrdenesMision::TocaSonido(const char* fichero, bool bucle)
{
    if (!bucle) return ReproduceSonidoMusica(fichero, g_Configuracion ? g_Configuracion->volBriefing : 1.0f);
    GestorSndFis* sonido = SonidoFisicoOrdenes();
    const int32_t numero =
        sonido ? sonido->CreaSonido(fichero, g_Configuracion ? g_Configuracion->volMusicaJuego : 1.0f) : 0;
    return numero > 0 ? uint32_t(numero) : 0;
}

bool EntornoOrdenesMision::IsSonidoActivo(uint32_t manejador, bool bucle)
{
    if (!bucle) return ::IsSonidoActivo(manejador);
    GestorSndFis* sonido = SonidoFisicoOrdenes();
    return sonido && sonido->IsSonidoNombradoActivo(int32_t(manejador));
}

void EntornoOrdenesMision::ParaSonido(uint32_t manejador, bool bucle)
{
    if (!bucle) {
        ::PararSonido(manejador);
        return;
    }
    if (GestorSndFis* sonido = SonidoFisicoOrdenes()) sonido->PararSonido(int32_t(manejador));
}
