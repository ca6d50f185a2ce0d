#include "Juego/Mision/EntornoScriptJuego.h"

#include <cfloat>

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Intendencia/FlagsIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Intendencia/PartesIntendencia.h"
#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/PasosScriptMundo.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "data/Configuracion.h"
#include "sound/GestorMusica.h"

namespace {

GestorVisores* Visores() { return g_Mision ? g_Mision->GetVisores() : nullptr; }

// The viewer `visor` made the active one; null without viewers.
GestorVisores* ActivaVisor(int32_t visor)
{
    GestorVisores* v = Visores();
    if (v) v->SetVisorActivo(v->GetVisor(visor));
    return v;
}

class EntornoScriptJuego : public EntornoScript {
public:
    ListaGruposScript* GetGruposScript() override
    {
        return g_Mundo ? g_Mundo->Gestores().GetGruposScript().get() : nullptr;
    }
    int32_t SuscribeGrupo(uint32_t evento, GrupoScript* grupo) override
    {
        Intendencia* i = GetIntendenciaEnCurso();
        return i ? i->SuscribeGrupo(evento, grupo) : 1;
    }
    bool IsGrupoSuscrito(uint32_t evento, const GrupoScript* grupo) override
    {
        Intendencia* i = GetIntendenciaEnCurso();
        return i && i->IsGrupoSuscrito(evento, grupo);
    }
    void SetFlagIntendencia(const char* nombre) override
    {
        Intendencia* i = GetIntendenciaEnCurso();
        if (i && i->GetFlags()) i->GetFlags()->SetFlag(nombre, 1);
    }
    uint32_t GetTickMision() override { return g_Mision ? uint32_t(g_Mision->GetTicksMision()) : 0; }

    void EnganchaVisor(int32_t visor, Bicho* bicho) override
    {
        if (GestorVisores* v = ActivaVisor(visor)) v->SigueBichoActivo(bicho, false);
    }
    void CentraVisor(int32_t visor, const PosMundo& pos) override
    {
        const float punto[3] = {pos.x, pos.y, pos.z};
        if (GestorVisores* v = ActivaVisor(visor)) v->CentraActivo(punto);
    }
    void DesenganchaVisor(int32_t visor) override
    {
        if (GestorVisores* v = ActivaVisor(visor)) v->DetieneActivo();
    }
    void SetFormatoVisores(int32_t formato) override
    {
        if (GestorVisores* v = Visores()) {
            v->SetDisposicion(formato);
            v->AplicaDisposicion();
        }
    }
    void SetZoomVisor(int32_t visor, float zoom) override
    {
        if (GestorVisores* v = ActivaVisor(visor)) v->SetZoomActivo(zoom);
    }
    void CamaraVisor(bool siguiente) override
    {
        GestorVisores* v = Visores();
        if (!v) return;
        if (siguiente)
            v->VistaSiguienteActivo();
        else
            v->VistaAnteriorActivo();
    }
    // The scenario is the main viewer's from before the viewers are sorted and laid out again.
    void FijaCamara(int32_t escenario, const float pos[3], const float punto[3], int32_t camara, float zoom) override
    {
        GestorVisores* gestor = Visores();
        if (!gestor) return;
        V_Visor* principal = gestor->GetVisor(0);
        const int32_t anterior = principal ? principal->GetNumEscenario() : -1;
        gestor->OrdenaYSitua(0, true, GERect{});
        V_Visor* visor = gestor->GetVisor(0);
        if (!visor) return;
        if (anterior != escenario) {
            visor->SetEscenario(escenario, pos, camara, FLT_MAX, FLT_MAX, -1.0f, nullptr, true);
            visor->Situa(pos, zoom);
            visor->SetCambiado(true);
        } else {
            visor->Situa(punto, zoom);
        }
    }
    void NotificaAplicacion(const char* texto) override
    {
        if (g_Mision) g_Mision->App().SeleccionaEnPantalla(texto);
    }

