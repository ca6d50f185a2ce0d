// The world's ambient light mode and its lights: reading the mode, making, finding and removing
// lights, and the two questions the rest of the game asks: whether a point is lit (what soldiers
// can see by night) and how a creature there is lit (its shadow). Both ask the lights of the
// standing street lamps too, after the world's own.
#include <bit>

#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Mundo/Mundo.h"
#include "base/CompararTextos.h"
#include "base/RegistroCaras.h"
#include "Juego/Comun/MundoGrabaComun.h"
#include "data/NodoDatos.h"

namespace {

CaraLuces* g_caraLuces = nullptr;

constexpr int32_t MODO_NORMAL = 0;
constexpr int32_t MODO_NOCHE = 1;
constexpr int32_t MODO_SEPIA = 2;
constexpr int32_t MODO_TINTE = 3;

// Takes the light's graphic out of its view when it was initialised, empties its lists and frees it.
void LiberaLuz(Luz* luz)
{
    CaraLuces* cara = g_caraLuces;
    if (!luz || !cara) return;
    if (cara->IsInicializada(luz)) cara->QuitaGrafico(luz);
    cara->VaciaListas(luz);
    cara->Destruye(luz);
}

bool IsVerdadero(const NodoDatos* nodo, const char* clave)
{
    const NodoDatos* hijo = nodo->GetHijo(clave);
    return hijo && hijo->ValorBool();
}

}  // namespace

namespace {
bool HayLuces() { return g_caraLuces != nullptr; }
const AltaGrupoCara ALTA_LUCES{"CaraLuces", "the world's lights", "perception", &HayLuces};
}  // namespace

void PonCaraLuces(CaraLuces* cara) { g_caraLuces = cara; }
CaraLuces* GetCaraLuces() { return g_caraLuces; }

void Mundo::LeeLuzAmbiente(const NodoDatos* nodo)
{
    if (!nodo) return;
    alumbrado.SetModoLuz(IsVerdadero(nodo, "NOCTURNA") ? MODO_NOCHE : MODO_NORMAL);
    if (IsVerdadero(nodo, "VIRADO_SEPIA")) alumbrado.SetModoLuz(MODO_SEPIA);
    if (const NodoDatos* tinte = nodo->GetHijo("COLORIZE"); tinte && tinte->GetNumHijos() == 3) {
        alumbrado.SetModoLuz(MODO_TINTE);
        for (int32_t i = 0; i < 3; ++i) {
            const NodoDatos* valor = tinte->GetHijoIndice(i);
            alumbrado.GetColorize()[i] = uint8_t(valor ? valor->ValorInt() : 0);
        }
    }
}

namespace {

// Asks `pregunta` of every light of a scenario, the world's own lights first and then the lights
// of its street lamps, until one answers true; whether one did.
template <class F>
bool AlgunaLuz(LucesMundo& alumbrado, CaraLuces& cara, int32_t escenario, F pregunta)
{
    CIteradorLista<Luz*> it;
    for (it.Inicia(&alumbrado.GetLuces(), true); !it.IsFinal(); it.Avanza()) {
        Luz* l = it.Actual();
        if (l && cara.GetEscenario(l) == escenario && pregunta(l)) return true;
    }
    it.Termina();
    ServiciosEfectosMundo& lamparas = GetServiciosEfectosMundo();
    CIteradorLista<Farola*> farolas;
    for (farolas.Inicia(&alumbrado.GetFarolas(), true); !farolas.IsFinal(); farolas.Avanza()) {
        Luz* l = farolas.Actual() ? lamparas.GetLuzFarola(farolas.Actual()) : nullptr;
        if (l && cara.GetEscenario(l) == escenario && pregunta(l)) return true;
    }
    return false;
}

}  // namespace

bool Mundo::IsPuntoIluminado(const Vector3D& punto, int32_t escenario, Luz** luz)
{
    if (alumbrado.GetModoLuz() == MODO_SEPIA || alumbrado.GetModoLuz() == MODO_TINTE) return false;
    if (alumbrado.GetModoLuz() != MODO_NOCHE) return true;
    const Escenario* e = gestores.GetEscenarios() ? gestores.GetEscenarios()->GetEscenario(escenario) : nullptr;
    // A scenario the world does not know is taken for one without night light.
    if (!e || e->modoLuz != Escenario::LUZ_NOCHE) return true;
    CaraLuces* cara = g_caraLuces;
    if (!cara) return false;
    return AlgunaLuz(alumbrado, *cara, escenario, [&](Luz* l) {
        if (!cara->ContienePunto(l, punto)) return false;
        if (luz) *luz = l;
        return true;
    });
}

