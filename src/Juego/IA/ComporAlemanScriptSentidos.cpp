// The soldier's small operations around its senses: the icon over its head, the vision modes,
// entering a state, motor avoidance by phase, the grenade arc test, pairings, target slots, the
// front stimulus, its shouts and raising the alarm.
#include <cmath>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/ActividadTablas.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/IA/UniformesSoldado.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mapa/MallaMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Percepcion/SentidosMundo.h"
#include "Juego/Percepcion/Vista.h"
#include "Juego/Script/ZonasAlarma.h"

namespace {

// The owner's entity word: dead or removed.
constexpr uint32_t DUENO_FUERA = 0x21;
constexpr uint32_t DUENO_FLAG_ESTADO5 = 0x10;

// The phases in which the motor does not avoid other characters: activity phases (`estado` 2,
// up to 145) and command phases (`estado` 3, up to 28).
constexpr int32_t FASES_ACTIVIDAD_SIN_EVITAR[] = {1,   10,  15,  20,  25,  29,  38,  39,  43,  44,  45,  50,  55,
                                                  59,  61,  63,  67,  69,  71,  72,  73,  75,  77,  80,  83,  84,
                                                  85,  89,  90,  91,  97,  99,  101, 102, 106, 107, 112, 113, 117,
                                                  118, 119, 120, 122, 124, 125, 126, 129, 132, 133, 137};
constexpr int32_t FASES_COMANDO_SIN_EVITAR[] = {1, 3, 4, 6, 7, 13, 14, 16, 17, 19, 26, 27};
constexpr uint32_t ULTIMA_FASE_ACTIVIDAD = 145;
constexpr uint32_t ULTIMA_FASE_COMANDO = 28;

// The grenade reaches 900 units; a blocked line is tried over a midpoint 200 units higher.
constexpr float ALCANCE_GRANADA_2 = 810000.0f;
constexpr float ALTURA_ARCO = 200.0f;

// The alarm zone's radius, and the noise the alarm makes.
constexpr float RADIO_ZONA_ALARMA = 800.0f;
constexpr uint32_t RUIDO_ALARMA = 0x414C4152;  // "ALAR"
// Terrain kind on which the alarm is raised silently.
constexpr uint8_t TERRENO_SILENCIOSO = 4;

// The pairing colour of a scripted soldier.
constexpr int32_t COLOR_PAREJA = 7;

struct FilaVoz {
    const char* aleman;
    const char* japones;
    const char* nombreAleman;
    const char* nombreJapones;
    float volumen;
    bool cualquiera;  // played whatever the nationality
    uint32_t callaCon;  // not played while the soldier's flags have any of these bits
};
constexpr FilaVoz VOCES[] = {
    {"AL02", "JP02", "AL02", "JP02", 0.8f, false, 0},  // raising the alarm
    {"AL03", "JP03", "AL02", "JP02", 0.8f, false, 0},  // waking from a stun
    {"AL09", "JP09", "AL09", "JP09", 0.75f, false, SOLDADO_CARGADO},  // tied (silent while carried)
    {"AL06", "JP06", "AL06", "JP06", 0.75f, false, 0},  // torturing
    {"AL15", "JP15", "AL15", "JP15", 0.75f, false, 0},  // staggering drunk
    {"AL14", "AL14", "AL14", "AL14", 0.8f, true, 0},  // hit by an impact of class 13
    {"AL08", "JP08", "AL08", "JP08", 0.75f, false, 0},  // a body of his side found
    {"AL01", "JP01", "AL01", "JP01", 0.75f, false, 0},  // warning the target he aims at
};

// Preloaded at binding: the alarm noise or cry, 01 to 10 and 15; 11 to 14 are not.
constexpr const char* PRECARGA_ALEMAN[] = {"ALAR", "AL01", "AL02", "AL03", "AL04", "AL05",
                                           "AL06", "AL07", "AL08", "AL09", "AL10", "AL15"};
constexpr const char* PRECARGA_JAPONES[] = {"JPAL", "JP01", "JP02", "JP03", "JP04", "JP05",
                                            "JP06", "JP07", "JP08", "JP09", "JP10", "JP15"};

uint32_t Codigo(const char* texto)
{
    return (uint32_t(uint8_t(texto[0])) << 24) | (uint32_t(uint8_t(texto[1])) << 16) |
           (uint32_t(uint8_t(texto[2])) << 8) | uint32_t(uint8_t(texto[3]));
}

bool EnTablaFases(int32_t fase, const int32_t* tabla, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (tabla[i] == fase) return true;
    return false;
}

int32_t EscenarioDe(const PoligonoMapa* p) { return GetEscenarioDePoligono(p); }

}  // namespace