    void AplicaDestrozoLogico(uint32_t clave) override
    {
        if (g_Mundo) g_Mundo->AplicaDestrozoLogico(int32_t(clave));
    }
    void AplicaDestrozoGrafico(uint32_t clave) override
    {
        if (g_Mundo) g_Mundo->AplicaDestrozoGrafico(int32_t(clave));
    }
    int32_t GetNumEscenario(const char* nombre) override { return g_Mundo ? g_Mundo->GetNumEscenario(nombre) : -1; }
    int32_t GetIndiceGraficoEscenario(int32_t escenario, const char* nombre) override
    {
        return g_Mundo ? g_Mundo->GetIndiceGraficoEscenario(escenario, nombre) : -1;
    }
    void CambiaGraficoEscenario(int32_t escenario, int32_t elemento, bool activar) override
    {
        if (g_Mundo) g_Mundo->CambiaGraficoEscenario(escenario, elemento, activar);
    }
    void ActivaVariante(int32_t escenario, int32_t id) override
    {
        if (g_Mundo && g_Mundo->Gestores().GetEscenarios())
            g_Mundo->Gestores().GetEscenarios()->ActivaVariante(escenario, id);
    }
    PoligonoMapa* GetPoligonoEscenario(int32_t escenario, const float punto[3]) override
    {
        const GeometriaEscenario* g = g_Mundo ? g_Mundo->GetGeometriaEscenario(escenario) : nullptr;
        if (!g) return nullptr;
        PoligonoMapa* p = g->GetPoligonoBajoPunto(punto[0], punto[1], punto[2]);
        return p ? p : g->GetPoligonoEncima(punto[0], punto[1], punto[2]);
    }
    void CreaExplosion(const float punto[3], PoligonoMapa* poligono, bool conSonido, int32_t escenario) override
    {
        if (!g_Mundo) return;
        const Vector3D p{punto[0], punto[1], punto[2]};
        g_Mundo->CreaEfectosExplosion(p, poligono, 0);
        if (conSonido) ReproduceSonidoNombrado(CodigoCuatroLetras("EXB1"), p, escenario, "EXPLOSION_EVENTOS", 0.8f);
    }
    // The options keep the volume as the whole number of the mission position of that name.
    void LanzaSonidoStream(const char* ruta, const char* volumen) override
    {
        const float v = g_Configuracion ? float(g_Configuracion->GetMisionCamara(volumen)) : 0.0f;
        ReproduceSonidoMusica(ruta, v);
    }
    void LanzaSonido(uint32_t codigo, const PosMundo* pos, float volumen) override
    {
        if (!pos) {
            ReproduceSonidoEnObjeto(codigo, 0, volumen, 0.0f);
            return;
        }
        const int32_t escenario = g_Mundo && pos->poligono ? g_Mundo->GetEscenarioDePoligono(pos->poligono) : -1;
        ReproduceSonido(codigo, Vector3D{pos->x, pos->y, pos->z}, escenario, 0, nullptr, volumen);
    }
};

// The mission logic's part of the groups: delivering events, the event variables, names.
class PartesIntendenciaGrupos : public PartesIntendencia {
public:
    void NotificaEventoGrupo(GrupoScript* grupo, uint32_t codigo) override
    {
        if (grupo) grupo->NotificaEvento(codigo);
    }
    void ActivaVariablesEvento(uint32_t codigo) override
    {
        if (ListaGruposScript* l = GetEntornoScript().GetGruposScript()) l->NotificaEvento(codigo);
    }
    GrupoScript* BuscaGrupo(const char* nombre) override
    {
        ListaGruposScript* l = GetEntornoScript().GetGruposScript();
        return l ? l->BuscaGrupo(nombre, nullptr) : nullptr;
    }
    const char* GetNombreGrupo(const GrupoScript* grupo) override { return grupo ? grupo->GetNombre() : ""; }
};

EntornoScriptJuego s_entorno;
PartesIntendenciaGrupos s_partes;
LectorGruposScript s_lectorGrupos;
ActorGruposScript s_actorGrupos;
LectorEjecuciones s_lectorEjecuciones;
ActorEjecuciones s_actorEjecuciones;
LectorEventosDestruccion s_lectorEventos;
ActorEventosDestruccion s_actorEventos;

}  // namespace

void InstalaScriptsJuego()
{
    PonEntornoScript(&s_entorno);
    PonServiciosScript(&GetServiciosGruposScript());
    PonPartesIntendencia(&s_partes);
    PonLectorSeccionMundo(PASO_GRUPOS_SCRIPT, &s_lectorGrupos);
    PonActorTickMundo(TICK_GRUPOS_SCRIPT, &s_actorGrupos);
    PonLectorSeccionMundo(PASO_EJECUCIONES, &s_lectorEjecuciones);
    PonActorTickMundo(TICK_EJECUCIONES, &s_actorEjecuciones);
    PonLectorSeccionMundo(PASO_EVENTOS_DESTRUCCION, &s_lectorEventos);
    PonActorTickMundo(TICK_EVENTOS_DESTRUCCION, &s_actorEventos);
}

void RetiraScriptsJuego()
{
    for (PasoMundo paso : {PASO_GRUPOS_SCRIPT, PASO_EJECUCIONES, PASO_EVENTOS_DESTRUCCION})
        PonLectorSeccionMundo(paso, nullptr);
    for (PasoTick paso : {TICK_GRUPOS_SCRIPT, TICK_EJECUCIONES, TICK_EVENTOS_DESTRUCCION})
        PonActorTickMundo(paso, nullptr);
    if (&GetPartesIntendencia() == &s_partes) PonPartesIntendencia(nullptr);
    if (GetServiciosScript() == &GetServiciosGruposScript()) PonServiciosScript(nullptr);
    PonEntornoScript(nullptr);
}
