// The world's small queries and forwarders: lookups in its lists, the scenarios reached through the
// scenario list, the vision-cone colours, the diving destinations, the witness marker and the
// vision-cone target, destruction, and the explosion's pass over the windows of a scenario.
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Armas/Explosion.h"
#include "Juego/Mundo/CarasMiembrosMundo.h"
#include "Juego/Mundo/GestorDestrozosLogicos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Percepcion/GestorDestrozosGraficos.h"
#include "Juego/Percepcion/Testigo.h"
#include "Juego/Script/ScriptsEventosDestruccion.h"

namespace {

template <class T, class F>
T* BuscaEnLista(CLista<T*>& lista, F coincide)
{
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente)
        if (T* v = CLista<T*>::Valor(n); v && coincide(v)) return v;
    return nullptr;
}

bool IgualesExacto(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

// The index in the world's scene list of the scene that holds the polygon; -1 for none.
int32_t IndiceEscena(const Mundo& mundo, const PoligonoMapa* poligono)
{
    if (!poligono || !poligono->geometria) return -1;
    for (int32_t i = 0; i < mundo.GetNumEscenariosGeometria(); ++i)
        if (mundo.GetGeometriaEscenario(i) == poligono->geometria) return i;
    return -1;
}

bool TieneZona(const PoligonoMapa& p, int32_t zona)
{
    return zona >= 0 && zona < 128 && ((p.zonas[zona >> 5] >> (zona & 31)) & 1u) != 0;
}

enum ColorVista { CERCA, LEJOS, FOCO };

uint32_t ColorEscenario(int32_t escenario, bool enemigo, int32_t tipo, uint32_t delMundo)
{
    const ListaEscenarios* lista = g_Mundo ? g_Mundo->Gestores().GetEscenarios().get() : nullptr;
    const Escenario* e = lista ? lista->GetEscenario(escenario) : nullptr;
    if (!e) return delMundo;
    if (enemigo) return e->coloresEnemigoDados[tipo] ? e->coloresEnemigo[tipo] : delMundo;
    return e->coloresAliadoDados[tipo] ? e->coloresAliado[tipo] : delMundo;
}

}  // namespace

// ---- Lookups ---------------------------------------------------------------------------------

Cable* Mundo::BuscaCable(const char* nombre)
{
    CaraObjetosMundo* cara = GetCaraObjetosMundo();
    if (!cara || !nombre) return nullptr;
    return BuscaEnLista<Cable>(objetosEscena.GetCables(),
                               [&](Cable* c) { return IgualesExacto(cara->GetNombreCable(c), nombre); });
}

DescripcionFachada* Mundo::BuscaDescripcionFachada(int32_t id)
{
    CaraObjetosMundo* cara = GetCaraObjetosMundo();
    if (!cara) return nullptr;
    return BuscaEnLista<DescripcionFachada>(objetosEscena.GetDescripcionesFachada(),
                                            [&](DescripcionFachada* d) { return cara->GetIdFachada(d) == id; });
}

ParedGolpeableDatos* Mundo::BuscaParedGolpeable(const char* nombre)
{
    CaraObjetosMundo* cara = GetCaraObjetosMundo();
    if (!cara || !nombre) return nullptr;
    return BuscaEnLista<ParedGolpeableDatos>(objetosEscena.GetParedesGolpeables(), [&](ParedGolpeableDatos* p) {
        return IgualesExacto(cara->GetNombrePared(p), nombre);
    });
}

// ---- Scenarios -------------------------------------------------------------------------------

int32_t Mundo::GetNumEscenarios() const
{
    return gestores.GetEscenarios() ? gestores.GetEscenarios()->GetNumEscenarios() : 0;
}

Escenario* Mundo::GetEscenario(const char* nombre) const
{
    return gestores.GetEscenarios() ? gestores.GetEscenarios()->BuscaEscenario(nombre) : nullptr;
}

const char* Mundo::GetNombreEscenario(int32_t indice) const
{
    if (!gestores.GetEscenarios() || indice < 0 || indice >= gestores.GetEscenarios()->GetNumEscenarios())
        return nullptr;
    const Escenario* e = gestores.GetEscenarios()->GetEscenario(indice);
    return e ? e->nombre.c_str() : nullptr;
}

