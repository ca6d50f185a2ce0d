#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Bichos/ConsultasBicho.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasDummy.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Navegacion/Motor.h"
#include "base/RegistroCaras.h"

namespace {

ServiciosConsultasBicho s_sinServicios;
ServiciosConsultasBicho* s_servicios = &s_sinServicios;

bool Instalada() { return s_servicios != &s_sinServicios; }
bool Llena(const char* d) { return Instalada() && s_servicios->IsParteLlena(d); }

// The groups of the face answered by parts of the game built later; each answers "none" until
// that part hands the face over.
const AltaGrupoCara ALTAS[] = {
    {"ServiciosConsultasBicho", "character ownership per player", "network", [] { return Llena("network"); }},
    {"ServiciosConsultasBicho", "the protected list and the creature array", "animals and other characters",
     [] { return Llena("animals and other characters"); }},
    {"ServiciosConsultasBicho", "a scene record's off mark and second and third lists", "scenery behaviours' logic",
     [] { return Llena("scenery behaviours' logic"); }},
    {"ServiciosConsultasBicho", "character controls and selection panels", "interface",
     [] { return Llena("interface"); }},
    {"ServiciosConsultasBicho", "the interface's view window", "interface", [] { return Llena("interface"); }},
    {"ServiciosConsultasBicho", "turning a motor toward an angle", "motors", [] { return true; }},
    {"ServiciosConsultasBicho", "containers, passages, windows, entries and pairs of scenery",
     "scenery behaviours' logic", [] { return Llena("scenery behaviours' logic"); }},
    {"ServiciosConsultasBicho", "the second size of an explosion kind", "weapons' impacts",
     [] { return Llena("weapons' impacts"); }},
    {"ServiciosConsultasBicho", "character data, companion and speeds", "player characters",
     [] { return Llena("player characters"); }},
};

}  // namespace

void ServiciosConsultasBicho::GiraMotorHacia(Motor* motor, uint32_t rumbo)
{
    if (motor != nullptr) motor->GiraHacia(rumbo);
}

