#include "Juego/Mundo/MapaInvasionMundo.h"

#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporAlambrada.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/BancoPosiciones.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/MI_Mapa.h"
#include "Juego/Navegacion/RecorridoMapa.h"
#include "data/GrabaCarga.h"

// ---- What the graph asks of the world ------------------------------------------------------------------

int32_t EntornoMapaInvasionMundo::GetNumEscenario(const char* nombre)
{
    return mundo != nullptr && nombre != nullptr ? mundo->GetNumEscenario(nombre) : -1;
}

PoligonoMapa* EntornoMapaInvasionMundo::GetPoligonoBajoPunto(int32_t escenario, const Vector3D& punto)
{
    const GeometriaEscenario* g = mundo != nullptr ? mundo->GetGeometriaEscenario(escenario) : nullptr;
    return g != nullptr ? g->GetPoligonoBajoPunto(punto.x, punto.y, punto.z) : nullptr;
}

int32_t EntornoMapaInvasionMundo::GetEscenarioPoligono(const PoligonoMapa* poligono)
{
    return GetIndiceEscenarioPoligono(poligono);
}

Bicho* EntornoMapaInvasionMundo::BuscaBicho(const char* nombre)
{
    return mundo != nullptr && nombre != nullptr ? mundo->BuscaBicho(nombre) : nullptr;
}

Vector3D EntornoMapaInvasionMundo::GetPosicionBicho(const Bicho* bicho)
{
    return bicho != nullptr ? bicho->GetPosicion() : Vector3D{};
}

PoligonoMapa* EntornoMapaInvasionMundo::GetPoligonoBicho(const Bicho* bicho)
{
    return bicho != nullptr ? bicho->GetPoligono() : nullptr;
}

int32_t EntornoMapaInvasionMundo::GetTipoCompor(const Bicho* bicho)
{
    return bicho != nullptr ? bicho->GetTipoCompor() : 0;
}

Bicho* EntornoMapaInvasionMundo::GetPuertaOtroLado(Bicho* puerta)
{
    if (puerta == nullptr || puerta->GetTipoCompor() != TIPO_COMPOR_PUERTA || puerta->GetDatosTipo() == nullptr)
        return nullptr;
    return BichoDeEnlace(static_cast<const DatosPuerta*>(puerta->GetDatosTipo())->otroLado);
}

// A barbed-wire fence answers from its own record: broken, someone on his way to cut it, and
// whether one of its resolved waiting positions is valid and free.
bool EntornoMapaInvasionMundo::IsAlambradaRota(const Bicho* alambrada)
{
    const ComporAlambrada* c = GetComporAlambrada(alambrada);
    return c != nullptr && c->datos.rota != 0;
}

bool EntornoMapaInvasionMundo::IsAlambradaOcupada(const Bicho* alambrada)
{
    const ComporAlambrada* c = GetComporAlambrada(alambrada);
    return c != nullptr && c->datos.tocada != 0;
}

bool EntornoMapaInvasionMundo::HayEsperaLibreAlambrada(const Bicho* alambrada)
{
    const ComporAlambrada* c = GetComporAlambrada(alambrada);
    if (c == nullptr) return false;
    for (const PosicionNombrada* p : c->datos.esperas)
        if (p != nullptr && p->valida != 0 && p->ocupante == nullptr) return true;
    return false;
}

Posicion* EntornoMapaInvasionMundo::BuscaPosicion(const char* nombre)
{
    BancoPosiciones* banco = mundo != nullptr ? mundo->Gestores().GetBancoPosiciones().get() : nullptr;
    return banco != nullptr && nombre != nullptr ? banco->BuscaPosicion(nombre) : nullptr;
}

bool EntornoMapaInvasionMundo::IsPosicionOcupada(const Posicion* posicion)
{
    const auto* p = dynamic_cast<const PosicionNombrada*>(posicion);
    return p != nullptr && p->ocupante != nullptr;
}

// ---- The reader, the tick step and the save ------------------------------------------------------------

int32_t LectorMapaInvasion::Lee(Mundo& m, const NodoDatos* seccion)
{
    m.Gestores().GetMapaInvasion().reset();
    if (seccion == nullptr) return 0;
    entorno.SetMundo(&m);
    auto* mapa = new (std::nothrow) MI_Mapa(&entorno);
    if (mapa == nullptr) return 1;
    PonPropio(m.Gestores().GetMapaInvasion(), mapa);
    return mapa->Lee(seccion) != 0 ? 1 : 0;
}

void ActorMapaInvasion::Actualiza(Mundo& m)
{
    if (MI_Mapa* mapa = m.Gestores().GetMapaInvasion().get()) mapa->ActualizaContadores();
}

int32_t CompruebaAristasMapaInvasion(Mundo& m, const NodoDatos* seccion)
{
    MI_Mapa* mapa = m.Gestores().GetMapaInvasion().get();
    return mapa != nullptr ? mapa->CompruebaAristas(seccion) : 0;
}

int32_t GrabaCargaMapaInvasion(Mundo& m, int32_t direccion, FlujoGrabaCarga* flujo)
{
    MI_Mapa* mapa = m.Gestores().GetMapaInvasion().get();
    uint8_t presente = mapa != nullptr ? 1 : 0;
    if (GrabaCargaValor(direccion, &presente, flujo) != 0) return 1;
    // The graph comes from the mission: a save that disagrees with it belongs to another one.
    if (direccion == CARGA && presente != (mapa != nullptr ? 1 : 0)) return 1;
    return mapa != nullptr ? mapa->GrabaCarga(direccion, flujo) : 0;
}

MI_Mapa* GetMapaInvasionMundoEnCurso()
{
    return g_Mundo != nullptr ? g_Mundo->Gestores().GetMapaInvasion().get() : nullptr;
}