int32_t Mundo::GetEscenarioSalidaBuceo(int32_t indice) const
{
    return gestores.GetEscenarios() ? gestores.GetEscenarios()->GetEscenarioSalidaBuceo(indice) : -1;
}

GEGestorCargaBase* Mundo::GetCargadorImagenes() const
{
    return gestores.GetEscenarios() ? gestores.GetEscenarios()->GetCargador() : nullptr;
}

int32_t Mundo::GetIndiceGraficoEscenario(int32_t escenario, const char* nombre) const
{
    const Escenario* e = gestores.GetEscenarios() ? gestores.GetEscenarios()->GetEscenario(escenario) : nullptr;
    return e ? e->GetIndiceGrafico(nombre) : -1;
}

void Mundo::CambiaGraficoEscenario(int32_t escenario, int32_t elemento, bool estado)
{
    if (Escenario* e = gestores.GetEscenarios() ? gestores.GetEscenarios()->GetEscenario(escenario) : nullptr)
        e->CambiaGrafico(elemento, estado);
}

void Mundo::CambiaGraficoEscenarioPorNombre(int32_t escenario, const char* nombre, bool estado)
{
    Escenario* e = gestores.GetEscenarios() ? gestores.GetEscenarios()->GetEscenario(escenario) : nullptr;
    if (!e) return;
    const int32_t elemento = e->GetIndiceGrafico(nombre);
    if (elemento >= 0) e->CambiaGrafico(elemento, estado);
}

uint32_t Mundo::GetColorVistaEnemigoCerca(int32_t e) const
{
    return ColorEscenario(e, true, CERCA, colorVistaEnemigoCerca);
}
uint32_t Mundo::GetColorVistaEnemigoLejos(int32_t e) const
{
    return ColorEscenario(e, true, LEJOS, colorVistaEnemigoLejos);
}
uint32_t Mundo::GetColorVistaEnemigoFoco(int32_t e) const
{
    return ColorEscenario(e, true, FOCO, colorVistaEnemigoFoco);
}
uint32_t Mundo::GetColorVistaAliadoCerca(int32_t e) const
{
    return ColorEscenario(e, false, CERCA, colorVistaAliadoCerca);
}
uint32_t Mundo::GetColorVistaAliadoLejos(int32_t e) const
{
    return ColorEscenario(e, false, LEJOS, colorVistaAliadoLejos);
}
uint32_t Mundo::GetColorVistaAliadoFoco(int32_t e) const
{
    return ColorEscenario(e, false, FOCO, colorVistaAliadoFoco);
}

int32_t Mundo::GetEscenarioBuceo(const PoligonoMapa* poligono) const
{
    if (!poligono || !gestores.GetEscenarios()) return -1;
    const int32_t escena = IndiceEscena(*this, poligono);
    int32_t destino = -1;
    bool encontrado = false;
    for (int32_t j = 0; j < gestores.GetEscenarios()->GetNumZonasBuceo(escena); ++j)
        if (TieneZona(*poligono, gestores.GetEscenarios()->GetZonaBuceo(escena, j))) {
            destino = gestores.GetEscenarios()->GetDestinoZonaBuceo(escena, j);
            encontrado = true;
        }
    return encontrado ? destino : gestores.GetEscenarios()->GetEscenarioBuceo(escena);
}

// ---- Witness marker and vision cone ------------------------------------------------------------

int32_t Mundo::MuestraTestigo(const float posicion[3], PoligonoMapa* poligono)
{
    int32_t respuesta = 0;
    if (Testigo* testigo = gestores.GetTestigo().get()) {
        testigo->Muestra();
        testigo->Coloca(posicion, poligono);
        respuesta = poligono != nullptr ? 1 : 0;
    }
    if (gestores.GetGestorMarcadores()) gestores.GetGestorMarcadores()->Suspende();
    return respuesta;
}