// ---- Head icon --------------------------------------------------------------------------------

void ComporAlemanScript::PonIcono(int32_t icono, int32_t ticks)
{
    iconoVisible = 1;
    ticksIcono = ticks;
    iconoPermanente = ticks == -1 ? 1 : 0;
    iconoMostrado = icono;
    if (dueno != nullptr) dueno->PonIconoSobreCabeza(icono);
}

void ComporAlemanScript::QuitaIcono()
{
    if (!iconoVisible) return;
    iconoVisible = 0;
    if (dueno != nullptr) dueno->PonIconoSobreCabeza(0);
}

void ComporAlemanScript::PasoIcono()
{
    if (!iconoVisible) return;
    if (dueno != nullptr && dueno->IsEstado(PALABRA_ENTIDAD, DUENO_FUERA)) return QuitaIcono();
    if (iconoPermanente) return;
    if (ticksIcono < 1) QuitaIcono();
    --ticksIcono;
}

// ---- Vision modes -----------------------------------------------------------------------------

void ComporAlemanScript::PonModoVista(int32_t modo)
{
    if (ticksVistaReforzada == 0) {
        vistaReforzada = 0;
        ticksVistaReforzada = -1;
        PonModoVista(0);
    }
    Vista* vista = dueno != nullptr ? dueno->GetVista() : nullptr;
    if (modo == 0) {
        if (conoVision) conoVision->SetParametros(vistaNormal);
        if (vista != nullptr) vista->flagsVista &= ~VISTA_VIGILANCIA_ESPECIAL;
    } else if (modo >= 1 && modo <= 3) {
        if (conoVision) conoVision->SetParametros(vistaEspecial);
        if (vista != nullptr) vista->flagsVista |= VISTA_VIGILANCIA_ESPECIAL;
    } else if (modo == 4) {
        if (vista != nullptr) vista->flagsVista |= VISTA_VIGILANCIA_ESPECIAL;
    }
    if (conoVision) {
        ParametrosVision p;
        conoVision->GetParametros(p);
        conoVision->AplicaParametrosVista(p.modoNormal, p.amplitudNormal, p.alcanceNormal);
    }
}

void ComporAlemanScript::RefuerzaVista()
{
    PonModoVista(4);
    vistaReforzada = 1;
    ticksVistaReforzada = 500;
}

void ComporAlemanScript::TerminaVistaReforzada()
{
    vistaReforzada = 0;
    ticksVistaReforzada = -1;
    PonModoVista(0);
}

// ---- Entering states ----------------------------------------------------------------------------

void ComporAlemanScript::EntraActividad(int32_t actividad, int32_t fase)
{
    bloque.faseActividad = fase;
    bloque.actividad = actividad;
    bloque.estado = SOLDADO_ACTIVIDAD;
    if (sentidos) sentidos->HabilitaTodos();
}

void ComporAlemanScript::EntraInvasion(int32_t tipo, int32_t valor)
{
    bloque.tipoEstado5 = tipo;
    bloque.valorEstado5 = valor;
    bloque.estado = SOLDADO_INVASION;
    if (dueno != nullptr) dueno->PonEstado(PALABRA_CRIATURA_2, DUENO_FLAG_ESTADO5);
    if (sentidos) sentidos->HabilitaTodos();
}

void ComporAlemanScript::EntraPuesto(int32_t tipo)
{
    bloque.estado = SOLDADO_PUESTO;
    bloque.tipoEstado8 = tipo;
    if (sentidos) sentidos->HabilitaTodos();
    PonMascara(MascaraEstado8(tipo));
    if (conoVision) {
        if (flags & SOLDADO_NO_ESCANEA)
            conoVision->Detiene();
        else
            conoVision->Barre();
    }
}

