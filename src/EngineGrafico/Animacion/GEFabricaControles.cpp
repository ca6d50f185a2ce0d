#include "EngineGrafico/Animacion/GEFabricaControles.h"

#include "EngineGrafico/Animacion/GEControlAnimalCola.h"
#include "EngineGrafico/Animacion/GEControlAscensor.h"
#include "EngineGrafico/Animacion/GEControlBlindado.h"
#include "EngineGrafico/Animacion/GEControlCamionJapones.h"
#include "EngineGrafico/Animacion/GEControlFoco.h"
#include "EngineGrafico/Animacion/GEControlRaiz.h"
#include "EngineGrafico/Animacion/GEControlTanque.h"
#include "EngineGrafico/Animacion/GEControlTanqueVariantes.h"
#include "EngineGrafico/Animacion/GEControlTorreta.h"
#include "EngineGrafico/Animacion/GEControlWillis.h"
#include "EngineGrafico/Animacion/GEEsqueleto.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

template <class T>
std::unique_ptr<GEControlModelo> Nuevo()
{
    return std::make_unique<T>();
}

struct EntradaControl {
    const char* palabra;
    std::unique_ptr<GEControlModelo> (*crea)();
};

const EntradaControl kControles[NUM_CONTROLES_MOTOR] = {
    {"WILLIS", &Nuevo<GEControlWillis>},
    {"L3000", &Nuevo<GEControlCamion>},
    {"CAMION_JAPO", &Nuevo<GEControlCamionJapones>},
    {"PANZER3", &Nuevo<GEControlTanque>},
    {"TIGER", &Nuevo<GEControlTanqueB>},
    {"TANKE97", &Nuevo<GEControlTanqueTubo>},
    {"T18", &Nuevo<GEControlTanqueC>},
    {"ANFIBIO", &Nuevo<GEControlOruga>},
    {"SDK", &Nuevo<GEControlBlindado>},
    {"PATRULLERA", &Nuevo<GEControlTorreta>},
    {"BARCAZA", &Nuevo<GEControlRaiz>},
    {"LANCHA_MOTORA", &Nuevo<GEControlLancha>},
    {"ZODIAK", &Nuevo<GEControlRaizB>},
    {"AVION_CAZA", &Nuevo<GEControlLanchaB>},
    {"FOCO", &Nuevo<GEControlFoco>},
    {"ASCENSOR", &Nuevo<GEControlAscensor>},
    {"TIBURON", &Nuevo<GEControlTiburon>},
    {"MORSA", &Nuevo<GEControlAnimalCola>},
    {"COCODRILO", &Nuevo<GEControlAnimalBip>},
    {"ELEFANTE", &Nuevo<GEControlElefante>},
    {"CABALLO", &Nuevo<GEControlCaballo>},
};

// Binds each slot to its name; the names not found.
struct Enlazador {
    const GEEsqueleto& modelo;
    int32_t faltan = 0;

    void operator()(int32_t& slot, const char* nombre)
    {
        slot = modelo.BuscaNodo(nombre);
        if (slot < 0) ++faltan;
    }
};

// The four drive wheel nodes and the twelve road wheels of the tracked vehicles, left 0..5 and
// right 6..11.
void EnlazaTractorasYRuedas(Enlazador& e, GEControlTanque& c)
{
    e(c.tractoraIzq1, "tractora_izq01");
    e(c.tractoraDer1, "tractora_drh01");
    e(c.tractoraIzq2, "tractora_izq02");
    e(c.tractoraDer2, "tractora_drh02");
    char nombre[32];
    for (int32_t i = 0; i < GEControlTanque::kNumRuedas; ++i) {
        std::snprintf(nombre, sizeof nombre, "%s%02d", i < 6 ? "rueda_izq" : "rueda_drh", i % 6 + 1);
        e(c.ruedas[i], nombre);
    }
}

// The slots a tracked kind does not have.
void SinNodos(std::initializer_list<int32_t*> slots)
{
    for (int32_t* s : slots) *s = -1;
}