void Mundo::AvisaTestigo(Bicho* bicho)
{
    if (Testigo* testigo = gestores.GetTestigo().get(); testigo && testigo->IsVisible()) testigo->AnadeTestigo(bicho);
}

void Mundo::MarcaBicho(Bicho* bicho)
{
    if (gestores.GetTestigo()) gestores.GetTestigo()->Oculta();
    if (gestores.GetGestorMarcadores()) gestores.GetGestorMarcadores()->Fija(bicho, 1);
}

void Mundo::MarcaBichoPrioritario(Bicho* bicho)
{
    if (gestores.GetTestigo()) gestores.GetTestigo()->Oculta();
    if (gestores.GetGestorMarcadores()) gestores.GetGestorMarcadores()->FijaSiMayor(bicho, 2);
}

void Mundo::ApagaMarcador()
{
    if (gestores.GetGestorMarcadores()) gestores.GetGestorMarcadores()->Suspende();
}

int32_t Mundo::OcultaTestigo()
{
    Testigo* testigo = gestores.GetTestigo().get();
    if (!testigo) return 0;
    const int32_t estabaVisible = testigo->IsVisible() ? 1 : 0;
    testigo->Oculta();
    return estabaVisible;
}

void Mundo::QuitaCandidatoMarcador(Bicho* bicho)
{
    if (gestores.GetGestorMarcadores()) gestores.GetGestorMarcadores()->QuitaCandidato(bicho);
}

void Mundo::SetModoMarcador(uint8_t valor)
{
    if (gestores.GetGestorMarcadores()) gestores.GetGestorMarcadores()->SetAutomatico(valor);
}

// ---- Destruction -------------------------------------------------------------------------------

void Mundo::AplicaDestrozoLogico(int32_t paso)
{
    if (GestorDestrozosLogicos* gestor = gestores.GetDestrozosLogicos().get()) gestor->Aplica(uint32_t(paso), *this);
}

void Mundo::AplicaDestrozoGrafico(int32_t paso)
{
    if (GestorDestrozosGraficos* gestor = gestores.GetDestrozosGraficos().get())
        gestor->Aplica(uint32_t(paso), gestores.GetEscenarios().get());
}

int32_t Mundo::GetEstadoScriptDestruccion(int32_t clave)
{
    if (ScriptsEventosDestruccion* scripts = gestores.GetScriptsEventosDestruccion().get())
        scripts->LanzaScripts(static_cast<uint32_t>(clave));
    return 0;
}

// ---- Explosions --------------------------------------------------------------------------------

void Mundo::AplicaExplosionVentanas(Explosion* explosion)
{
    if (!explosion || !gestores.GetEscenarios()) return;
    const ParteExplosion& parte = explosion->GetParte();
    PoligonoMapa* poligono = parte.poligono;
    Escenario* escenario = gestores.GetEscenarios()->GetEscenario(IndiceEscena(*this, poligono));
    if (!escenario) return;
    Bicho* autor = parte.autor;
    const float c[3] = {parte.x, parte.y, parte.z};
    const float semialtura = parte.semialtura;
    const float radio = parte.radio;
    // A hit window may change the list (a broken window leaves it): walk a copy.
    const std::vector<Bicho*> ventanas = escenario->ventanas;
    for (Bicho* ventana : ventanas) {
        if (!ventana || ventana == autor) continue;
        const Vector3D& p = ventana->GetPosicion();
        if (!(p.z > c[2] - semialtura && p.z < c[2] + semialtura)) continue;
        const float dx = p.x - c[0], dy = p.y - c[1];
        if (!(dx * dx + dy * dy < radio * radio)) continue;
        if (explosion->IsGolpeado(ventana)) continue;
        DescImpacto impacto;
        impacto.Inicializa(IMPACTO_EXPLOSION_VENTANA);
        ParametrosExplosion parametros;
        parametros.autor = autor;
        parametros.impacto = &impacto;
        parametros.x = c[0];
        parametros.y = c[1];
        parametros.z = c[2];
        parametros.poligono = poligono;
        ventana->RecibeEvento(EVENTO_EXPLOSION, &parametros);
        explosion->AnadeGolpeado(ventana);
    }
}