int32_t ComporAlemanScript::EvitaBichosEnFase(int32_t estado, int32_t fase)
{
    if (estado == SOLDADO_ACTIVIDAD) {
        if (uint32_t(fase) > ULTIMA_FASE_ACTIVIDAD) return -1;
        return EnTablaFases(fase, FASES_ACTIVIDAD_SIN_EVITAR, std::size(FASES_ACTIVIDAD_SIN_EVITAR)) ? 0 : 1;
    }
    if (estado == SOLDADO_COMANDO) {
        if (uint32_t(fase) > ULTIMA_FASE_COMANDO) return -1;
        return EnTablaFases(fase, FASES_COMANDO_SIN_EVITAR, std::size(FASES_COMANDO_SIN_EVITAR)) ? 0 : 1;
    }
    return 1;
}

void ComporAlemanScript::AjustaEvitaBichos()
{
    if (dueno == nullptr) return;
    const int32_t fase = bloque.estado == SOLDADO_COMANDO ? bloque.faseComando : bloque.faseActividad;
    const int32_t evita = EvitaBichosEnFase(bloque.estado, fase);
    if (evita >= 0) dueno->SetMotorEvitaBichos(evita);
}

// ---- The grenade arc --------------------------------------------------------------------------

bool ComporAlemanScript::PuedeLanzarA(const PosicionObjetivo& destino)
{
    if (dueno == nullptr) return false;
    const int32_t escenario = EscenarioDe(dueno->GetPoligono());
    if (escenario < 0 || EscenarioDe(destino.poligono) != escenario) return false;
    const Vector3D& d = destino.posicion;
    Vector3D ojo = dueno->GetPosicion();
    const float dx = d.x - ojo.x, dy = d.y - ojo.y, dz = d.z - ojo.z;
    if (dx * dx + dy * dy + dz * dz >= ALCANCE_GRANADA_2) return false;
    if (Vista* vista = dueno->GetVista()) ojo.z += vista->alturaOjos;
    GeometriaEscenario* geometria = g_Mundo != nullptr ? g_Mundo->GetGeometriaEscenario(escenario) : nullptr;
    if (geometria == nullptr) return false;
    if (geometria->IsLineaVisionLibre(ojo, d)) return true;
    const Vector3D medio{(ojo.x + d.x) * 0.5f, (ojo.y + d.y) * 0.5f, (ojo.z + d.z) * 0.5f + ALTURA_ARCO};
    return geometria->IsLineaVisionLibre(ojo, medio) && geometria->IsLineaVisionLibre(medio, d);
}

// ---- Pairing and target slots -----------------------------------------------------------------

void ComporAlemanScript::Empareja(Bicho* bicho, int32_t ticks)
{
    Desempareja();
    if (bicho == nullptr) return;
    pareja.Enlaza(bicho);
    ticksPareja = ticks;
    GetRelacionesBichos().Anade(dueno, bicho, COLOR_PAREJA, true);
}

void ComporAlemanScript::Desempareja()
{
    if (Bicho* anterior = static_cast<Bicho*>(pareja.GetObjetivo())) GetRelacionesBichos().Quita(dueno, anterior);
    pareja.Desenlaza();
}

void ComporAlemanScript::PonObjetivo(int32_t slot, Bicho* bicho)
{
    if (slot < 0 || slot > 2) return;
    Bicho** objetivos[3] = {&objetivo1, &objetivo2, &objetivo3};
    if (bicho != nullptr) {
        if (slot == 0) bicho->AnadeAcosador1(1);
        if (slot == 1) bicho->AnadeAcosador2(1);
        if (slot == 2) bicho->AnadeAcosador3(1);
    }
    *objetivos[slot] = bicho;
}

void ComporAlemanScript::QuitaObjetivo(int32_t slot, Bicho* bicho)
{
    if (slot < 0 || slot > 2) return;
    Bicho** objetivos[3] = {&objetivo1, &objetivo2, &objetivo3};
    if (bicho != nullptr) {
        if (slot == 0) bicho->QuitaAcosador1(1);
        if (slot == 1) bicho->QuitaAcosador2(1);
        if (slot == 2) bicho->QuitaAcosador3(1);
    }
    *objetivos[slot] = nullptr;
}

