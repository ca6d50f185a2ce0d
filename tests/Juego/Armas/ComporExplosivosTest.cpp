// The explosives on their own, without a world: what sets a mine off and what does not, the timed
// bomb's countdown and icons, the event-driven bomb, the barrel, and their saves with the range
// checks of what is read back.
#include "Juego/Armas/ComporExplosivos.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "../../comun/MundoGrabaCargaVacio.h"
#include "../../comun/SemillaFuzz.h"
#include "../Bichos/Objetos/ObjetoPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Registros/Registros.h"
#include "data/FicheroDatos.h"

namespace {

// The row of a class in the behaviour-save fuzz target's table, whose seeds the saves below are.
int32_t FilaFuzz(const std::string& clase)
{
    const char* const kFilas[] = {
        "ComporMina",         "ComporMinaContraCarro", "ComporDetector",          "ComporBomba",
        "ComporBombaRetardo", "ComporBarril",          "ComporTrampaFoso",        "ComporCepo",
        "ComporTrampaCable",  "ComporMinaSubmarina",   "ComporDetonadorAlicates", "ComporExplotable"};
    for (int32_t i = 0; i < 12; ++i)
        if (clase == kFilas[i]) return 51 + i;
    return -1;
}

const char* const kForma = ".RADIOINI 10 .RADIOFIN 40 .ALTURA 30 .VELEXPANSION 2 .DURACION 12 .NUM_BRAZOS 4 "
                           ".NUM_TROZOS 6";

struct Definicion {
    FicheroDatosTexto fichero;
    explicit Definicion(const std::string& t) { EXPECT_EQ(fichero.LeeTexto(t.c_str(), nullptr), 0) << t; }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }
};

template <class C>
C* Crea(const char* clase, const std::string& definicion, Bicho& dueno, int32_t esperado = 0)
{
    auto* c = dynamic_cast<C*>(RegistroCompor::CreaPorNombre(clase));
    EXPECT_NE(c, nullptr) << clase;
    if (c == nullptr) return nullptr;
    Definicion d(definicion);
    EXPECT_EQ(c->Inicializa(d.Raiz()), esperado) << definicion;
    dueno.PonCompor(c);
    EXPECT_EQ(c->SetDueno(&dueno), 0);
    return c;
}

struct Limites : ParametrosPrueba {
    Limites() { valores = {{"MAXMINASFUSIONABLES", 3}, {"MAXMINASCONTRACARROFUSIONABLES", 2}}; }
};

// The dog of the roster, found by its roster name.
Bicho* s_perro = nullptr;
Bicho* BuscaPerro(const char* nombre, int32_t) { return std::string(nombre) == "BRUNDO" ? s_perro : nullptr; }

// An impact of that code, as a blast or a bullet sends it.
struct Impacto {
    DescImpacto descriptor;
    ImpactoBicho impacto;
    explicit Impacto(int32_t codigo, int32_t extra = 0)
    {
        descriptor.InicializaCon(codigo, extra);
        impacto.descriptor = &descriptor;
    }
};

struct Tocador {
    Bicho bicho;
    Tocador(int32_t bando, int32_t tipo)
    {
        bicho.SetBandoDefinido(bando);
        bicho.PonTipoCompor(tipo);
    }
};

enum class Quien { ALIADO, PERRO, ENEMIGO, NEUTRAL, VEHICULO, INTERIOR, MANIPULADOR };

struct CasoMina {
    bool contraCarro;
    bool plantada;  // dropped and armed by a player character, not laid in the map
    Quien quien;
    bool explota;
};