int32_t EnlazaCuatroRuedas(GEControlWillis& c, const GEEsqueleto& m, const char* const nombres[5])
{
    Enlazador e{m};
    e(c.nodoCarroceria, nombres[0]);
    for (int32_t i = 0; i < 4; ++i) e(c.nodoRueda[i], nombres[1 + i]);
    return e.faltan;
}

int32_t EnlazaRaiz(GEControlRaiz& c, const GEEsqueleto& m, const char* nombre)
{
    Enlazador e{m};
    e(c.nodoRaiz, nombre);
    return e.faltan;
}

}  // namespace

const char* GetPalabraControlMotor(int32_t indice)
{
    return indice >= 0 && indice < NUM_CONTROLES_MOTOR ? kControles[indice].palabra : nullptr;
}

std::unique_ptr<GEControlModelo> CreaControlMotor(const char* palabra, const GEEsqueleto* modelo)
{
    if (palabra == nullptr) return nullptr;
    for (const EntradaControl& c : kControles) {
        if (std::strcmp(c.palabra, palabra) != 0) continue;
        std::unique_ptr<GEControlModelo> control = c.crea();
        if (modelo != nullptr) control->EnlazaNodos(*modelo);
        return control;
    }
    return nullptr;
}

// --- The node names of each kind of model ---

int32_t GEControlWillis::EnlazaNodos(const GEEsqueleto& m)
{
    static const char* const kNombres[5] = {"CARROCERIA", "RuedaBL", "RuedaBR", "RuedaFR", "RuedaFL"};
    return EnlazaCuatroRuedas(*this, m, kNombres);
}

int32_t GEControlCamion::EnlazaNodos(const GEEsqueleto& m)
{
    static const char* const kNombres[5] = {"LP_MERCEDES_L3000", "RUEDA_TRASERA_IZDA", "RUEDA_TRASERA_DCHA",
                                            "RUEDA_DELANTERA_DCHA", "RUEDA_DELANTERA_IZDA"};
    return EnlazaCuatroRuedas(*this, m, kNombres);
}

int32_t GEControlCamionJapones::EnlazaNodos(const GEEsqueleto& m)
{
    Enlazador e{m};
    e(nodoCarroceria, "CAMION JAP");
    char nombre[32];
    for (int32_t i = 0; i < kNumRuedas; ++i) {
        std::snprintf(nombre, sizeof nombre, "CAMION JAP R%d", i + 1);
        e(nodoRueda[i], nombre);
    }
    return e.faltan;
}

int32_t GEControlTanque::EnlazaNodos(const GEEsqueleto& m)
{
    Enlazador e{m};
    e(raiz, "Dummy01");
    e(carroceria, "carroceria");
    e(torreta, "torreta");
    e(canonBase, "cannon_base");
    e(canonTubo, "cannon_tubo");
    e(trampillaIzq, "trampilla_izd");
    e(trampillaDer, "trampilla_drh");
    EnlazaTractorasYRuedas(e, *this);
    return e.faltan;
}

int32_t GEControlTanqueB::EnlazaNodos(const GEEsqueleto& m)
{
    Enlazador e{m};
    e(raiz, "Dummy01");
    e(carroceria, "carroceria");
    e(torreta, "torreta");
    e(canonBase, "cannon_base");
    e(canonTubo, "cannon_tubo");
    e(trampilla, "trampilla");
    SinNodos({&trampillaIzq, &trampillaDer});
    EnlazaTractorasYRuedas(e, *this);
    return e.faltan;
}

int32_t GEControlTanqueTubo::EnlazaNodos(const GEEsqueleto& m)
{
    Enlazador e{m};
    e(raiz, "Dummy01");
    e(carroceria, "carroceria");
    e(torreta, "torreta");
    e(canonTubo, "cannon_tubo");
    e(trampillaIzq, "trampilla_izd");
    e(trampillaDer, "trampilla_drh");
    SinNodos({&canonBase});
    EnlazaTractorasYRuedas(e, *this);
    return e.faltan;
}