// ---- The front stimulus -----------------------------------------------------------------------

int32_t ComporAlemanScript::AtiendeEstimuloFrente()
{
    if (!sentidos) return 0;
    Sentidos& s = *sentidos;
    if (!(s.frenteNuevo || s.frenteCambiado || s.quedanEstimulos) || s.cola.IsVacia()) return 0;
    Estimulo frente;
    s.cola.CopiaFrente(frente);
    s.frenteNuevo = 0;
    s.quedanEstimulos = 0;
    // Sightings (kinds 3, 4, 6, 7 and 8) count in the mission's statistics.
    switch (frente.tipo) {
    case ESTIMULO_GRUPO_LEJANO:
    case ESTIMULO_ENEMIGO:
    case ESTIMULO_PUNTO:
    case ESTIMULO_AVISO:
    case ESTIMULO_ALARMA_VISTA:
        if (Intendencia* intendencia = GetIntendenciaEnCurso()) intendencia->CuentaVisto();
        break;
    default: break;
    }
    return frente.tipo;
}

// ---- Voices and the alarm -----------------------------------------------------------------------

bool ComporAlemanScript::FijaNacionalidad()
{
    aleman = 1;
    japones = 0;
    AtributosAnimacion atributos;
    if (!BuscaUniforme(animacion, atributos)) return false;
    aleman = atributos.japones ? 0 : 1;
    japones = atributos.japones;
    return atributos.ss != 0;
}

int32_t ComporAlemanScript::GetVoz() const { return japones && !aleman ? 2 : aleman ? 1 : 0; }

void ComporAlemanScript::PrecargaVoces() const
{
    if (aleman) {
        for (const char* c : PRECARGA_ALEMAN) PrecargaSonido(Codigo(c));
    } else if (japones) {
        for (const char* c : PRECARGA_JAPONES) PrecargaSonido(Codigo(c));
    }
}

const char* ComporAlemanScript::Grita(VozSoldado voz)
{
    if (dueno == nullptr || voz < 0 || voz >= int32_t(std::size(VOCES))) return nullptr;
    const FilaVoz& f = VOCES[voz];
    if (flags & f.callaCon) return nullptr;
    const char* codigo = nullptr;
    const char* nombre = nullptr;
    if (aleman || f.cualquiera) {
        codigo = f.aleman;
        nombre = f.nombreAleman;
    } else if (japones) {
        codigo = f.japones;
        nombre = f.nombreJapones;
    }
    if (codigo == nullptr) return nullptr;
    ReproduceVoz(dueno, Codigo(codigo), dueno->GetPosicion(), EscenarioDe(dueno->GetPoligono()), nombre, f.volumen);
    return codigo;
}

bool ComporAlemanScript::DaLaAlarma(bool conPermiso)
{
    if (dueno == nullptr) return false;
    Intendencia* intendencia = GetIntendenciaEnCurso();
    if (conPermiso && intendencia != nullptr && !intendencia->IsAlarmaAlVerAliado()) return false;
    ZonasAlarma* zonas = g_Mundo != nullptr ? g_Mundo->Gestores().GetZonasAlarma().get() : nullptr;
    if (zonas == nullptr) return false;
    Vector3D punto = dueno->GetPosicion();
    int32_t escenario = EscenarioDe(dueno->GetPoligono());
    if (Bicho* cabina = dueno->GetVehiculo()) {
        punto = cabina->GetPosicion();
        escenario = EscenarioDe(cabina->GetPoligono());
    }
    if (GetMallaMapa().GetTipoTerreno(dueno->GetPoligono()) != TERRENO_SILENCIOSO) Grita(VOZ_ALARMA);
    if (zonas->Contiene(punto, escenario)) return false;
    if (!zonas->Anade(punto, escenario, RADIO_ZONA_ALARMA)) return false;
    EmiteRuido(RUIDO_ALARMA, dueno->GetPosicion(), dueno->GetPoligono(), dueno);
    return true;
}