// Who sets off which mine: a map mine by the squad (not its dog nor an enemy), a planted one the
// other way round; any vehicle sets off either, only vehicles the anti-tank one; the handler never.
TEST(ComporMina, WhatSetsAMineOff)
{
    Limites limites;
    const CasoMina casos[] = {
        {false, false, Quien::ALIADO, true},   {false, false, Quien::PERRO, false},
        {false, false, Quien::ENEMIGO, false}, {false, false, Quien::NEUTRAL, false},
        {false, false, Quien::VEHICULO, true}, {false, false, Quien::INTERIOR, true},
        {false, true, Quien::ALIADO, false},   {false, true, Quien::PERRO, false},
        {false, true, Quien::ENEMIGO, true},   {false, true, Quien::NEUTRAL, false},
        {false, true, Quien::VEHICULO, true},  {false, true, Quien::MANIPULADOR, false},
        {true, false, Quien::ALIADO, false},   {true, false, Quien::ENEMIGO, false},
        {true, false, Quien::VEHICULO, true},  {true, true, Quien::ENEMIGO, false},
        {true, true, Quien::INTERIOR, true},
    };
    for (const CasoMina& c : casos) {
        SCOPED_TRACE(testing::Message() << c.contraCarro << c.plantada << int(c.quien));
        Bicho dueno;
        auto* mina = Crea<ComporMina>(c.contraCarro ? "ComporMinaContraCarro" : "ComporMina",
                                      std::string("[ ") + kForma + " ]", dueno);
        ASSERT_NE(mina, nullptr);
        EXPECT_EQ(dueno.GetTipoCompor(), c.contraCarro ? 40 : 39);
        EXPECT_TRUE(mina->IsArmada());
        EXPECT_EQ(dueno.GetVisible(), 0);
        mina->PostActualiza();
        EXPECT_EQ(mina->registro.enMapa, 1);
        if (c.plantada) {
            dueno.RecibeEvento(EventosExplosivo::SOLTADO, nullptr);
            dueno.RecibeEvento(EventosExplosivo::ARMA, nullptr);
            EXPECT_EQ(mina->registro.enMapa, 0);
        }
        Tocador aliado(BANDO_ALIADO, 0), perro(BANDO_ALIADO, 0), enemigo(BANDO_ALEMAN, 8), neutral(BANDO_NEUTRAL, 0),
            vehiculo(BANDO_NEUTRAL, 23), interior(BANDO_ALEMAN, 24);
        s_perro = &perro.bicho;
        RellenaPlantilla(&BuscaPerro);
        Bicho* toca = nullptr;
        switch (c.quien) {
        case Quien::ALIADO: toca = &aliado.bicho; break;
        case Quien::PERRO: toca = &perro.bicho; break;
        case Quien::ENEMIGO: toca = &enemigo.bicho; break;
        case Quien::NEUTRAL: toca = &neutral.bicho; break;
        case Quien::VEHICULO: toca = &vehiculo.bicho; break;
        case Quien::INTERIOR: toca = &interior.bicho; break;
        case Quien::MANIPULADOR:
            toca = &enemigo.bicho;
            dueno.RecibeEvento(EventosExplosivo::MANIPULA, toca);
            break;
        }
        dueno.RecibeEvento(EventosExplosivo::CONTACTO, toca);
        mina->Actualiza();
        EXPECT_EQ((mina->registro.estado & RegistroMina::EXPLOTADA) != 0, c.explota);
        if (c.explota) {
            EXPECT_FALSE(mina->IsArmada());
            EXPECT_EQ(mina->registro.finLanzado, 1);
        }
        VaciaPlantilla();
    }
}

// Explosion classes 1, 4 to 8 and 13 set a mine off, bullets and the rest do not; a bomb and the
// barrel answer the same classes.
TEST(ComporMina, DetonatingImpactClasses)
{
    Limites limites;
    for (int32_t codigo = 0; codigo < 16; ++codigo) {
        const bool detona = codigo == 1 || (codigo >= 4 && codigo <= 8) || codigo == 13;
        SCOPED_TRACE(codigo);
        Bicho b1, b2, b3;
        auto* mina = Crea<ComporMina>("ComporMina", std::string("[ ") + kForma + " ]", b1);
        auto* bomba = Crea<ComporBomba>("ComporBomba", std::string("[ ") + kForma + " .RETARDO 40 ]", b2);
        auto* barril = Crea<ComporBarril>("ComporBarril", "[ ]", b3);
        ASSERT_TRUE(mina && bomba && barril);
        Impacto i(codigo);
        b1.RecibeEvento(EventosExplosivo::IMPACTO, &i.impacto);
        b2.RecibeEvento(EventosExplosivo::IMPACTO, &i.impacto);
        b3.RecibeEvento(EventosExplosivo::IMPACTO, &i.impacto);
        mina->Actualiza();
        bomba->Actualiza();
        EXPECT_EQ((mina->registro.estado & RegistroMina::EXPLOTADA) != 0, detona);
        EXPECT_EQ((bomba->registro.estado & RegistroBomba::EXPLOTADA) != 0, detona);
        EXPECT_EQ(barril->IsExplotado(), detona);
    }
}

