#include "Juego/Armas/ComporExplosionMolotov.h"

#include <cstdio>
#include <new>

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Armas/EfectoHumo.h"
#include "Juego/Armas/ExplosionesMundoEnCurso.h"
#include "Juego/Armas/ObjetoEfecto.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetosInventario.h"
#include "Juego/Bichos/CreadoresCompor.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Comun/EntidadReferenciable.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/GeneradorTokens.h"
#include "data/GrabaCarga.h"
#include "data/NodosTexto.h"
#include "data/ParGlobal.h"

namespace {

// The second perception word, where the burning fire shows.
constexpr PalabraEstadoBicho PALABRA_PERCEPCION_B = PALABRA_COMPOR_8;
constexpr int32_t EVENTO_TOCADO = 38;

// The prefixes of the run-time names, and the sizes of the two cylinders.
constexpr const char* PREFIJO_FUEGO = "13VOTOLOMNOISOLPXE13";
constexpr const char* PREFIJO_GAS = "13SAGNOISOLPXE13";
constexpr float RADIO_FUEGO = 35.0f, ALTURA_FUEGO = 20.0f;
constexpr float RADIO_GAS = 50.0f, ALTURA_GAS = 50.0f;

int32_t ParametroEntero(const char* nombre)
{
    return g_ParGlobal != nullptr ? g_ParGlobal->GetDatoInt(g_ParGlobal->BuscaDato(nombre), 0) : 0;
}

NodoDatos* Cilindro(ReservaNodosTexto& r, float radio, float altura)
{
    const NodoBloque::Miembro medidas[] = {r.CreaMiembro("RADIO", r.CreaNumero(radio)),
                                           r.CreaMiembro("ALTURA", r.CreaNumero(altura))};
    NodoDatos* forma[2] = {r.CreaTexto("Cilindro"), r.CreaBloque(medidas, 2)};
    return r.CreaLista(forma, 2);
}

Bicho* CreaExplosion(bool gas, const Vector3D& punto, int32_t escenario)
{
    const char* clase = gas ? "gas cloud" : "Molotov fire";
    const ListaEscenarios* escenarios = GetEscenariosMundoEnCurso();
    const Escenario* e = escenarios != nullptr && escenario >= 0 && escenario < escenarios->GetNumEscenarios()
                             ? escenarios->GetEscenario(escenario)
                             : nullptr;
    if (e == nullptr || e->nombre.empty()) {
        std::fprintf(stderr, "Thrown weapons: no %s, the scene %d is not one of the world's\n", clase, escenario);
        return nullptr;
    }
    char token[TAM_NOMBRE_ENTIDAD] = "";
    if (GeneraNombreMundo(token, gas ? PREFIJO_GAS : PREFIJO_FUEGO) != 0) {
        std::fprintf(stderr, "Thrown weapons: no %s, no name for it\n", clase);
        return nullptr;
    }
    ReservaNodosTexto reserva;
    const NodoDatos* nodo = NodoExplosionLanzable(reserva, gas, token, punto, e->nombre.c_str());
    auto* nuevo = new (std::nothrow) Bicho;
    if (nuevo == nullptr) return nullptr;
    if (nuevo->Lee(nodo) != 0) {
        std::fprintf(stderr, "Thrown weapons: the %s %s does not load\n", clase, token);
        delete nuevo;
        return nullptr;
    }
    nuevo->PreparaEnMundo();
    if (!AnadeBichoMundoEnCurso(nuevo)) {
        delete nuevo;
        return nullptr;
    }
    AnadeBichoListasMundoEnCurso(nuevo, gas ? LISTA_EJEC | LISTA_CHOC : LISTA_EJEC | LISTA_CHOC | LISTA_VISI);
    return nuevo;
}

}  // namespace

const NodoDatos* NodoExplosionLanzable(ReservaNodosTexto& r, bool gas, const char* token, const Vector3D& punto,
                                       const char* escenario)
{
    const float radio = gas ? RADIO_GAS : RADIO_FUEGO, altura = gas ? ALTURA_GAS : ALTURA_FUEGO;
    NodoDatos* xyz[3] = {r.CreaNumero(punto.x), r.CreaNumero(punto.y), r.CreaNumero(punto.z)};
    const NodoBloque::Miembro pos[] = {r.CreaMiembro("XYZ", r.CreaLista(xyz, 3)),
                                       r.CreaMiembro("ESC", r.CreaTexto(escenario))};
    NodoDatos* comportamiento[2] = {r.CreaTexto(gas ? "ComporExplosionGas" : "ComporExplosionMolotov"),
                                    r.CreaBloque(nullptr, 0)};
    const NodoBloque::Miembro raiz[] = {
        r.CreaMiembro("TOKEN", r.CreaTexto(token)),
        r.CreaMiembro("POS", r.CreaBloque(pos, 2)),
        r.CreaMiembro("VOLCOLISION", Cilindro(r, radio, altura)),
        r.CreaMiembro("TIPOCOLISION", r.CreaTexto("ATRAVESABLE")),
        r.CreaMiembro("ZONASELECCION", Cilindro(r, radio, altura)),
        r.CreaMiembro("COMPORTAMIENTO", r.CreaLista(comportamiento, 2)),
    };
    return r.CreaBloque(raiz, 6);
}

