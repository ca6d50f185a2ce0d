#include "Juego/Mundo/PasosListasMundo.h"

#include <new>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ListasVista.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/PasoAvistamientos.h"
#include "Juego/Percepcion/ListaAvistamientos.h"
#include "Juego/Percepcion/Olfato.h"
#include "Juego/Percepcion/Testigo.h"
#include "Juego/Script/ListaEmisoresParticulas.h"
#include "Juego/Script/ListaRastros.h"
#include "Juego/Script/MapasEscenario.h"
#include "Juego/Script/RegistroEstimulos.h"
#include "Juego/Script/ZonasAlarma.h"

// ---- Particles ---------------------------------------------------------------------------------------

int32_t LectorParticulas::Lee(Mundo& mundo, const NodoDatos* seccion)
{
    auto* lista = new (std::nothrow) ListaEmisoresParticulas;
    if (!lista) return 1;
    PonPropio(mundo.Gestores().GetParticulas(), lista);
    return lista->Lee(seccion, mundo.Gestores().GetEscenarios().get());
}

void ActorParticulas::Actualiza(Mundo& mundo)
{
    if (ListaEmisoresParticulas* l = mundo.Gestores().GetParticulas().get()) l->Actualiza();
}

// ---- The attention register --------------------------------------------------------------------------

int32_t LectorRegistroEstimulos::Lee(Mundo& mundo, const NodoDatos*)
{
    auto* registro = new (std::nothrow) RegistroEstimulos;
    if (!registro) return 1;
    registro->Inicializa();
    PonPropio(mundo.Gestores().GetRegistroEstimulos(), registro);
    return 0;
}

void ActorRegistroEstimulos::Actualiza(Mundo& mundo)
{
    if (RegistroEstimulos* r = mundo.Gestores().GetRegistroEstimulos().get()) r->Actualiza();
}

// ---- Alarm zones -------------------------------------------------------------------------------------

int32_t LectorZonasAlarma::Lee(Mundo& mundo, const NodoDatos*)
{
    auto* zonas = new (std::nothrow) ZonasAlarma;
    if (!zonas) return 1;
    PonPropio(mundo.Gestores().GetZonasAlarma(), zonas);
    return zonas->Inicializa(ZonasAlarma::GetDuracionParametro());
}

void ActorZonasAlarma::Actualiza(Mundo& mundo)
{
    if (ZonasAlarma* z = mundo.Gestores().GetZonasAlarma().get()) z->Actualiza();
}

// ---- Per-scenario maps and scents ----------------------------------------------------------------------

int32_t LectorPorEscenario::Lee(Mundo& mundo, const NodoDatos*)
{
    const int32_t n = mundo.GetNumEscenariosMundo();
    auto* mascaras = new (std::nothrow) MascarasEscenario;
    auto* lluvia = new (std::nothrow) LluviaEscenarios;
    auto* olores = new (std::nothrow) ListaOlores;
    auto* rastros = new (std::nothrow) ListaRastros;
    PonPropio(mundo.Gestores().GetMascarasEscenario(), mascaras);
    PonPropio(mundo.Gestores().GetLluviaEscenarios(), lluvia);
    PonPropio(mundo.Gestores().GetRastros(), nullptr);
    PonPropio(mundo.Gestores().GetOlores(), olores);
    PonPropio(mundo.Gestores().GetRastros(), rastros);
    if (!mascaras || !lluvia || !olores || !rastros) return 1;
    rastros->Activa(true);
    return mascaras->Dimensiona(n) != 0 || lluvia->Dimensiona(n) != 0 ? 1 : 0;
}

void ActorMascaras::Actualiza(Mundo& mundo)
{
    MascarasEscenario* mascaras = mundo.Gestores().GetMascarasEscenario().get();
    if (!mascaras) return;
    mascaras->Limpia();
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&mundo.Listas().GetListaVisi().GetElementos(), true); !it.IsFinal(); it.Avanza()) {
        const Bicho* b = it.Actual();
        if (!b) continue;
        const Dummy* d = b->GetDummy();
        mascaras->Anade(b, d && d->sector ? mundo.GetEscenarioDePoligono(d->sector) : -1);
    }
}

void ActorRuidosEscenario::Actualiza(Mundo& mundo)
{
    LluviaEscenarios* lluvia = mundo.Gestores().GetLluviaEscenarios().get();
    GestorRuidos* ruidos = mundo.Gestores().GetGestorRuidos().get();
    if (!lluvia || !ruidos) return;
    std::vector<MarcaRuidoEscenario> marcas;
    CIteradorLista<Ruido*> it;
    for (it.Inicia(&ruidos->activos, true); !it.IsFinal(); it.Avanza())
        if (const Ruido* r = it.Actual())
            marcas.push_back({r->poligono ? mundo.GetEscenarioDePoligono(r->poligono) : -1, r->IsAlcanceTotal()});
    lluvia->Actualiza(marcas.data(), int32_t(marcas.size()));
}