// "FDMT" is raised once, by the first of a disarm order and the explosion; detection reveals a mine
// for good; a mine without a shape key still binds and works.
TEST(ComporMina, EndEventDetectionAndAMissingKey)
{
    Limites limites;
    Bicho dueno;
    auto* mina = Crea<ComporMina>("ComporMina", std::string("[ ") + kForma + " ]", dueno);
    ASSERT_NE(mina, nullptr);
    dueno.RecibeEvento(EventosExplosivo::MOSTRADO, nullptr);
    EXPECT_EQ(dueno.GetVisible(), 1);
    dueno.RecibeEvento(EventosExplosivo::OCULTADO, nullptr);
    EXPECT_EQ(dueno.GetVisible(), 0);
    dueno.RecibeEvento(EventosExplosivo::DETECTADO, nullptr);
    EXPECT_NE(mina->registro.estado & RegistroMina::REVELADA, 0u);
    dueno.RecibeEvento(EventosExplosivo::OCULTADO, nullptr);
    EXPECT_EQ(dueno.GetVisible(), 1) << "a revealed mine stays shown";
    dueno.RecibeEvento(EventosExplosivo::DESARMA, nullptr);
    EXPECT_FALSE(mina->IsArmada());
    EXPECT_EQ(mina->registro.finLanzado, 1);
    EXPECT_NE(dueno.GetEstado(PALABRA_INTERFAZ) & 0x1000u, 0u) << "offered for pick-up";

    Bicho otro;
    auto* incompleta = Crea<ComporMina>("ComporMina", "[ .RADIOINI 10 .RADIOFIN 40 ]", otro, 1);
    ASSERT_NE(incompleta, nullptr);
    EXPECT_TRUE(incompleta->IsArmada());
    EXPECT_EQ(incompleta->registro.altura, 0.0f);
    EXPECT_EQ(otro.GetRadioTipo(), 40.0f) << "the end radius where the detonation test reads it";
}

// A carried mine entering the world is disarmed, and its stack cut to the kind's limit.
TEST(ComporMina, ACarriedMineEntersTheWorldDisarmedWithItsUnitsClamped)
{
    Limites limites;
    Bicho portador, dueno;
    auto* mina = Crea<ComporMina>("ComporMina", std::string("[ ") + kForma + " .NUMUNIDADES 7 ]", dueno);
    ASSERT_NE(mina, nullptr);
    dueno.PonPortador(&portador);
    mina->PostActualiza();
    EXPECT_FALSE(mina->IsArmada());
    EXPECT_EQ(mina->registro.unidades, 3);
    EXPECT_EQ(mina->registro.finLanzado, 0) << "disarming at world entry raises nothing";
    dueno.PonPortador(nullptr);
}

struct CasoIconos {
    int32_t retardo;
    std::vector<int32_t> iconos;  // the distinct icons shown, in order
    int32_t ticksHastaExplosion;
};