namespace {

constexpr double BINARIO_POR_RADIAN = 2147483648.0 / 3.14159265358979323846;

float DistanciaCuad(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// The bearing from `desde` to `hacia`.
uint32_t Rumbo(const Vector3D& desde, const Vector3D& hacia)
{
    return AnguloEntrePuntos(hacia.x, hacia.y, hacia.z, desde.x, desde.y);
}

bool PosicionDeDummy(const Dummy* dummy, PosicionObjetivo& p)
{
    return dummy != nullptr && dummy->GetPosicion(p.posicion, p.poligono);
}

// Whether the bicho leans out of a window through its dummy.
bool UsaVentana(const Bicho* bicho) { return bicho->GetObjetoPaso(0) != nullptr && bicho->GetDummy() != nullptr; }

// The dummy's heading plus `veces` its window angle against the bearing from it to the point.
bool EnAnguloDesdeDummy(const Dummy* dummy, const Vector3D& punto, uint32_t limite, uint32_t veces)
{
    PosicionObjetivo p;
    if (!PosicionDeDummy(dummy, p)) return false;
    const uint32_t rumbo = dummy->AnguloTotal() + veces * GetConsultasDummy().GetAnguloVentana(dummy);
    return DistanciaAngular(Rumbo(p.posicion, punto), rumbo) < limite;
}

uint32_t LimiteGrados(int32_t grados)
{
    return static_cast<uint32_t>(static_cast<int64_t>(static_cast<double>(grados) * 2147483648.0 / 180.0));
}

bool ComandoCerca(const Bicho* bicho, float distanciaCuad, const Bicho* excluido, int32_t primero, int32_t ultimo,
                  bool soloContables)
{
    if (bicho == nullptr) return false;
    const int32_t escena = GetIndiceEscenarioPoligono(bicho->GetPoligono());
    if (escena < 0) return false;
    for (int32_t id = primero; id <= ultimo; ++id) {
        const Bicho* miembro = s_servicios->GetMiembroComando(id);
        if (miembro == nullptr || miembro == bicho || miembro == excluido) continue;
        if (soloContables && !EsComandoContable(miembro)) continue;
        if (GetIndiceEscenarioPoligono(miembro->GetPoligono()) != escena) continue;
        if (DistanciaCuad(miembro->GetPosicion(), bicho->GetPosicion()) <= distanciaCuad) return true;
    }
    return false;
}

}  // namespace

Bicho* ServiciosConsultasBicho::GetMiembroComando(int32_t identidad) { return GetBichoPlantilla(identidad); }

namespace {

// The running mission's first viewer, when it shows a scenario.
const ConsultasVisor* VisorPrincipal()
{
    const ConsultasMision* mision = GetConsultasMision();
    return mision != nullptr ? mision->GetVisorPrincipal() : nullptr;
}

}  // namespace

int32_t ServiciosConsultasBicho::GetEscenaVisor()
{
    const ConsultasVisor* visor = VisorPrincipal();
    return visor != nullptr ? visor->GetNumEscenario() : -1;
}

bool ServiciosConsultasBicho::GetEscalaPantalla(Vector3D& origen, float& escala)
{
    const ConsultasVisor* visor = VisorPrincipal();
    if (visor == nullptr) return false;
    float e[4];
    visor->GetEscalaPantalla(e);
    origen = {e[0], e[1], 0.0f};
    escala = e[2];
    return true;
}

uint32_t ServiciosConsultasBicho::GetAnguloGiroVisor()
{
    const ConsultasVisor* visor = VisorPrincipal();
    int32_t angulo = 0;
    if (visor != nullptr) visor->GetAnguloGiro(angulo);
    return static_cast<uint32_t>(angulo);
}

uint32_t ServiciosConsultasBicho::GetAnguloInclinacionVisor()
{
    const ConsultasVisor* visor = VisorPrincipal();
    int32_t angulo = 0;
    if (visor != nullptr) visor->GetAnguloInclinacion(angulo);
    return static_cast<uint32_t>(angulo);
}

int32_t ServiciosConsultasBicho::GetIdentidad(const Bicho* bicho)
{
    return bicho != nullptr ? GetIdentidadBicho(bicho) : 0;
}

ServiciosConsultasBicho& GetServiciosConsultasBicho() { return *s_servicios; }

void PonServiciosConsultasBicho(ServiciosConsultasBicho* servicios)
{
    s_servicios = servicios != nullptr ? servicios : &s_sinServicios;
}

// ---- Scenes ------------------------------------------------------------------------------------

int32_t GetIndiceEscenarioPoligono(const PoligonoMapa* poligono)
{
    const ListaGeometriasEscenario* geometrias = GetGeometriasMundoEnCurso();
    if (poligono == nullptr || poligono->geometria == nullptr || geometrias == nullptr) return -1;
    return geometrias->GetIndice(poligono->geometria);
}

bool MismaEscena(const PoligonoMapa* a, const PoligonoMapa* b)
{
    return a != nullptr && b != nullptr && a->geometria != nullptr && a->geometria == b->geometria;
}

PoligonoMapa* GetSueloEfectivo(const Bicho* bicho)
{
    if (bicho == nullptr) return nullptr;
    return bicho->GetVehiculo() != nullptr ? bicho->GetVehiculo()->GetPoligono() : bicho->GetPoligono();
}

bool MismoEscenario(const PosicionObjetivo& posicion, const PoligonoMapa* poligono)
{
    return MismaEscena(posicion.poligono, poligono);
}

bool MismoEscenarioPos(const PosicionObjetivo& a, const PosicionObjetivo& b)
{
    return MismaEscena(a.poligono, b.poligono);
}

bool BichoEnEscenarioDePos(const Bicho* bicho, const PosicionObjetivo& posicion)
{
    return bicho != nullptr && MismaEscena(bicho->GetPoligono(), posicion.poligono);
}

bool MismoEscenarioBichos(const Bicho* a, const Bicho* b)
{
    return MismaEscena(GetSueloEfectivo(a), GetSueloEfectivo(b));
}

bool MismoEscenarioPuntoBicho(const RegistroPuntoObjetivo& punto, const Bicho* bicho)
{
    return bicho != nullptr && MismaEscena(punto.punto.poligono, bicho->GetPoligono());
}

bool MismoEscenarioPuntoPos(const RegistroPuntoObjetivo& punto, const PosicionObjetivo& posicion)
{
    return MismaEscena(punto.punto.poligono, posicion.poligono);
}

bool MismaPosicion(const PosicionObjetivo& a, const PosicionObjetivo& b)
{
    return MismoEscenarioPos(a, b) && DistanciaCuad(a.posicion, b.posicion) <= 25.0f;
}

// ---- Distances ---------------------------------------------------------------------------------

float DistanciaCuadPosiciones(const PosicionObjetivo& a, const PosicionObjetivo& b)
{
    return MismoEscenarioPos(a, b) ? DistanciaCuad(a.posicion, b.posicion) : DISTANCIA_NO_COMPARABLE;
}

float DistanciaCuadBichoPos(const Bicho* bicho, const PosicionObjetivo& posicion)
{
    if (!BichoEnEscenarioDePos(bicho, posicion)) return DISTANCIA_NO_COMPARABLE;
    return DistanciaCuad(bicho->GetPosicion(), posicion.posicion);
}

float DistanciaCuadBichos(const Bicho* a, const Bicho* b)
{
    if (a == nullptr || b == nullptr) return DISTANCIA_NO_COMPARABLE;
    const int32_t escenaA = GetIndiceEscenarioPoligono(GetSueloEfectivo(a));
    const int32_t escenaB = GetIndiceEscenarioPoligono(GetSueloEfectivo(b));
    if (escenaA >= 0 && escenaA == escenaB) {
        const Bicho* va = a->GetVehiculo() != nullptr ? a->GetVehiculo() : a;
        const Bicho* vb = b->GetVehiculo() != nullptr ? b->GetVehiculo() : b;
        return DistanciaCuad(va->GetPosicion(), vb->GetPosicion());
    }
    PosicionObjetivo d;
    if (PosicionDeDummy(b->GetDummy(), d) && escenaA >= 0 && GetIndiceEscenarioPoligono(d.poligono) == escenaA)
        return DistanciaCuad(a->GetPosicion(), d.posicion);
    if (PosicionDeDummy(a->GetDummy(), d) && escenaB >= 0 && GetIndiceEscenarioPoligono(d.poligono) == escenaB)
        return DistanciaCuad(d.posicion, b->GetPosicion());
    return DISTANCIA_NO_COMPARABLE;
}

float DistanciaCuadDentroDeRadio(const Bicho* a, const Bicho* b)
{
    const float d = DistanciaCuadBichos(a, b);
    if (b == nullptr) return DISTANCIA_NO_COMPARABLE;
    const float r = b->GetRadioTipo();
    return d >= r * r + 5000.0f ? DISTANCIA_NO_COMPARABLE : d;
}

bool BichoDelanteDe(const Bicho* a, const Bicho* b)
{
    if (a == nullptr || b == nullptr) return false;
    const PosicionObjetivo pa{a->GetPosicion(), a->GetPoligono()}, pb{b->GetPosicion(), b->GetPoligono()};
    PosicionObjetivo da, db;
    const bool hayDa = PosicionDeDummy(a->GetDummy(), da), hayDb = PosicionDeDummy(b->GetDummy(), db);
    // The first pair that shares a scene: themselves, a's dummy and b, a and b's dummy, both dummies.
    const std::pair<const PosicionObjetivo*, const PosicionObjetivo*> pares[] = {
        {&pa, &pb},
        {hayDa ? &da : nullptr, &pb},
        {&pa, hayDb ? &db : nullptr},
        {hayDa ? &da : nullptr, hayDb ? &db : nullptr}};
    for (const auto& [desdeA, desdeB] : pares) {
        if (desdeA == nullptr || desdeB == nullptr || !MismoEscenarioPos(*desdeA, *desdeB)) continue;
        return DistanciaAngular(Rumbo(desdeB->posicion, desdeA->posicion), b->GetAngulo()) < 0x40000000u;
    }
    return false;
}

uint32_t AnguloEntrePuntos(float x1, float y1, float, float x2, float y2)
{
    const double angulo = std::atan2(static_cast<double>(y1) - y2, static_cast<double>(x1) - x2);
    return static_cast<uint32_t>(static_cast<int64_t>(angulo * BINARIO_POR_RADIAN));
}

// ---- Angles ------------------------------------------------------------------------------------

uint32_t DistanciaAngular(uint32_t a, uint32_t b)
{
    const int32_t d = static_cast<int32_t>(a - b);
    if (d == INT32_MIN) return 0x7FFFFFFFu;
    return static_cast<uint32_t>(d < 0 ? -d : d);
}

bool PuntoEnAnguloBicho(const Bicho* bicho, const Vector3D& punto, uint32_t limite)
{
    return bicho != nullptr && DistanciaAngular(Rumbo(bicho->GetPosicion(), punto), bicho->GetAngulo()) < limite;
}

bool EnAnguloDeBicho(const Bicho* bicho, const Vector3D& punto, int32_t grados)
{
    if (bicho == nullptr) return false;
    if (UsaVentana(bicho)) return EnAnguloDesdeDummy(bicho->GetDummy(), punto, LimiteGrados(grados), 1);
    return PuntoEnAnguloBicho(bicho, punto, LimiteGrados(grados));
}

bool AnguloABicho(const Bicho* bicho, const Bicho* otro, int32_t grados)
{
    return otro != nullptr && EnAnguloDeBicho(bicho, otro->GetPosicion(), grados);
}

bool AnguloAObjetivo(const Bicho* bicho, const ReferenciaObjetivo& objetivo, int32_t grados)
{
    return EnAnguloDeBicho(bicho, objetivo.GetPosicionAlt().posicion, grados);
}

bool AnguloAPuntoObjeto(const Bicho* bicho, const RegistroPuntoObjetivo& punto, int32_t grados)
{
    return EnAnguloDeBicho(bicho, punto.punto.posicion, grados);
}

bool PuntoEnAnguloDeBicho(const Bicho* bicho, const Vector3D& punto, uint32_t limite)
{
    if (bicho == nullptr) return false;
    if (UsaVentana(bicho)) return EnAnguloDesdeDummy(bicho->GetDummy(), punto, limite, 2);
    return PuntoEnAnguloBicho(bicho, punto, limite);
}

bool PuntoEnAnguloDeDueno(const RegistroPuntoObjetivo& punto, const Vector3D& destino, uint32_t limite)
{
    const Dummy* dummy = DummyDeEnlace(punto.enlaceDummy);
    return dummy != nullptr && PuntoEnAnguloDeBicho(dummy->dueno, destino, limite);
}

bool PuntoEnAnguloDummy(const Dummy* dummy, const Vector3D& punto, int32_t grados)
{
    return EnAnguloDesdeDummy(dummy, punto, LimiteGrados(grados), 1);
}

bool PuntoEnAnguloDummyDoble(const Dummy* dummy, const Vector3D& punto, uint32_t limite)
{
    return EnAnguloDesdeDummy(dummy, punto, limite, 2);
}

// ---- Squad proximity ---------------------------------------------------------------------------

bool EsComandoContable(const Bicho* bicho)
{
    if (bicho == nullptr) return false;
    const int32_t id = s_servicios->GetIdentidad(bicho);
    return id != 0 && id != 7 && id != 9 && id != 10 && id != 11;
}

bool EsMiembroComando(const Bicho* bicho)
{
    if (bicho == nullptr) return false;
    const int32_t id = s_servicios->GetIdentidad(bicho);
    return id >= 1 && id <= 10;
}

bool HayComandoCercaDist(const Bicho* bicho, float distanciaCuad)
{
    return ComandoCerca(bicho, distanciaCuad, nullptr, 1, 11, true);
}

bool HayComandoCerca(const Bicho* bicho)
{
    if (bicho == nullptr) return false;
    if (s_servicios->IsDuenosPersonajes() && bicho->GetBandoActual() != s_servicios->GetBandoDuenos()) return false;
    if ((GetConsultasMision() != nullptr && GetConsultasMision()->IsSinChequeoDistancia()) ||
        s_servicios->IsTodosPersonajes() || bicho->IsEstado(PALABRA_COMPOR_1, 0x80))
        return true;
    return HayComandoCercaDist(bicho, 50000.0f);
}

bool HayComandoCercaDe(const Bicho* bicho, float distanciaCuad, const Bicho* excluido)
{
    return ComandoCerca(bicho, distanciaCuad, excluido, 1, 11, false);
}

bool HayComandoEnEscena(int32_t escena)
{
    if (escena < 0) return false;
    for (int32_t id = 1; id <= 10; ++id) {
        const Bicho* miembro = s_servicios->GetMiembroComando(id);
        if (miembro != nullptr && GetIndiceEscenarioPoligono(miembro->GetPoligono()) == escena) return true;
    }
    // A creature that counts as a squad member.
    for (int32_t i = 0; const Bicho* b = s_servicios->GetCriatura(i); ++i)
        if (b->IsEstado(PALABRA_COMPOR_1, 0x80) && GetIndiceEscenarioPoligono(b->GetPoligono()) == escena) return true;
    return false;
}

// ---- The protected list ------------------------------------------------------------------------

namespace {

bool ProtegidoCuenta(const Bicho* protegido, bool saltaTipo46, bool saltaMarcados)
{
    if (saltaTipo46 && protegido->GetTipoCompor() == 46) return false;
    return !(saltaMarcados && protegido->IsEstado(PALABRA_COMPOR_8, 0x2));
}

}  // namespace

bool HayProtegidoCercaPos(const PosicionObjetivo& posicion, float distancia, bool saltaTipo46, bool saltaMarcados)
{
    for (int32_t i = 0; const Bicho* p = s_servicios->GetProtegido(i); ++i) {
        if (!ProtegidoCuenta(p, saltaTipo46, saltaMarcados)) continue;
        if (DistanciaCuadBichoPos(p, posicion) < distancia * distancia) return true;
    }
    return false;
}

bool HayNinoCercaDePunto(const PosicionObjetivo& posicion, float distancia, bool saltaTipo46, bool saltaMarcados)
{
    for (int32_t i = 0; const Bicho* p = s_servicios->GetProtegido(i); ++i) {
        if (!ProtegidoCuenta(p, saltaTipo46, saltaMarcados)) continue;
        if (DistanciaCuadBichoPos(p, posicion) <= distancia * distancia) return true;
    }
    return false;
}

bool HayProtegidoCerca(const Bicho* bicho, float distancia, bool saltaTipo46, bool saltaMarcados)
{
    if (bicho == nullptr) return false;
    for (int32_t i = 0; const Bicho* p = s_servicios->GetProtegido(i); ++i) {
        if (!ProtegidoCuenta(p, saltaTipo46, saltaMarcados)) continue;
        if (DistanciaCuadBichos(bicho, p) < distancia * distancia) return true;
    }
    return false;
}

bool DetonaExplosivo(const Bicho* explosivo, int32_t codigoImpacto)
{
    if (explosivo == nullptr) return false;
    switch (codigoImpacto) {
    case 1:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 13: break;
    default: return false;
    }
    const float alcance = explosivo->GetRadioTipo() + 100.0f;
    for (int32_t i = 0; const Bicho* p = s_servicios->GetProtegido(i); ++i) {
        if (p->IsEstado(PALABRA_COMPOR_8, 0x2)) continue;
        if (DistanciaCuadBichos(explosivo, p) < alcance * alcance) return false;
    }
    return true;
}

// ---- Kinds and states --------------------------------------------------------------------------

namespace {

// The first bytes of a bicho's published kind data; false when it publishes fewer.
bool LeeDatosTipo(const Bicho* bicho, void* destino, uint32_t tamano)
{
    const void* datos = bicho->GetDatosTipo();
    if (datos == nullptr || bicho->GetTamanoDatosTipo() < tamano) return false;
    std::memcpy(destino, datos, tamano);
    return true;
}

}  // namespace

bool MinaActivada(const Bicho* bicho)
{
    if (bicho == nullptr || (bicho->GetTipoCompor() != 39 && bicho->GetTipoCompor() != 40)) return false;
    // The mine's record starts with its state word: revealed 0x10, armed 0x4, exploded 0x1.
    uint32_t estado = 0;
    if (!LeeDatosTipo(bicho, &estado, sizeof estado)) return false;
    return (estado & 0x10) && (estado & 0x4) && !(estado & 0x1);
}

bool MinaSubmarinaIntacta(const Bicho* bicho)
{
    if (bicho == nullptr || bicho->GetTipoCompor() != 45) return false;
    // The sea mine's record starts with its defused and exploded bytes.
    uint8_t bytes[2] = {};
    if (!LeeDatosTipo(bicho, bytes, sizeof bytes)) return false;
    return bytes[0] == 0 && bytes[1] == 0;
}

namespace {

// The over-head icons: each icon's number and its frame in the icon strip.
struct IconoCabeza {
    int32_t id;
    int32_t fotograma;
};
constexpr IconoCabeza ICONOS_CABEZA[26] = {{0, 0},   {1, 7},   {2, 8},   {3, 9},   {4, 10},  {5, 11},  {6, 12},
                                           {7, 13},  {8, 14},  {9, 15},  {10, 16}, {11, 17}, {12, 18}, {13, 19},
                                           {14, 20}, {15, 21}, {16, 22}, {17, 23}, {18, 24}, {19, 25}, {20, 26},
                                           {21, 2},  {22, 3},  {23, 4},  {24, 6},  {25, 5}};

}  // namespace

int32_t GetFotogramaIconoCabeza(int32_t icono)
{
    return icono >= 0 && icono < 26 ? ICONOS_CABEZA[icono].fotograma : -1;
}

int32_t GetIdIconoCabeza(int32_t icono) { return icono >= 0 && icono < 26 ? ICONOS_CABEZA[icono].id : -1; }

void OrdenaPorByte(void* registros, int32_t tam, int32_t cuenta, int32_t desplazamiento, bool descendente)
{
    if (registros == nullptr || tam <= 0 || cuenta < 2 || desplazamiento < 0 || desplazamiento >= tam) return;
    uint8_t* base = static_cast<uint8_t*>(registros);
    const std::size_t t = static_cast<std::size_t>(tam);
    for (int32_t i = 0; i + 1 < cuenta; ++i) {
        int32_t elegido = i;
        for (int32_t j = i + 1; j < cuenta; ++j) {
            const uint8_t a = base[j * t + desplazamiento], b = base[elegido * t + desplazamiento];
            if (descendente ? a > b : a < b) elegido = j;
        }
        if (elegido == i) continue;
        for (std::size_t k = 0; k < t; ++k) std::swap(base[i * t + k], base[elegido * t + k]);
    }
}