// ---- Sightings -------------------------------------------------------------------------------------------

int32_t LectorAvistamientos::Lee(Mundo& mundo, const NodoDatos*)
{
    auto* paso = new (std::nothrow) PasoAvistamientos;
    auto* lista = new (std::nothrow) ListaAvistamientos;
    PonPropio(mundo.Gestores().GetPasoAvistamientos(), paso);
    PonPropio(mundo.Gestores().GetAvistamientos(), lista);
    if (!paso || !lista) return 1;
    paso->Inicializa();
    lista->Inicializa();
    // The witness marker and the target of the shown cone.
    auto* testigo = new (std::nothrow) Testigo(mundo);
    auto* marcadores = new (std::nothrow) ObjetivoCono;
    PonPropio(mundo.Gestores().GetTestigo(), testigo);
    PonPropio(mundo.Gestores().GetGestorMarcadores(), marcadores);
    if (!testigo || !marcadores) return 1;
    testigo->Crea();
    marcadores->Inicializa();
    return 0;
}

void ActorRecogeAvistamientos::Actualiza(Mundo& mundo)
{
    ListaAvistamientos* lista = mundo.Gestores().GetAvistamientos().get();
    const uint8_t* enPantalla = mundo.GetBytesEscenario();
    if (!lista || !enPantalla) return;
    ServiciosListasVista& listas = GetServiciosListasVista();
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&mundo.Listas().GetListaEnemigos().GetElementos(), true); !it.IsFinal(); it.Avanza()) {
        Bicho* b = it.Actual();
        Vista* vista = b ? b->GetVista() : nullptr;
        if (!vista || !GetServiciosColocacion().IsVistaActiva(b)) continue;
        const int32_t escenario = b->GetEscenario();
        if (escenario < 0 || escenario >= mundo.GetNumEscenariosMundo() || !enPantalla[escenario]) continue;
        for (int32_t lista12 = 1; lista12 <= 2; ++lista12)
            for (int32_t i = 0; i < listas.GetNumEntradasVista(vista, lista12); ++i) {
                EntradaVista entrada;
                if (listas.GetEntradaVista(vista, lista12, i, entrada) && entrada.bicho)
                    lista->Informa(b, entrada.bicho, lista12 == 2);
            }
    }
}

void ActorAvistamientos::Actualiza(Mundo& mundo)
{
    if (ListaAvistamientos* l = mundo.Gestores().GetAvistamientos().get()) l->Actualiza();
}

// ---- The senses' face --------------------------------------------------------------------------------------

bool CaraMundoSentidosJuego::HayRuidosParaOido(Bicho* bicho, Bicho*& oreja)
{
    oreja = nullptr;
    const LluviaEscenarios* lluvia = g_Mundo ? g_Mundo->Gestores().GetLluviaEscenarios().get() : nullptr;
    if (!lluvia) return false;
    return lluvia->Llueve(bicho, &oreja);
}

void CaraMundoSentidosJuego::RecorreRuidos(VisitaRuido visita, void* datos)
{
    GestorRuidos* ruidos = g_Mundo ? g_Mundo->Gestores().GetGestorRuidos().get() : nullptr;
    if (!ruidos || !visita) return;
    CIteradorLista<Ruido*> it;
    for (it.Inicia(&ruidos->activos, true); !it.IsFinal(); it.Avanza()) {
        Ruido* r = it.Actual();
        if (!r) continue;
        visita(datos, r, DatosRuido{r->radioCuadrado, r->posicion, r->poligono, r->bicho});
    }
}

int32_t CaraMundoSentidosJuego::GetEscenarioDePoligono(const PoligonoMapa* poligono)
{
    return g_Mundo && poligono ? g_Mundo->GetEscenarioDePoligono(poligono) : -1;
}

ListaOlores* CaraMundoSentidosJuego::GetOlores() { return g_Mundo ? g_Mundo->Gestores().GetOlores().get() : nullptr; }

void CaraMundoSentidosJuego::OlvidaOlor(const FuenteOlor* fuente)
{
    if (!g_Mundo) return;
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&g_Mundo->Listas().GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza())
        if (Bicho* b = it.Actual(); b && b->GetOlfato()) b->GetOlfato()->Olvida(fuente);
}