// "RETARDO" 100 has an icon period of 5: twenty icons of five ticks each, 20 down to 1; a short
// delay's period is 1 and its icons stay within 1 to 20; "RETARDO" 0 publishes kind 7 and goes off on the first tick after arming.
TEST(ComporBomba, CountdownIconsAndTheTickItGoesOff)
{
    const CasoIconos casos[] = {
        {100, {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 101},
        {7, {8, 7, 6, 5, 4, 3, 2}, 8},
        {0, {}, 1},
    };
    for (const CasoIconos& c : casos) {
        SCOPED_TRACE(c.retardo);
        Bicho dueno;
        auto* bomba = Crea<ComporBomba>(
            "ComporBomba", std::string("[ ") + kForma + " .RETARDO " + std::to_string(c.retardo) + " ]", dueno);
        ASSERT_NE(bomba, nullptr);
        EXPECT_EQ(dueno.GetTipoCompor(), c.retardo == 0 ? 7 : 6);
        EXPECT_GE(bomba->registro.periodoIcono, 1.0f);
        dueno.RecibeEvento(EventosExplosivo::ARMA, nullptr);
        ASSERT_TRUE(bomba->IsArmada());
        std::vector<int32_t> vistos;
        int32_t ticks = 0;
        while (!(bomba->registro.estado & RegistroBomba::EXPLOTADA) && ticks < 500) {
            if (bomba->registro.cuenta > 0) {
                const int32_t icono = bomba->GetIcono(bomba->registro.cuenta);
                EXPECT_GE(icono, 1);
                EXPECT_LE(icono, 20);
                if (vistos.empty() || vistos.back() != icono) vistos.push_back(icono);
            }
            bomba->Actualiza();
            ++ticks;
        }
        EXPECT_EQ(vistos, c.iconos);
        EXPECT_EQ(ticks, c.ticksHastaExplosion);
        EXPECT_FALSE(bomba->IsArmada());
    }
}

// An ally holding the bomb cannot arm it, an enemy holding it is told; taking an armed bomb
// disarms it; the effect text picks the graphic effect.
TEST(ComporBomba, ArmingWhileHeldTakingAndTheEffect)
{
    Bicho dueno, aliado, enemigo;
    aliado.SetBandoActual(BANDO_ALIADO);
    enemigo.SetBandoActual(BANDO_ALEMAN);
    auto* bomba = Crea<ComporBomba>("ComporBomba", std::string("[ ") + kForma + " .RETARDO 30 ]", dueno);
    ASSERT_NE(bomba, nullptr);
    dueno.PonPortador(&aliado);
    dueno.RecibeEvento(EventosExplosivo::ARMA, nullptr);
    EXPECT_FALSE(bomba->IsArmada());
    dueno.PonPortador(nullptr);
    dueno.RecibeEvento(EventosExplosivo::ARMA, nullptr);
    EXPECT_TRUE(bomba->IsArmada());
    dueno.RecibeEvento(EventosExplosivo::COGIDO, nullptr);
    EXPECT_FALSE(bomba->IsArmada());
    dueno.PonPortador(nullptr);

    const std::pair<const char*, int32_t> efectos[] = {{"NORMAL", 1}, {"TOCHA", 2}, {"OTRO", 0}};
    for (const auto& [texto, efecto] : efectos) {
        Bicho b;
        auto* e = Crea<ComporBomba>("ComporBomba", std::string("[ ") + kForma + " .TIPO_EFECTO " + texto + " ]", b);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->registro.efecto, efecto) << texto;
    }
    Bicho sinClaves;
    auto* incompleta = Crea<ComporBomba>("ComporBomba", "[ .RADIOINI 10 ]", sinClaves, 1);
    ASSERT_NE(incompleta, nullptr);
    EXPECT_EQ(sinClaves.GetTipoCompor(), 6);
}

// The event-driven bomb raises its event once when used and goes off on its detonating event,
// even when never used; without a detonating event it never goes off.
TEST(ComporBombaRetardo, UsedOnceAndSetOffByItsEvent)
{
    for (const bool usada : {false, true}) {
        Bicho dueno;
        auto* bomba = Crea<ComporBombaRetardo>("ComporBombaRetardo",
                                               "[ .EVENTO_QUE_LANZA USAD .EVENTO_QUE_ME_HACE_EXPLOTAR BOOM ]", dueno);
        ASSERT_NE(bomba, nullptr);
        EXPECT_EQ(dueno.GetTipoCompor(), 117);
        EXPECT_EQ(bomba->registro.eventoExplota, EmpaquetaCodigo("BOOM"));
        EXPECT_STREQ(bomba->registro.trozos, "CscTierra");
        if (usada) dueno.RecibeEvento(EventosExplosivo::USADO, nullptr);
        EXPECT_EQ(bomba->registro.activada, usada ? 1 : 0);
        dueno.RecibeEvento(EventosExplosivo::EVENTO_MISION, nullptr);
        EXPECT_EQ(bomba->registro.explotada, 1);
        EXPECT_EQ(bomba->registro.activada, 0);
    }
    Bicho mudo;
    auto* sinEvento = Crea<ComporBombaRetardo>("ComporBombaRetardo", "[ ]", mudo);
    ASSERT_NE(sinEvento, nullptr);
    mudo.RecibeEvento(EventosExplosivo::EVENTO_MISION, nullptr);
    EXPECT_EQ(sinEvento->registro.explotada, 0);
}

