#include "Juego/Mision/MisionServiciosMundo.h"

#include "Juego/Escenarios/EscenariosVisibles.h"
#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"

bool Mision::ServiciosMundoMision::HayVisores() { return mision.Visores && mision.Visores->IsCreado(); }

Bicho* Mision::ServiciosMundoMision::GetBichoPuntoRaton()
{
    if (!mision.Visores) return nullptr;
    PuntoCursor punto;
    int32_t escenario = 0;
    mision.Visores->GetPuntoRaton(punto, escenario);
    return punto.BichoCursor;
}

void Mision::ServiciosMundoMision::QuitaBichoPuntoRaton()
{
    if (!mision.Visores) return;
    PuntoCursor punto;
    int32_t escenario = 0;
    mision.Visores->GetPuntoRaton(punto, escenario);
    punto.BichoCursor = nullptr;
    mision.Visores->SetPuntoRaton(punto, escenario);
}

void Mision::ServiciosMundoMision::ReiniciaCamaraBajoRaton()
{
    if (!mision.Visores) return;
    if (V_Visor* visor = mision.Visores->GetVisorBajoRaton()) visor->ReiniciaCamara();
}

void Mision::ServiciosMundoMision::GetVisoresMostrados(std::vector<const VisorVista*>& visores)
{
    GestorVisores* gestor = mision.Visores.get();
    if (!gestor) return;
    const auto anade = [&visores](const V_Visor* v) {
        if (v && v->GetPadre()) visores.push_back(v);
    };
    for (int32_t i = 0; i < GestorVisores::NUM_VISORES; ++i) anade(gestor->GetVisor(i));
    if (gestor->IsDramaActivo()) anade(gestor->GetVisorDrama());
}

void Mision::ServiciosMundoMision::GetVisoresEscenario(std::vector<VisorEscenario>& visores)
{
    if (mision.Visores) mision.Visores->ListaEscenariosVisibles(visores);
}

bool Mision::ServiciosMundoMision::IsGrabandoOReproduciendo() { return mision.App().IsGrabandoOReproduciendo(); }

void Mision::ServiciosMundoMision::EscribeTraza(const char* linea) { mision.App().EscribeTraza(linea); }
