// What the visions and the sight lines read of the running world (Percepcion/MundoVista.h).
#include "Juego/Bichos/Dummy.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mapa/VolumenEspecial.h"
#include "Juego/Percepcion/LineasVista.h"
#include "Juego/Percepcion/MundoVista.h"
#include "Juego/Percepcion/Testigo.h"

CListaProtegida<Bicho*>* GetOcluyentesMundo()
{
    return g_Mundo != nullptr ? &g_Mundo->Listas().GetListaOclu() : nullptr;
}

// The world's special volumes, in the order of its list.
int32_t GetNumVolumenesVistaMundo()
{
    return g_Mundo != nullptr ? g_Mundo->ObjetosEscena().GetVolumenesEspeciales().GetCuenta() : 0;
}

bool GetVolumenVistaMundo(int32_t indice, VolumenEspecialVista& salida)
{
    if (g_Mundo == nullptr || indice < 0) return false;
    CLista<VolumenEspecial*>& lista = g_Mundo->ObjetosEscena().GetVolumenesEspeciales();
    NodoAnillo* n = lista.GetPrimero();
    for (int32_t i = 0; i < indice && n != lista.GetCabeza(); ++i) n = n->siguiente;
    const VolumenEspecial* v = n != lista.GetCabeza() ? CLista<VolumenEspecial*>::Valor(n) : nullptr;
    if (v == nullptr) return false;
    salida.flags = v->flags;
    salida.poligonos[0] = v->poligonos[0];
    salida.poligonos[1] = v->poligonos[1];
    salida.volumen = v->volumen.get();
    salida.posicion = v->posicion;
    salida.angulo = v->angulo;
    return true;
}

// The world's per-scene interest masks come with the world-level lists; until they exist every
// scene may hold a candidate.
bool HayCandidatosVistaMundo(const Bicho*, uint64_t) { return true; }

uint32_t TomaSelloVistaMundo() { return g_Mundo != nullptr ? g_Mundo->AvanzaMarcaVisita() : 0; }

namespace {

Escenario* EscenarioMundo(int32_t escenario)
{
    ListaEscenarios* lista = g_Mundo != nullptr ? g_Mundo->Gestores().GetEscenarios().get() : nullptr;
    return lista != nullptr ? lista->GetEscenario(escenario) : nullptr;
}

}  // namespace

bool IsEscenarioNocturnoMundo(int32_t escenario)
{
    const Escenario* e = EscenarioMundo(escenario);
    return e != nullptr && e->modoLuz == Escenario::LUZ_NOCHE;
}

float GetFactorVentanaMundo(int32_t escenario, int32_t piso)
{
    const Escenario* e = EscenarioMundo(escenario);
    return e != nullptr && piso >= 0 && piso < 4 ? e->factoresVision[piso] : 1.0f;
}

CListaProtegida<Dummy*>* GetDummiesMundo() { return g_Mundo != nullptr ? &g_Mundo->Listas().GetDummies() : nullptr; }

bool GetTestigoMundo(Vector3D& posicion, PoligonoMapa*& poligono)
{
    const Testigo* testigo = g_Mundo != nullptr ? g_Mundo->Gestores().GetTestigo().get() : nullptr;
    if (testigo == nullptr || !testigo->IsVisible() || testigo->GetPoligono() == nullptr) return false;
    const float* p = testigo->GetPosicion();
    posicion = {p[0], p[1], p[2]};
    poligono = testigo->GetPoligono();
    return true;
}
void AvisaTestigoMundo(Bicho* bicho)
{
    if (g_Mundo != nullptr) g_Mundo->AvisaTestigo(bicho);
}