// A barrel is struck by a vehicle (a bicho with a motor of a vehicle class), not by a walker nor by
// a bicho without a motor; the one carrying it is its carrier until he puts it down.
TEST(ComporBarril, AVehicleBlowsItUpAndCarryingIt)
{
    Bicho dueno, peaton, portador;
    auto* barril = Crea<ComporBarril>("ComporBarril", "[ ]", dueno);
    ASSERT_NE(barril, nullptr);
    EXPECT_EQ(dueno.GetTipoCompor(), 66);
    EXPECT_EQ(dueno.GetDatosTipo(), nullptr);
    peaton.SetTipoColision(COLISION_VEHICULO);
    dueno.RecibeEvento(EventosExplosivo::CONTACTO, &peaton);
    EXPECT_FALSE(barril->IsExplotado()) << "no motor: not a vehicle";
    dueno.RecibeEvento(EventosExplosivo::LLEVADO, &portador);
    EXPECT_EQ(barril->portador, &portador);
    dueno.RecibeEvento(EventosExplosivo::DEJADO, nullptr);
    EXPECT_EQ(barril->portador, nullptr);
    Motor motor;
    for (const int32_t clase : {COLISION_PEATON, COLISION_VEHICULO_PESADO}) {
        Bicho vehiculo;
        vehiculo.SetMotor(&motor);
        vehiculo.SetTipoColision(clase);
        dueno.RecibeEvento(EventosExplosivo::CONTACTO, &vehiculo);
        EXPECT_EQ(barril->IsExplotado(), clase == COLISION_VEHICULO_PESADO) << clase;
        vehiculo.SetMotor(nullptr);
    }
}

class MundoDeUnDueno : public MundoGrabaCargaVacio {
public:
    MundoDeUnDueno() { PonMundoGrabaCarga(this); }
    ~MundoDeUnDueno() override { PonMundoGrabaCarga(nullptr); }
    const char* NombreBicho(const Bicho* b) override { return b == &dueno ? "DUENO" : nullptr; }
    Bicho* BuscaBicho(const char* n) override { return std::string(n) == "DUENO" ? &dueno : nullptr; }
    Bicho dueno;
};

std::vector<uint8_t> Graba(Compor& c)
{
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); });
}

int32_t Carga(Compor& c, const std::vector<uint8_t>& bytes)
{
    return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); }, bytes);
}