void Mundo::GetIluminacion(const Vector3D& punto, int32_t escenario, Iluminacion& salida)
{
    const Escenario* e = gestores.GetEscenarios() ? gestores.GetEscenarios()->GetEscenario(escenario) : nullptr;
    const Escenario porDefecto;
    const Escenario& esc = e ? *e : porDefecto;
    salida.anguloSombra = std::bit_cast<uint32_t>(esc.anguloSombra);
    salida.elongacionSombra = esc.elongSombra;
    salida.luz = nullptr;
    if (esc.modoLuz != Escenario::LUZ_NOCHE) {
        salida.iluminado = alumbrado.GetModoLuz() == MODO_SEPIA || alumbrado.GetModoLuz() == MODO_TINTE ? 0 : 1;
        return;
    }
    salida.iluminado = 0;
    CaraLuces* cara = g_caraLuces;
    if (!cara) return;
    // The first light whose rim reaches the point gives its shadow, unless a later one lights it.
    AlgunaLuz(alumbrado, *cara, escenario, [&](Luz* l) {
        if (!salida.luz) {
            if (!cara->AlcanzaPunto(l, punto)) return false;
            salida.luz = l;
        }
        salida.iluminado = cara->ContienePunto(l, punto) ? 1 : 0;
        if (salida.iluminado) salida.luz = l;
        return salida.iluminado != 0;
    });
    if (salida.luz)
        cara->CalculaSombra(salida.luz, punto, salida.anguloSombra, salida.elongacionSombra, !salida.iluminado);
}

Luz* Mundo::CreaLuz(const char* nombre, bool conLuz3D)
{
    CaraLuces* cara = g_caraLuces;
    Luz* luz = cara ? cara->Crea(nombre, conLuz3D) : nullptr;
    if (!luz) return nullptr;
    // A light that cannot be listed (the list is walked) is still the caller's to use and to
    // remove with `QuitaLuz`.
    alumbrado.GetLuces().AnadePropio(luz, &LiberaLuz);
    return luz;
}

void Mundo::QuitaLuz(Luz* luz)
{
    if (NodoAnillo* n = alumbrado.GetLuces().BuscaValor(luz)) alumbrado.GetLuces().QuitaNodo(n);
    LiberaLuz(luz);
}

Luz* Mundo::BuscaLuz(const char* nombre)
{
    CaraLuces* cara = g_caraLuces;
    if (!nombre || !cara) return nullptr;
    CIteradorLista<Luz*> it;
    for (it.Inicia(&alumbrado.GetLuces(), true); !it.IsFinal(); it.Avanza()) {
        Luz* l = it.Actual();
        const char* suyo = l ? cara->GetNombre(l) : nullptr;
        if (suyo && IgualesSinMayusculas(suyo, nombre)) return l;
    }
    return nullptr;
}

namespace {
// A light's block takes at least its flags, scenario, radii, points, footprints, empty name and
// its 3D light's presence byte.
constexpr uint32_t TAM_MINIMO_LUZ = 90;
}  // namespace

bool Mundo::GrabaCargaLuces(int32_t direccion, FlujoGrabaCarga* flujo)
{
    CaraLuces* cara = g_caraLuces;
    CListaPropia<Luz>& luces = alumbrado.GetLuces();
    int32_t n = luces.GetCuenta();
    if (mundo_graba::Cuenta(direccion, n, TAM_MINIMO_LUZ, flujo) != 0) return false;
    if (n > 0 && !cara) return false;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = luces.GetPrimero(); nodo != luces.GetCabeza(); nodo = nodo->siguiente)
            if (cara->GrabaCarga(CLista<Luz*>::Valor(nodo), GRABA, flujo) != 0) return false;
        return true;
    }
    luces.VaciaBorrando();
    for (int32_t i = 0; i < n; ++i) {
        Luz* luz = cara->Crea(nullptr, false);
        if (!luz) return false;
        if (cara->GrabaCarga(luz, CARGA, flujo) != 0 || !luces.AnadePropio(luz, &LiberaLuz)) {
            LiberaLuz(luz);
            return false;
        }
    }
    return true;
}
