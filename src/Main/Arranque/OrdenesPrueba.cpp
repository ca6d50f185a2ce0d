#include "Main/Arranque/OrdenesPrueba.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporAlambrada.h"
#include "Juego/Bichos/ComporInterruptor.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ComporPuerta.h"
#include "Juego/Bichos/ComporRampa.h"
#include "Juego/Bichos/Ente.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Patrullas/ColaEstimulosPatrulla.h"
#include "Juego/IA/Patrullas/EntePatrullaMando.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Motores/ComporConductorRailes.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/TablaTiposOrden.h"
#include "Juego/Personajes/AUDispararRifle.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadorArma.h"
#include "Juego/Personajes/ManejadorArmaUsuario.h"
#include "Main/Arranque/PalabraOpcion.h"
#include "base/CArrayDin.h"

namespace {

// The longest bicho name a line may give: the dispatcher's own limit for a target's name.
constexpr size_t kMaximoNombre = 31;
constexpr int32_t kMaximoTick = 1000000;
// The turning rate a motor taken in hand is given: a few degrees a tick, though the ride holds no
// turning key.
constexpr uint32_t kRitmoGiroMano = 0x02000000u;
// The fastest a motor may be asked to move, in units a tick: far above any motor's own top speed,
// which each motor keeps to.
constexpr float kMaximaVelocidadMotor = 100.0f;

// The events a recorded run may tell a bicho: the parameter a receiver reads is fixed by the
// event, so an event is sent only with the parameter its receiver expects, and only to the kind of
// bicho that reads it (the same number means other things, with other parameters, elsewhere).
enum class ParametroEvento {
    OTRO_BICHO,  // a bicho, which the line must name
    DANO,  // an impact of a fixed damage from no source, the line giving the damage
    NINGUNO,  // nothing: the line names the bicho alone
};
// The behaviour kind of a patrol's soldier.
constexpr int32_t kTipoComporPatrullero = 8;
bool IsPatrullero(Bicho* b) { return b->GetTipoCompor() == kTipoComporPatrullero; }
// A soldier of either kind: the patrol's or the scripted one, who both take 146 as a blow and 147 as
// being tied while they lie.
bool IsSoldado(Bicho* b) { return IsPatrullero(b) || dynamic_cast<ComporAlemanScript*>(b->GetCompor()) != nullptr; }
struct EventoPermitido {
    int32_t numero;
    ParametroEvento parametro;
    bool (*receptor)(Bicho* b);  // null: the line names an ente, which takes the event
};
const EventoPermitido kEventosPermitidos[] = {
    // A rail vehicle's driver is seated in the vehicle, as the vehicle's cabin does.
    {EVENTO_CONDUCTOR_RAIL_VEHICULO, ParametroEvento::OTRO_BICHO,
     [](Bicho* b) { return dynamic_cast<ComporConductorRailes*>(b->GetCompor()) != nullptr; }},
    // A player character is hurt, as a weapon's impact hurts him.
    {EVENTO_IMPACTO, ParametroEvento::DANO,
     [](Bicho* b) { return dynamic_cast<ComporUsuario*>(b->GetCompor()) != nullptr; }},
    // A soldier of either kind is knocked out (for the time his difficulty gives a blow) and tied
    // while he lies; a patrol's soldier is woken or untied by another.
    {146, ParametroEvento::NINGUNO, IsSoldado},
    {147, ParametroEvento::NINGUNO, IsSoldado},
    {148, ParametroEvento::OTRO_BICHO, IsPatrullero},
    // A patrol is told to search where its squad stands (its soldiers take 186 as a push).
    {EVENTO_BUSCA_AQUI, ParametroEvento::NINGUNO, nullptr},
    // A garage door is lowered or raised, as a vehicle's driver asks it at the door.
    {ComporPuertaGaraje::EVENTO_BAJA, ParametroEvento::NINGUNO,
     [](Bicho* b) { return dynamic_cast<ComporPuertaGaraje*>(b->GetCompor()) != nullptr; }},
    {ComporPuertaGaraje::EVENTO_SUBE, ParametroEvento::NINGUNO,
     [](Bicho* b) { return dynamic_cast<ComporPuertaGaraje*>(b->GetCompor()) != nullptr; }},
    // A ramp is raised or lowered, as its switch tells it (the reply it writes is dropped).
    {ComporRampa::EVENTO_SUBE, ParametroEvento::NINGUNO,
     [](Bicho* b) { return dynamic_cast<ComporRampa*>(b->GetCompor()) != nullptr; }},
    {ComporRampa::EVENTO_BAJA, ParametroEvento::NINGUNO,
     [](Bicho* b) { return dynamic_cast<ComporRampa*>(b->GetCompor()) != nullptr; }},
};
// The impact template whose damage is the value it is given.
constexpr int32_t kPlantillaDanoFijo = 20;
constexpr int32_t kMaximoDano = 100000;

const EventoPermitido* BuscaEventoPermitido(int32_t numero)
{
    for (const EventoPermitido& e : kEventosPermitidos)
        if (e.numero == numero) return &e;
    return nullptr;
}

// The row of the event that this bicho takes (one number may be taken by bichos of several kinds).
const EventoPermitido* BuscaEventoPermitido(int32_t numero, Bicho* b)
{
    for (const EventoPermitido& e : kEventosPermitidos)
        if (e.numero == numero && (e.receptor == nullptr || e.receptor(b))) return &e;
    return nullptr;
}

std::vector<std::string> Palabras(const std::string& linea)
{
    std::vector<std::string> palabras;
    size_t i = 0;
    while (i < linea.size()) {
        while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
        const size_t inicio = i;
        while (i < linea.size() && linea[i] != ' ' && linea[i] != '\t') ++i;
        if (i > inicio) palabras.push_back(linea.substr(inicio, i - inicio));
    }
    return palabras;
}

bool Entero(const std::string& palabra, int64_t minimo, int64_t maximo, int32_t& valor)
{
    if (palabra.empty() || palabra.size() > 12) return false;
    char* fin = nullptr;
    errno = 0;
    const long long n = std::strtoll(palabra.c_str(), &fin, 10);
    if (errno != 0 || fin == nullptr || *fin != '\0' || n < minimo || n > maximo) return false;
    valor = int32_t(n);
    return true;
}

bool Real(const std::string& palabra, float& valor)
{
    if (palabra.empty()) return false;
    char* fin = nullptr;
    const float v = std::strtof(palabra.c_str(), &fin);
    if (fin == nullptr || *fin != '\0' || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

bool Nombre(const std::string& palabra)
{
    if (palabra.empty() || palabra.size() > kMaximoNombre) return false;
    return std::all_of(palabra.begin(), palabra.end(), [](char c) { return uint8_t(c) > ' ' && uint8_t(c) < 127; });
}

int32_t BuscaTipoOrden(const std::string& nombre)
{
    for (int32_t i = 0; i < NUM_TIPOS_ORDEN; ++i)
        if (nombre == TablaTiposOrden[i].nombre) return i;
    return -1;
}

// One line that is not blank nor a comment; empty when it is good.
std::string LeeLinea(std::vector<std::string> p, EntradaOrdenes& e)
{
    if (!Entero(p[0], 0, kMaximoTick, e.tick)) return "'" + p[0] + "' is not a tick (0 to 1000000)";
    if (p.size() < 2) return "a tick with nothing to send";
    const std::string& clase = p[1];
    if (clase == "MISION") {
        if (p.size() != 3) return "MISION takes one mission event code";
        if (p[2].size() > 4 || !Nombre(p[2])) return "'" + p[2] + "' is not a mission event code (1 to 4 characters)";
        e.clase = ClaseEntradaOrdenes::MISION;
        e.codigo = EmpaquetaCodigo(p[2].c_str());
        return "";
    }
    if (clase == "PATRULLA") {
        if (p.size() > 4 && p.back() == "CORRIENDO") {
            e.corriendo = true;
            p.pop_back();
        }
        if (p.size() != 6 || (p[3] != "MARCHA" && p[3] != "RODEA") || !Nombre(p[2]) || !Real(p[4], e.x) ||
            !Real(p[5], e.y))
            return "PATRULLA takes a patrol, MARCHA or RODEA and a point: <patrol> MARCHA x y [CORRIENDO]";
        e.clase = ClaseEntradaOrdenes::PATRULLA;
        e.bicho = p[2];
        e.mando = p[3] == "MARCHA" ? MandoPatrulla::MARCHA : MandoPatrulla::RODEA;
        e.conPunto = true;
        return "";
    }
    if (clase == "MOTOR") {
        const char* uso = "MOTOR takes a bicho, then a point or ADELANTE and ticks (1 to 1000000), and a speed (above "
                          "0, up to 100): <bicho> x y <speed> | <bicho> ADELANTE <ticks> <speed>";
        if (p.size() != 6 || !Nombre(p[2]) || !Real(p[5], e.velocidad) || !(e.velocidad > 0.0f) ||
            e.velocidad > kMaximaVelocidadMotor)
            return uso;
        if (p[3] == "ADELANTE") {
            if (!Entero(p[4], 1, kMaximoTick, e.ticksMano)) return uso;
        } else if (Real(p[3], e.x) && Real(p[4], e.y)) {
            e.conPunto = true;
        } else {
            return uso;
        }
        e.clase = ClaseEntradaOrdenes::MOTOR;
        e.bicho = p[2];
        return "";
    }
    if (clase == "MOCHILA") {
        if (p.size() != 4 || !Nombre(p[2]) || !Nombre(p[3])) return "MOCHILA takes a bicho and an item: <bicho> <item>";
        e.clase = ClaseEntradaOrdenes::MOCHILA;
        e.bicho = p[2];
        e.otro = p[3];
        return "";
    }
    if (clase != "ORDEN" && clase != "EVENTO")
        return "'" + clase + "' is not ORDEN, EVENTO, MISION, PATRULLA, MOTOR or MOCHILA";
    if (p.size() < 4) return clase + " takes a bicho and " + (clase == "ORDEN" ? "an order" : "an event number");
    if (!Nombre(p[2])) return "'" + p[2] + "' is not a bicho name";
    e.bicho = p[2];
    if (clase == "EVENTO") {
        e.clase = ClaseEntradaOrdenes::EVENTO;
        const EventoPermitido* permitido = nullptr;
        if (!Entero(p[3], INT32_MIN, INT32_MAX, e.numero)) return "'" + p[3] + "' is not an event number";
        if ((permitido = BuscaEventoPermitido(e.numero)) == nullptr)
            return "event " + p[3] + " cannot be sent by a recorded run";
        if (permitido->parametro == ParametroEvento::DANO) {
            if (p.size() != 5u || !Entero(p[4], 1, kMaximoDano, e.dano))
                return "event " + p[3] + " takes a damage (1 to " + std::to_string(kMaximoDano) + ")";
            return "";
        }
        if (permitido->parametro == ParametroEvento::NINGUNO)
            return p.size() == 4u ? "" : "event " + p[3] + " takes nothing more";
        if (p.size() != 5u) return "event " + p[3] + " takes another bicho";
        if (!Nombre(p[4])) return "'" + p[4] + "' is not a bicho name";
        e.otro = p[4];
        return "";
    }
    e.clase = ClaseEntradaOrdenes::ORDEN;
    if (p.size() > 4 && p.back() == "CORRIENDO") {
        e.corriendo = true;
        p.pop_back();
    }
    e.numero = BuscaTipoOrden(p[3]);
    if (e.numero < 0) return "unknown order '" + p[3] + "'";
    switch (GetTipoParametrosOrden(e.numero)) {
    case PARAM_NINGUNO:
        if (p.size() != 4) return p[3] + " takes no parameter";
        return "";
    case PARAM_PUNTO:
        if (p.size() != 6 || !Real(p[4], e.x) || !Real(p[5], e.y)) return p[3] + " takes a point: x y";
        e.conPunto = true;
        return "";
    case PARAM_BICHO: {
        // The backpack order may go without a bicho, as the interface sends it.
        const TipoOrden* tipo = GetTipoOrden(e.numero);
        if (p.size() == 4 && tipo != nullptr && tipo->variante == VARIANTE_BICHO_OPCIONAL) return "";
        if (p.size() != 5 || !Nombre(p[4])) return p[3] + " takes a bicho";
        e.otro = p[4];
        return "";
    }
    case PARAM_DUMMY:
        if (p.size() != 5 || !Nombre(p[4])) return p[3] + " takes the bicho whose dummy it aims at";
        e.otro = p[4];
        return "";
    case PARAM_DOS_PUNTOS:
        if (p.size() != 8 || !Real(p[4], e.x) || !Real(p[5], e.y) || !Real(p[6], e.x2) || !Real(p[7], e.y2))
            return p[3] + " takes two points: x y x y";
        e.conPunto = e.conDosPuntos = true;
        return "";
    case PARAM_VALLA:
        if (p.size() != 9 || !Nombre(p[4]) || !Real(p[5], e.x) || !Real(p[6], e.y) || !Real(p[7], e.x2) ||
            !Real(p[8], e.y2))
            return p[3] + " takes a fence and the points either side of it: <fence> x y x y";
        e.otro = p[4];
        e.conPunto = e.conDosPuntos = true;
        return "";
    case PARAM_FACHADA:
        if (p.size() != 7 || !Entero(p[4], 0, INT32_MAX, e.fachada) || !Real(p[5], e.x) || !Real(p[6], e.y))
            return p[3] + " takes a facade and the point at its foot: <facade> x y";
        e.conPunto = true;
        return "";
    case PARAM_PARED:
        if (p.size() != 6 || !Real(p[4], e.x) || !Real(p[5], e.y)) return p[3] + " takes a point by a wall: x y";
        e.conPunto = true;
        return "";
    case PARAM_MOVER_FACHADA:
        if (p.size() != 8 || !Entero(p[4], 0, INT32_MAX, e.fachada) || !Real(p[5], e.x) || !Real(p[6], e.y) ||
            !Real(p[7], e.z))
            return p[3] + " takes a facade and a point on it: <facade> x y z";
        e.conPunto = true;
        return "";
    case PARAM_TRAMPA:
        if (p.size() != 8 || !Nombre(p[4]) || !Nombre(p[5]) || !Real(p[6], e.x) || !Real(p[7], e.y))
            return p[3] + " takes an item, a trap and a point: <item> <trap> x y";
        e.otro = p[4];
        e.objetivo = p[5];
        e.conPunto = true;
        return "";
    default: return p[3] + " takes parameters a recorded run cannot give";
    }
}

// How far from its point a wall order's wall may be.
constexpr float kAlcancePared = 30.0f;

// The solid wall edge nearest to (x, y) within kAlcancePared in the scene of the floor; null when
// none (the first found of equally near ones).
TramoPoligono* TramoParedCercano(const PoligonoMapa& suelo, float x, float y)
{
    if (suelo.geometria == nullptr) return nullptr;
    CArrayDin<TramoPoligono*> tramos("TramoParedCercano");
    suelo.geometria->BuscaTramosParedCerca({x, y}, kAlcancePared, tramos);
    TramoPoligono* mejor = nullptr;
    float menor = 0.0f;
    for (int32_t i = 0; i < tramos.GetCuenta(); ++i) {
        const Punto2D pie = ProyectaPuntoEnTramo({x, y}, *tramos[i]);
        const float d = (pie.x - x) * (pie.x - x) + (pie.y - y) * (pie.y - y);
        if (mejor == nullptr || d < menor) mejor = tramos[i], menor = d;
    }
    return mejor;
}

Bicho* BuscaBicho(const std::string& nombre)
{
    return g_Mundo != nullptr && g_Mundo->IsCargado() ? g_Mundo->BuscaBicho(nombre.c_str()) : nullptr;
}

// The point (x, y) on the floor under it in the scenario of the floor `donde`, at its height there;
// false, with `error` saying which point had no floor, when there is none.
bool PuntoSobreSuelo(const PoligonoMapa* donde, float x, float y, PosMundo& pos, std::string& error)
{
    PoligonoMapa* p =
        donde != nullptr && donde->geometria != nullptr ? donde->geometria->GetPoligonoEnPunto(x, y) : nullptr;
    if (p == nullptr) {
        char texto[64];
        std::snprintf(texto, sizeof texto, "no floor under %.2f %.2f", double(x), double(y));
        error = texto;
        return false;
    }
    pos = {x, y, p->GetAlturaEn(x, y), p};
    return true;
}

// A patrol's command: the floor under the point in the scenario of its sergeant.
bool MandaPatrulla(const EntradaOrdenes& e, const std::string& linea, std::string& error)
{
    Ente* ente = g_Mundo != nullptr && g_Mundo->IsCargado() ? g_Mundo->BuscaEnte(e.bicho.c_str()) : nullptr;
    EntePatrulla* patrulla = GetEntePatrulla(ente);
    if (patrulla == nullptr) {
        error = linea + "the mission has no patrol '" + e.bicho + "'";
        return false;
    }
    PosMundo sargento;
    const PoligonoMapa* donde = GetPosSargentoPatrulla(*patrulla, sargento) ? sargento.poligono : nullptr;
    PosMundo punto;
    if (!PuntoSobreSuelo(donde, e.x, e.y, punto, error)) {
        error = linea + error + " where the sergeant of '" + e.bicho + "' stands";
        return false;
    }
    const bool hecho = e.mando == MandoPatrulla::MARCHA ? MarchaPatrulla(*patrulla, punto, e.corriendo)
                                                        : RodeaPatrulla(*patrulla, punto, e.corriendo);
    if (!hecho) error = linea + "the patrol '" + e.bicho + "' has not started yet or has no soldier to lead it";
    return hecho;
}

// A motor's move request: the floor under the point in the bicho's scenario, at its height there.
bool MueveMotor(Bicho& b, const EntradaOrdenes& e, const std::string& linea, std::string& error)
{
    Motor* motor = b.GetMotor();
    if (motor == nullptr) {
        error = linea + "'" + e.bicho + "' has no motor";
        return false;
    }
    if (e.ticksMano > 0) {
        const float v = e.velocidad;
        if (!motor->Conduce(kRitmoGiroMano, v, v, v, v) && (motor->GetFlags() & MOTOR_CONTROL_MANUAL) == 0) {
            error = linea + "the motor of '" + e.bicho + "' cannot be driven by hand";
            return false;
        }
        return true;
    }
    PosMundo destino;
    if (!PuntoSobreSuelo(b.GetPoligono(), e.x, e.y, destino, error)) {
        error = linea + error + " in the scenario of '" + e.bicho + "'";
        return false;
    }
    motor->IrA(&destino, e.velocidad, 0);
    return true;
}

}  // namespace

bool LeeEntradasOrdenes(const std::string& texto, std::vector<EntradaOrdenes>& entradas, std::string& error)
{
    entradas.clear();
    error.clear();
    int32_t numero = 0;
    size_t inicio = 0;
    while (inicio < texto.size()) {
        size_t fin = texto.find('\n', inicio);
        if (fin == std::string::npos) fin = texto.size();
        std::string linea = texto.substr(inicio, fin - inicio);
        inicio = fin + 1;
        ++numero;
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        const std::vector<std::string> palabras = Palabras(linea);
        if (palabras.empty() || palabras[0][0] == '#') continue;
        EntradaOrdenes e;
        e.linea = numero;
        const std::string motivo = LeeLinea(palabras, e);
        if (!motivo.empty()) {
            entradas.clear();
            error = "line " + std::to_string(numero) + ": " + motivo;
            return false;
        }
        entradas.push_back(std::move(e));
    }
    std::stable_sort(entradas.begin(), entradas.end(),
                     [](const EntradaOrdenes& a, const EntradaOrdenes& b) { return a.tick < b.tick; });
    return true;
}

bool EnviaEntradaOrdenes(const EntradaOrdenes& e, std::string& error)
{
    const std::string linea = "line " + std::to_string(e.linea) + ": ";
    if (e.clase == ClaseEntradaOrdenes::MISION) {
        if (!LanzaEventoIntendencia(e.codigo)) {
            error = linea + "the mission has no mission logic to raise the event";
            return false;
        }
        return true;
    }
    if (e.clase == ClaseEntradaOrdenes::PATRULLA) return MandaPatrulla(e, linea, error);
    if (e.clase == ClaseEntradaOrdenes::EVENTO) {
        const EventoPermitido* permitido = BuscaEventoPermitido(e.numero);
        if (permitido != nullptr && permitido->receptor == nullptr) {
            Ente* ente = g_Mundo != nullptr && g_Mundo->IsCargado() ? g_Mundo->BuscaEnte(e.bicho.c_str()) : nullptr;
            if (ente == nullptr) {
                error = linea + "the mission has no ente '" + e.bicho + "'";
                return false;
            }
            ente->RecibeEvento(e.numero, nullptr);
            return true;
        }
    }
    Bicho* b = BuscaBicho(e.bicho);
    if (b == nullptr) {
        error = linea + "the mission has no bicho '" + e.bicho + "'";
        return false;
    }
    Bicho* otro = nullptr;
    if (!e.otro.empty() && (otro = BuscaBicho(e.otro)) == nullptr) {
        error = linea + "the mission has no bicho '" + e.otro + "'";
        return false;
    }
    Bicho* objetivo = nullptr;
    if (!e.objetivo.empty() && (objetivo = BuscaBicho(e.objetivo)) == nullptr) {
        error = linea + "the mission has no bicho '" + e.objetivo + "'";
        return false;
    }
    if (e.clase == ClaseEntradaOrdenes::MOTOR) return MueveMotor(*b, e, linea, error);
    if (e.clase == ClaseEntradaOrdenes::MOCHILA) {
        if (otro == b || otro->GetPortador() != nullptr || !b->CabeObjeto(otro)) {
            error = linea + "'" + e.bicho + "' cannot take '" + e.otro + "' in his backpack";
            return false;
        }
        b->CogeObjeto(otro, 0, -1, -1);
        return true;
    }
    if (e.clase == ClaseEntradaOrdenes::EVENTO) {
        const EventoPermitido* permitido = BuscaEventoPermitido(e.numero, b);
        if (permitido == nullptr) {
            error = linea + "'" + e.bicho + "' does not take event " + std::to_string(e.numero);
            return false;
        }
        if (permitido->parametro == ParametroEvento::DANO) {
            DescImpacto descriptor;
            descriptor.Inicializa(kPlantillaDanoFijo);
            descriptor.SetValor(e.dano);
            ImpactoBicho impacto;
            impacto.descriptor = &descriptor;
            impacto.x = b->GetPosicion().x;
            impacto.y = b->GetPosicion().y;
            impacto.z = b->GetPosicion().z;
            impacto.poligono = b->GetPoligono();
            b->RecibeEvento(e.numero, &impacto);
            return true;
        }
        b->RecibeEvento(e.numero, otro);
        return true;
    }
    DespachadorOrdenes* despachador = g_Mision != nullptr ? g_Mision->GetDespachador() : nullptr;
    if (despachador == nullptr) {
        error = linea + "the mission has no order dispatcher";
        return false;
    }
    DescripcionFachada* fachada = nullptr;
    if (e.fachada != -1 && (fachada = GetServiciosFachada().BuscaDescripcionFachada(e.fachada)) == nullptr) {
        error = linea + "the mission has no facade " + std::to_string(e.fachada);
        return false;
    }
    Orden orden;
    if (!orden.SetTipo(e.numero)) {
        error = linea + "the order cannot be made";
        return false;
    }
    // The floor under a point of the entry in the bicho's scenario, at its height there.
    const auto suelo = [&](float x, float y, PosMundo& pos) {
        if (PuntoSobreSuelo(b->GetPoligono(), x, y, pos, error)) return true;
        error = linea + error + " in the scenario of '" + e.bicho + "'";
        return false;
    };
    if (ParametrosPunto* punto = orden.Get<ParametrosPunto>()) {
        if (!suelo(e.x, e.y, punto->pos)) return false;
    } else if (ParametrosBicho* parametro = orden.Get<ParametrosBicho>()) {
        parametro->bicho = otro;
    } else if (ParametrosDummy* dummy = orden.Get<ParametrosDummy>()) {
        dummy->dummy = otro != nullptr ? otro->GetDummy() : nullptr;
        if (dummy->dummy == nullptr) {
            error = linea + "'" + e.otro + "' has no dummy";
            return false;
        }
    } else if (ParametrosDosPuntos* puntos = orden.Get<ParametrosDosPuntos>()) {
        if (!suelo(e.x, e.y, puntos->posA) || !suelo(e.x2, e.y2, puntos->posB)) return false;
    } else if (ParametrosValla* valla = orden.Get<ParametrosValla>()) {
        valla->valla = otro;
        if (!suelo(e.x, e.y, valla->posA) || !suelo(e.x2, e.y2, valla->posB)) return false;
    } else if (ParametrosFachada* pared = orden.Get<ParametrosFachada>()) {
        pared->fachada = fachada;
        if (!suelo(e.x, e.y, pared->posB)) return false;
    } else if (ParametrosPared* pared = orden.Get<ParametrosPared>()) {
        if (!suelo(e.x, e.y, pared->pos)) return false;
        pared->tramo = TramoParedCercano(*pared->pos.poligono, e.x, e.y);
        if (pared->tramo == nullptr) {
            char texto[96];
            std::snprintf(texto, sizeof texto, "no wall within %.0f of %.2f %.2f", double(kAlcancePared), double(e.x),
                          double(e.y));
            error = linea + texto;
            return false;
        }
    } else if (ParametrosTrampa* trampa = orden.Get<ParametrosTrampa>()) {
        trampa->objeto = otro;
        trampa->objetivo = objetivo;
        if (!suelo(e.x, e.y, trampa->pos)) return false;
    } else if (ParametrosMoverFachada* mover = orden.Get<ParametrosMoverFachada>()) {
        mover->fachada = fachada;
        if (!suelo(e.x, e.y, mover->pos)) return false;
        mover->pos.z = e.z;
    }
    orden.correr = e.corriendo ? 1 : 0;
    despachador->EnviaOrden(b, orden);
    return true;
}

void SostieneMotoresEnMano(const std::vector<EntradaOrdenes>& entradas, int32_t tick)
{
    for (const EntradaOrdenes& e : entradas) {
        if (e.clase != ClaseEntradaOrdenes::MOTOR || e.ticksMano <= 0 || tick < e.tick ||
            int64_t{tick} > int64_t{e.tick} + e.ticksMano)
            continue;
        Bicho* b = BuscaBicho(e.bicho);
        Motor* motor = b != nullptr ? b->GetMotor() : nullptr;
        if (motor == nullptr || (motor->GetFlags() & MOTOR_CONTROL_MANUAL) == 0) continue;
        if (int64_t{tick} < int64_t{e.tick} + e.ticksMano)
            motor->ControlManual(CONTROL_ADELANTE);
        else
            motor->TerminaControlManual();
    }
}

void InformaSeguidos(int32_t tick, const std::string& lista)
{
    for (const std::string& nombre : PartesPorComas(lista)) {
        const Bicho* b = BuscaBicho(nombre);
        if (b == nullptr) {
            std::printf("Prueba: sigue %d %s ausente\n", tick, nombre.c_str());
            continue;
        }
        const Vector3D& p = b->GetPosicion();
        std::printf("Prueba: sigue %d %s %.2f %.2f %.2f escena %d fst %d", tick, nombre.c_str(), double(p.x),
                    double(p.y), double(p.z), b->GetEscenario(), b->GetEstadoFisico());
        // Barbed wire: whether a soldier is on his way to cut it and whether it is cut.
        if (const ComporAlambrada* a = GetComporAlambrada(b))
            std::printf(" alambrada ocupada %d rota %d", a->datos.tocada, a->datos.rota);
        // A hinged door's state, locks and alarm, which its place never shows.
        if (const auto* puerta = dynamic_cast<const ComporPuerta*>(b->GetCompor()); puerta != nullptr) {
            const DatosPuerta& d = puerta->GetDatos();
            std::printf(" puerta %d candada %d llave %d entornada %d alarma %d", puerta->GetEstado(), d.candada,
                        d.cerradaConLlave, puerta->IsEntornada() ? 1 : 0, puerta->IsAlarmaSonando() ? 1 : 0);
        }
        // A garage door's roll: its motion, its offset in rows and whether it counts as open.
        if (const auto* garaje = dynamic_cast<const ComporPuertaGaraje*>(b->GetCompor()); garaje != nullptr)
            std::printf(" garaje %d desplazamiento %d abierta %d", garaje->movimiento, garaje->desplazamiento,
                        garaje->abierta);
        // A ramp's state and the heights of its free edge's two ends, which move it up and down.
        if (const auto* rampa = dynamic_cast<const ComporRampa*>(b->GetCompor()); rampa != nullptr)
            std::printf(" rampa %d libre %.2f %.2f", rampa->datos.estado, double(rampa->datos.alturaLibre1),
                        double(rampa->datos.alturaLibre2));
        // The lights and what switches them: a switch's position, a lamp's and a beacon's glow, and where
        // a searchlight's spot stands on its route and what it does.
        if (const auto* s = dynamic_cast<const ComporInterruptor*>(b->GetCompor()); s != nullptr)
            std::printf(" interruptor %d", s->datos.encendido);
        if (const auto* l = dynamic_cast<const ComporBombilla*>(b->GetCompor()); l != nullptr)
            std::printf(" bombilla %d rota %d", l->encendida, l->rota);
        if (const auto* l = dynamic_cast<const ComporLuzAlarma*>(b->GetCompor()); l != nullptr)
            std::printf(" faro %d nivel %d", l->estado, l->nivel);
        if (const auto* f = dynamic_cast<const ComporBombillaMovil*>(b->GetCompor()); f != nullptr)
            std::printf(" foco %d encendido %d punto %.2f %.2f %.2f", f->estado, f->encendida, double(f->puntoRuta.x),
                        double(f->puntoRuta.y), double(f->puntoRuta.z));
        std::printf("\n");
    }
    std::fflush(stdout);
}

void InformaVidas(int32_t tick, const std::string& lista, std::vector<int32_t>& ultimas)
{
    constexpr int32_t kAusente = -2, kSinImprimir = -3;
    const std::vector<std::string> nombres = PartesPorComas(lista);
    ultimas.resize(nombres.size(), kSinImprimir);
    for (size_t i = 0; i < nombres.size(); ++i) {
        const Bicho* b = BuscaBicho(nombres[i]);
        const int32_t vida = b != nullptr ? b->GetVida() : kAusente;
        if (vida == ultimas[i]) continue;
        ultimas[i] = vida;
        if (b == nullptr)
            std::printf("Prueba: vida %d %s ausente\n", tick, nombres[i].c_str());
        else
            std::printf("Prueba: vida %d %s %d\n", tick, nombres[i].c_str(), vida);
    }
    std::fflush(stdout);
}

void InformaManejadores(int32_t tick, const std::string& lista)
{
    for (const std::string& nombre : PartesPorComas(lista)) {
        Bicho* b = BuscaBicho(nombre);
        auto* compor = b != nullptr ? dynamic_cast<ComporUsuario*>(b->GetCompor()) : nullptr;
        ManejadorArma* m = compor != nullptr ? compor->GetManejadorArma() : nullptr;
        if (m == nullptr) {
            std::printf("Prueba: manejador %d %s %s\n", tick, nombre.c_str(),
                        b == nullptr ? "ausente" : "sin manejador");
            continue;
        }
        const ParametrosPersonaje& p = compor->GetParametros();
        std::printf("Prueba: manejador %d %s operacion %d fase %d mano %d pedida %d desenfundada %d municion %d %d %d",
                    tick, nombre.c_str(), m->GetOperacion(), m->GetFase(), m->GetArmaEnMano(), m->GetArmaPedida(),
                    m->IsDesenfundada() ? 1 : 0, p.municionPistola, p.municionRifleCorto, p.municionMetralleta);
        // What the handler's shots sent since the last line: "accion N>target" for an action of the
        // action geometry, "evento N>target" for an event told the target ("-" for a point).
        if (auto* usuario = dynamic_cast<ManejadorArmaUsuario*>(m);
            usuario != nullptr && !usuario->GetEnvios().empty()) {
            std::printf(" envios");
            for (const EnvioArma& e : usuario->GetEnvios())
                std::printf(" %s %d>%s", e.accion >= 0 ? "accion" : "evento", e.accion >= 0 ? e.accion : e.evento,
                            e.destino.empty() ? "-" : e.destino.c_str());
            usuario->OlvidaEnvios();
        }
        std::printf("\n");
        if (const auto* rifle = dynamic_cast<const AUDispararRifle*>(compor->BuscaAccion(AUDispararRifle::ID))) {
            std::printf("Prueba: fusil %d %s estado %d ventana %d balas %d\n", tick, nombre.c_str(), rifle->GetEstado(),
                        rifle->IsEnVentana() ? 1 : 0, p.municionFusil);
        }
    }
    std::fflush(stdout);
}