// An armed mine and a bomb counting down come back with the same record, the bomb ticking on to
// the same end; a save cut short or with a field out of range fails the load and leaves the
// behaviour released. The saves are seeds of the world-save fuzz corpus.
TEST(ComporExplosivos, SavesComeBackAndBadFieldsFailTheLoad)
{
    Limites limites;
    MundoDeUnDueno mundo;
    struct Caso {
        const char* clase;
        std::string definicion;
        std::vector<int32_t> eventos;
        int32_t ticks;
        const char* semilla;
        size_t comparados;  // leading bytes of the record free of padding
    } casos[] = {
        {"ComporMina", std::string("[ ") + kForma + " ]", {}, 0, "mina_armada", 16},
        {"ComporBomba",
         std::string("[ ") + kForma + " .RETARDO 60 ]",
         {EventosExplosivo::ARMA},
         17,
         "bomba_contando",
         16},
        {"ComporBombaRetardo",
         "[ .EVENTO_QUE_ME_HACE_EXPLOTAR BOOM ]",
         {EventosExplosivo::USADO},
         0,
         "bomba_retardo_activada",
         2},
        {"ComporDetector", "[ ]", {}, 0, "detector", 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clase);
        auto* original = Crea<Compor>(c.clase, c.definicion, mundo.dueno);
        ASSERT_NE(original, nullptr);
        for (int32_t e : c.eventos) mundo.dueno.RecibeEvento(e, nullptr);
        for (int32_t t = 0; t < c.ticks; ++t) original->Actualiza();
        const std::vector<uint8_t> bytes = Graba(*original);
        const uint32_t tamano = mundo.dueno.GetTamanoDatosTipo();
        std::vector<uint8_t> antes(tamano);
        std::memcpy(antes.data(), mundo.dueno.GetDatosTipo(), tamano);
        EscribeSemillaFuzz("BRDL_SEMILLAS_COMPORES", (std::string("explosivo_") + c.semilla).c_str(), FilaFuzz(c.clase),
                           bytes);

        std::unique_ptr<Compor> leido(RegistroCompor::CreaPorNombre(c.clase));
        ASSERT_EQ(Carga(*leido, bytes), 0);
        EXPECT_EQ(leido->GetDueno(), &mundo.dueno);
        ASSERT_EQ(mundo.dueno.GetTamanoDatosTipo(), tamano);
        EXPECT_EQ(std::memcmp(antes.data(), mundo.dueno.GetDatosTipo(), c.comparados), 0);
        if (auto* b = dynamic_cast<ComporBomba*>(leido.get())) {
            auto* o = dynamic_cast<ComporBomba*>(original);
            EXPECT_EQ(b->registro.cuenta, o->registro.cuenta);
            int32_t t1 = 0, t2 = 0;
            while (!(o->registro.estado & RegistroBomba::EXPLOTADA) && t1 < 100) o->Actualiza(), ++t1;
            while (!(b->registro.estado & RegistroBomba::EXPLOTADA) && t2 < 100) b->Actualiza(), ++t2;
            EXPECT_EQ(t1, t2);
            EXPECT_EQ(t1, 44);
        }
        for (size_t corto = 1; corto < bytes.size(); corto += 3) {
            std::unique_ptr<Compor> c2(RegistroCompor::CreaPorNombre(c.clase));
            EXPECT_NE(Carga(*c2, std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(corto))), 0)
                << corto;
            EXPECT_FALSE(c2->IsInicializado());
        }
        mundo.dueno.PonCompor(nullptr);
    }
}

// Fields a load range-checks: a flag that is not 0 or 1, a countdown beyond the delay and an icon
// period below 1.
TEST(ComporExplosivos, ALoadedStateIconOrCountdownOutOfRangeFailsTheLoad)
{
    MundoDeUnDueno mundo;
    auto* bomba = Crea<ComporBomba>("ComporBomba", std::string("[ ") + kForma + " .RETARDO 60 ]", mundo.dueno);
    ASSERT_NE(bomba, nullptr);
    mundo.dueno.RecibeEvento(EventosExplosivo::ARMA, nullptr);
    const std::vector<uint8_t> bytes = Graba(*bomba);
    // The record's fields from the end: the icon period (4), the hit flag (1), the debris (70),
    // the delay (4), the countdown (4).
    const size_t fin = bytes.size();
    const size_t periodo = fin - 4, golpe = fin - 5, cuenta = fin - 5 - 70 - 4 - 4;
    struct Cambio {
        size_t donde;
        std::vector<uint8_t> valor;
        const char* que;
    } cambios[] = {
        {golpe, {2}, "hit flag"},
        {cuenta, {61, 0, 0, 0}, "countdown past the delay"},
        {periodo, {0, 0, 0, 0}, "icon period 0"},
    };
    for (const Cambio& c : cambios) {
        std::vector<uint8_t> malo = bytes;
        std::copy(c.valor.begin(), c.valor.end(), malo.begin() + std::ptrdiff_t(c.donde));
        std::unique_ptr<Compor> leido(RegistroCompor::CreaPorNombre("ComporBomba"));
        EXPECT_NE(Carga(*leido, malo), 0) << c.que;
        EXPECT_FALSE(leido->IsInicializado()) << c.que;
    }
    mundo.dueno.PonCompor(nullptr);
}

}  // namespace