int32_t GEControlOruga::EnlazaNodos(const GEEsqueleto& m)
{
    Enlazador e{m};
    e(raiz, "Dummy central");
    e(carroceria, "carroceria");
    e(trampillaIzq, "trampilla_izq");
    e(trampillaDer, "trampilla_drh");
    SinNodos({&torreta, &canonBase, &canonTubo});
    EnlazaTractorasYRuedas(e, *this);
    return e.faltan;
}

int32_t GEControlBlindado::EnlazaNodos(const GEEsqueleto& m)
{
    Enlazador e{m};
    e(carroceria, "SDK");
    e(torreta, "torreta");
    e(escotillaTorreta, "escotilla_torreta");
    e(escotillaTraseraIzq, "escotilla_trasera_izq");
    e(escotillaTraseraDer, "escotilla_trasera_dch");
    char nombre[32];
    for (int32_t i = 0; i < kNumRuedas; ++i) {
        std::snprintf(nombre, sizeof nombre, "%s%02d", i < 4 ? "rueda_izq" : "rueda_dch", i % 4 + 1);
        e(nodoRueda[i], nombre);
    }
    return e.faltan;
}

int32_t GEControlTorreta::EnlazaNodos(const GEEsqueleto& m)
{
    Enlazador e{m};
    e(nodoCasco, "Casco");
    e(nodoTorreta, "Torreta");
    e(nodoFogonazo1, "Fogonazo1");
    e(nodoFogonazo2, "Fogonazo2");
    return e.faltan;
}

int32_t GEControlRaiz::EnlazaNodos(const GEEsqueleto& m) { return EnlazaRaiz(*this, m, "Root"); }
int32_t GEControlLancha::EnlazaNodos(const GEEsqueleto& m) { return EnlazaRaiz(*this, m, "LANCHA"); }
int32_t GEControlRaizB::EnlazaNodos(const GEEsqueleto& m) { return EnlazaRaiz(*this, m, "RAIZ"); }
int32_t GEControlLanchaB::EnlazaNodos(const GEEsqueleto& m) { return EnlazaRaiz(*this, m, "LANCHA"); }

int32_t GEControlFoco::EnlazaNodos(const GEEsqueleto& m)
{
    Enlazador e{m};
    e(nodoFoco, "FOCO");
    return e.faltan;
}

int32_t GEControlAscensor::EnlazaNodos(const GEEsqueleto& m)
{
    Enlazador e{m};
    e(nodoAscensor, "ASCENSOR");
    e(nodoPuertaIzq, "PUERTA_IZ");
    e(nodoPuertaDer, "PUERTA_DER");
    return e.faltan;
}

int32_t GEControlTiburon::EnlazaNodos(const GEEsqueleto& m)
{
    static const char* const kNombres[4] = {"Bone Cabeza tibu", "Bone Dorsal tibu", "Bone Antecola tibu",
                                            "Bone Cola tibu"};
    Enlazador e{m};
    e(nodoCuerpo, "Bone tibu");
    for (int32_t i = 0; i < 4; ++i) e(nodos[i], kNombres[i]);
    return e.faltan;
}

int32_t GEControlAnimalCola::EnlazaNodos(const GEEsqueleto& m)
{
    static const char* const kNombres[kNumNodos] = {"M Centro", "M Pecho", "M Cuello", "M Cola1",
                                                    "M Cola2",  "M Cola3", "M Cola4"};
    Enlazador e{m};
    for (int32_t i = 0; i < kNumNodos; ++i) e(nodos[i], kNombres[i]);
    return e.faltan;
}

int32_t GEControlAnimalBip::EnlazaNodos(const GEEsqueleto& m)
{
    static const char* const kNombres[kNumNodos] = {"Bip03 PELVIS", "Bip03 Spine1", "Bip03 Neck", "Bip03 Tail",
                                                    "Bip03 Tail1",  "Bip03 Tail2",  "Bip03 Tail3"};
    Enlazador e{m};
    for (int32_t i = 0; i < kNumNodos; ++i) e(nodos[i], kNombres[i]);
    return e.faltan;
}