Bicho* CreaExplosionMolotov(const Vector3D& punto, int32_t escenario) { return CreaExplosion(false, punto, escenario); }

Bicho* CreaExplosionGas(const Vector3D& punto, int32_t escenario) { return CreaExplosion(true, punto, escenario); }

// ---- The fire --------------------------------------------------------------------------------

int32_t ComporExplosionMolotov::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    ticksFuego = ParametroEntero("TICKS_EXPLOSION_MOLOTOV_VOLUMEN");
    ticksAnimacion = ParametroEntero("TICKS_EXPLOSION_MOLOTOV_ANIMACION");
    return 0;
}

int32_t ComporExplosionMolotov::SetDueno(Bicho* nuevoDueno)
{
    if (ComporConGrabacion::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    dueno->PonEstado(PALABRA_PERCEPCION_B, PERCEPCION_B_FUEGO);
    CreaEfectosExplosionMundo(dueno->GetPosicion(), dueno->GetPoligono(), TAMANO_EFECTO);
    return 0;
}

void ComporExplosionMolotov::Actualiza()
{
    if (dueno == nullptr) return;
    if (ticksAnimacion > 0) --ticksAnimacion;
    if (ticksFuego > 0) --ticksFuego;
    if (ticksAnimacion == 0 && ticksFuego == 0) {
        dueno->QuitaEstado(PALABRA_PERCEPCION_B, PERCEPCION_B_FUEGO);
        BorraBichoMundo(dueno);
    }
}

void ComporExplosionMolotov::RecibeEvento(int32_t codigo, void* parametro)
{
    auto* tocado = static_cast<Bicho*>(parametro);
    if (codigo != EVENTO_TOCADO || ticksFuego <= 0 || tocado == nullptr || dueno == nullptr) return;
    DescImpacto descriptor;
    descriptor.Inicializa(PLANTILLA_IMPACTO_FUEGO);
    ImpactoBicho impacto;
    impacto.descriptor = &descriptor;
    impacto.x = dueno->GetPosicion().x;
    impacto.y = dueno->GetPosicion().y;
    impacto.z = dueno->GetPosicion().z;
    impacto.poligono = dueno->GetPoligono();
    tocado->RecibeEvento(EVENTO_IMPACTO, &impacto);
}

int32_t ComporExplosionMolotov::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &ticksFuego, f) != 0 || GrabaCargaValor(d, &ticksAnimacion, f) != 0) return 1;
    return d == CARGA && (ticksFuego < 0 || ticksAnimacion < 0) ? 1 : 0;
}

// ---- The gas cloud ---------------------------------------------------------------------------

int32_t ComporExplosionGas::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    ticksGas = ParametroEntero("TICKS_EXPLOSION_GAS");
    retardo = RETARDO;
    return 0;
}

int32_t ComporExplosionGas::SetDueno(Bicho* nuevoDueno)
{
    if (ComporConGrabacion::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    dueno->PonEstado(PALABRA_INTERFAZ, RECOGIDA_ARMA);
    ObjetoEfecto* efecto = CreaObjetoEfecto("HUMO_GAS");
    auto* humo = dynamic_cast<EfectoHumoGas*>(efecto);
    if (humo == nullptr || humo->Inicia(dueno->GetEscenario(), dueno->GetPosicion(), BOCANADAS_HUMO, OSCURO_HUMO,
                                        DIVISOR_HUMO, DURACION_HUMO) != 0) {
        delete efecto;
        return 0;
    }
    AnadeObjetoEfectoMundo(humo);
    return 0;
}

void ComporExplosionGas::Actualiza()
{
    if (dueno == nullptr) return;
    if (retardo > 0)
        --retardo;
    else if (ticksGas > 0)
        --ticksGas;
    else
        BorraBichoMundo(dueno);
}

void ComporExplosionGas::RecibeEvento(int32_t codigo, void* parametro)
{
    auto* tocado = static_cast<Bicho*>(parametro);
    if (codigo != EVENTO_TOCADO || retardo > 0 || ticksGas <= 0 || tocado == nullptr) return;
    tocado->RecibeEvento(EVENTO_GASEADO, nullptr);
}

int32_t ComporExplosionGas::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &ticksGas, f) != 0 || GrabaCargaValor(d, &retardo, f) != 0) return 1;
    return d == CARGA && (ticksGas < 0 || retardo < 0 || retardo > RETARDO) ? 1 : 0;
}

Compor* CreaComporExplosionMolotov() { return new (std::nothrow) ComporExplosionMolotov; }
Compor* CreaComporExplosionGas() { return new (std::nothrow) ComporExplosionGas; }
