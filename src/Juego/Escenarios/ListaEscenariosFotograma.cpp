// The per-tick and per-frame work of the scenario list: which views are shown, which 3D
// backgrounds are loaded and which are freed.
#include "EngineGrafico/Escena/GEGestorCargaBase.h"
#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "data/Configuracion.h"

namespace {

bool Opcion(bool Configuracion::*campo) { return g_Configuracion != nullptr && g_Configuracion->*campo; }

}  // namespace

void ListaEscenarios::Actualiza()
{
    TomaVidaVistas();
    for (auto& e : escenarios)
        if (e->vista) e->vista->Avanza();
}

void ListaEscenarios::EmpiezaFotograma(const std::vector<VisorEscenario>& visores)
{
    const bool limpiaVistas =
        Opcion(&Configuracion::cargaDinamicaMasksVol) || Opcion(&Configuracion::gestionDinamicaVolsComp);
    for (auto& e : escenarios) {
        e->pintado = 0;
        if (limpiaVistas) e->vistasMostradas = 0;
    }
    numMostrados = 0;
    auto anade = [this](Escenario* e, uint8_t soloAdicional) {
        if (numMostrados < int32_t(mostrados.size())) mostrados[size_t(numMostrados++)] = {e, soloAdicional};
    };
    for (const VisorEscenario& v : visores) {
        Escenario* e = GetEscenario(v.escenario);
        if (e == nullptr) continue;
        if (e->mostrado) {
            for (int32_t i = 0; i < numMostrados; ++i)
                if (mostrados[size_t(i)].escenario == e) mostrados[size_t(i)].soloAdicional = 0;
        } else {
            e->mostrado = 1;
            anade(e, 0);
            for (const EscenarioAdicional& a : e->adicionales) {
                Escenario* otro = GetEscenario(a.escenario);
                if (otro == nullptr || (a.visibilidad && !a.visibilidad->IsAnguloVisible(v.giro))) continue;
                otro->pintado = 1;
                if (!otro->mostrado) {
                    otro->mostrado = 1;
                    anade(otro, 1);
                }
            }
        }
        e->pintado = 1;
        if (e->tipo == Escenario::TIPO_2D) e->vistasMostradas |= 1u << (uint32_t(v.vistaCamara) & 31);
    }
}

void ListaEscenarios::PreparaFotograma()
{
    const bool mascaras = Opcion(&Configuracion::cargaDinamicaMasksVol);
    const bool volumenes = Opcion(&Configuracion::gestionDinamicaVolsComp);
    if (mascaras || volumenes) {
        for (auto& e : escenarios)
            if (e->tipo == Escenario::TIPO_2D && e->vista)
                e->vista->GestionaVolumenes(e->vistasMostradas, mascaras, volumenes,
                                            Opcion(&Configuracion::generarTodosVolsCompCamara));
    }
    if (escenarios.empty()) return;
    GestionaVistas();
    for (int32_t i = 0; i < numMostrados; ++i) {
        Escenario* e = mostrados[size_t(i)].escenario;
        if (refresco && e->vista) e->vista->RecorreCapas();
    }
    refresco = 0;
    // The renderers of every shown view take their slots before the loader serves their requests.
    const int32_t tick = static_cast<int32_t>(TickMision());
    for (int32_t i = 0; i < numMostrados; ++i) {
        Escenario* e = mostrados[size_t(i)].escenario;
        if (e->vista) e->vista->PreparaFotograma(tick);
    }
    if (cargador) cargador->ProcesaPeticiones();
}

void ListaEscenarios::TerminaFotograma(int32_t tick)
{
    for (int32_t i = 0; i < numMostrados; ++i) {
        Escenario* e = mostrados[size_t(i)].escenario;
        if (e->vista) e->vista->AvanzaCapas(tick);
        e->mostrado = 0;
    }
}

void ListaEscenarios::FijaEscenario(int32_t nuevo, int32_t& guardado)
{
    if (nuevo == guardado) return;
    if (Escenario* e = GetEscenario(nuevo)) {
        e->puedeDescargar = 0;
        if (!e->fondoCargado) e->CargaVista();
        ++e->usuarios;
    }
    if (Escenario* viejo = GetEscenario(guardado)) {
        --viejo->usuarios;
        if (viejo->tipo == Escenario::TIPO_3D && viejo->usuarios <= 0) {
            viejo->puedeDescargar = 1;
            viejo->cuentaVida = vidaVistas;
        }
    }
    guardado = nuevo;
}

void ListaEscenarios::GestionaVistas()
{
    for (auto& e : escenarios) {
        if (!e->puedeDescargar || !e->fondoCargado || e->mostrado) continue;
        if (e->cuentaVida > 0) --e->cuentaVida;
        if (e->tipo == Escenario::TIPO_3D && e->cuentaVida == 0) e->LiberaVista();
    }
    if (Opcion(&Configuracion::bichosFijaEscenarios3DEnMem)) {
        for (BichoFijo& f : bichosFijos) {
            FijaEscenario(GetEscenarioBicho(f.bicho), f.escenario);
            FijaEscenario(GetPortadorBicho(f.bicho) != nullptr ? GetEscenarioBicho(GetPortadorBicho(f.bicho)) : -1,
                          f.escenarioPortador);
        }
    }
    for (int32_t i = 0; i < numMostrados; ++i) {
        const EscenarioMostrado& m = mostrados[size_t(i)];
        if (m.soloAdicional) continue;
        if (!m.escenario->fondoCargado) m.escenario->CargaVista();
        m.escenario->cuentaVida = vidaVistas;
    }
}
