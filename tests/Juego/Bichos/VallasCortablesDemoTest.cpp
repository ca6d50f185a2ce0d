// The fences that are cut, in the demo mission: the electric fence "VallaElectrica" (live from the
// start through the mission's list of live fences), which shocks whoever tries to cut it and
// refuses the cut until its current is switched off; a fence that is not electric, whose switches
// change nothing; and the barbed wire "AlambradaHueco" beside the gap under the wire, which marks its
// floor until it is cut or a vehicle breaks it, and whose cutting place, waiting positions and
// flags the soldiers' orders read. Saves field by field, and a short block refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporAlambrada.h"
#include "Juego/Bichos/ComporVallaElectrificable.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/IA/ServiciosOrdenesSoldado.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

std::vector<uint8_t> Graba(Compor& c)
{
    return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); });
}

int32_t Carga(Compor& c, const std::vector<uint8_t>& bytes, bool* todo = nullptr)
{
    return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.Serializa(d, f); }, bytes, todo);
}

class VallasCortablesDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        Mundo& m = escena.GetMundo();
        electrica = m.BuscaBicho("VallaElectrica");
        alambrada = m.BuscaBicho("AlambradaHueco");
        soldado = m.BuscaBicho("Invasor1");
        ASSERT_NE(electrica, nullptr);
        ASSERT_NE(alambrada, nullptr);
        ASSERT_NE(soldado, nullptr);
        valla = dynamic_cast<ComporVallaElectrificable*>(electrica->GetCompor());
        espino = GetComporAlambrada(alambrada);
        ASSERT_NE(valla, nullptr);
        ASSERT_NE(espino, nullptr);
    }
    escena_demo::EscenaDemo escena;
    Bicho* electrica = nullptr;
    Bicho* alambrada = nullptr;
    Bicho* soldado = nullptr;
    ComporVallaElectrificable* valla = nullptr;
    ComporAlambrada* espino = nullptr;
};

TEST_F(VallasCortablesDemo, TheElectricFenceIsLiveBlocksItsFloorAndStandsBetweenTwoSides)
{
    EXPECT_EQ(electrica->GetTipoCompor(), TIPO_COMPOR_VALLA_ELECTRIFICABLE);
    EXPECT_EQ(electrica->GetDatosTipo(), &valla->datos);
    // Named in "VALLAS_ELECTRIFICADAS", though its node leaves "ELECTRIFICADA" out.
    EXPECT_TRUE(valla->IsViva());
    EXPECT_EQ(valla->datos.cortada, 0);
    ASSERT_NE(electrica->GetPoligono(), nullptr);
    EXPECT_FALSE(electrica->GetPoligono()->IsTransitable());
    EXPECT_NE(electrica->GetEstado(PALABRA_COMPOR_1) & 0x4000u, 0u);
    EXPECT_NE(electrica->GetEstado(PALABRA_COMPOR_2) & MASCARA_B_VALLA_ELECTRIFICABLE, 0u);
    // Its standing points: 10 to either side of its middle (1630, 1582), on walkable floor.
    for (const LadoVallaElectrificable* lado : {&valla->datos.ladoA, &valla->datos.ladoB}) {
        ASSERT_NE(lado->poligono, nullptr);
        EXPECT_TRUE(lado->poligono->IsTransitable());
        EXPECT_NEAR(lado->posicion.x, 1630.0f, 0.5f);
    }
    EXPECT_GT(valla->datos.ladoA.posicion.y, 1584.0f);
    EXPECT_LT(valla->datos.ladoB.posicion.y, 1580.0f);
    // Sparks run along it, and it is selectable by a panel.
    ASSERT_NE(valla->GetChispas(), nullptr);
    EXPECT_EQ(valla->GetChispas()->GetNumEmisores(), ComporVallaElectrificable::NUM_CHISPAS);
    ASSERT_NE(electrica->GetZonaSeleccion(), nullptr);
}

// A live fence shocks with 157 and refuses 46; 226 switches it off and reports it off, and then
// the same pair cuts it; 227 on a cut fence brings the current back but cuts nothing back.
TEST_F(VallasCortablesDemo, ALiveFenceShocksAndRefusesTheCutUntilItsCurrentGoesOff)
{
    PoligonoMapa* suelo = electrica->GetPoligono();
    electrica->RecibeEvento(ComporVallaElectrificable::EVENTO_INTENTA_CORTAR, soldado);
    EXPECT_NE(valla->GetDescarga(), nullptr) << "the electrocution burst starts at the character";
    electrica->RecibeEvento(ComporVallaElectrificable::EVENTO_CORTA, nullptr);
    EXPECT_EQ(valla->datos.cortada, 0);
    EXPECT_FALSE(suelo->IsTransitable());

    uint8_t apagada = 9;
    electrica->RecibeEvento(ComporVallaElectrificable::EVENTO_APAGA, &apagada);
    EXPECT_EQ(apagada, 1);
    EXPECT_FALSE(valla->IsViva());
    int32_t viene = 1;
    electrica->RecibeEvento(ComporVallaElectrificable::EVENTO_TOCADA, &viene);
    EXPECT_EQ(valla->datos.tocada, 1);
    electrica->RecibeEvento(ComporVallaElectrificable::EVENTO_CORTA, nullptr);
    EXPECT_EQ(valla->datos.cortada, 1);
    EXPECT_EQ(valla->datos.tocada, 0);
    EXPECT_TRUE(suelo->IsTransitable()) << "cut, its floor is walked through";
    EXPECT_EQ(electrica->GetEstado(PALABRA_COMPOR_1) & 0x4000u, 0u);
    EXPECT_NE(electrica->GetEstado(PALABRA_COMPOR_2) & MASCARA_B_VALLA_ELECTRIFICABLE, 0u) << "stays set";

    uint8_t viva = 9;
    electrica->RecibeEvento(ComporVallaElectrificable::EVENTO_ENCIENDE, &viva);
    EXPECT_EQ(viva, 1);
    EXPECT_EQ(valla->datos.cortada, 1);
}

// Events 226 and 227 on fences that are not live: 226 always reports off, 227 reports live only
// for an electric fence, which it switches on.
TEST_F(VallasCortablesDemo, TheSwitchesOfAFenceThatIsNotLive)
{
    struct Caso {
        const char* nodo;
        uint8_t tras226;
        uint8_t tras227;
        bool vivaAlFinal;
    };
    const Caso casos[] = {
        {"[ .ESC 0 .POS_A ( 1560 1582 0 ) .POS_B ( 1700 1582 0 ) ]", 1, 0, false},
        {"[ .ESC 0 .POS_A ( 1560 1582 0 ) .POS_B ( 1700 1582 0 ) .ELECTRIFICADA 1 ]", 1, 0, false},
        {"[ .ESC 0 .POS_A ( 1560 1582 0 ) .POS_B ( 1700 1582 0 ) .ELECTRICA 1 ]", 1, 1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nodo);
        FicheroDatosTexto f;
        ASSERT_EQ(f.LeeTexto(c.nodo, nullptr), 0);
        ComporVallaElectrificable v;
        ASSERT_EQ(v.Inicializa(f.GetRaiz()), 0);
        EXPECT_FALSE(v.IsViva());
        uint8_t r = 9;
        v.RecibeEvento(ComporVallaElectrificable::EVENTO_APAGA, &r);
        EXPECT_EQ(r, c.tras226);
        v.RecibeEvento(ComporVallaElectrificable::EVENTO_ENCIENDE, &r);
        EXPECT_EQ(r, c.tras227);
        EXPECT_EQ(v.IsViva(), c.vivaAlFinal);
        // Neither switch nor an attempt to cut it with nobody there shocks anyone.
        v.RecibeEvento(ComporVallaElectrificable::EVENTO_INTENTA_CORTAR, nullptr);
        EXPECT_EQ(v.GetDescarga(), nullptr);
    }
    // A scenario without geometry is refused.
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("[ .ESC 40 .ELECTRICA 1 ]", nullptr), 0);
    ComporVallaElectrificable sinGeometria;
    EXPECT_EQ(sinGeometria.Inicializa(f.GetRaiz()), 1);
    EXPECT_FALSE(sinGeometria.IsInicializado());
}

TEST_F(VallasCortablesDemo, TheWireMarksTheGapAndListsItsWaitingPositions)
{
    EXPECT_EQ(alambrada->GetTipoCompor(), TIPO_COMPOR_ALAMBRADA);
    ASSERT_NE(alambrada->GetPoligono(), nullptr);
    EXPECT_TRUE(alambrada->GetPoligono()->ContienePunto(2585.0f, 1582.0f));
    EXPECT_NE(alambrada->GetPoligono()->flags & POLIGONO_ALAMBRADA, 0u);
    EXPECT_NE(alambrada->GetEstado(PALABRA_COMPOR_1) & MASCARA_A_CORTABLE, 0u);
    EXPECT_NE(alambrada->GetEstado(PALABRA_COMPOR_2) & MASCARA_B_ALAMBRADA, 0u);
    const DatosAlambrada& d = espino->datos;
    ASSERT_EQ(d.numEsperas, 2);
    // Names kept in reverse order, positions resolved in the data's.
    EXPECT_STREQ(d.nombres[0].texto, "ESPERA_HUECO_2");
    ASSERT_EQ(d.esperas.size(), 2u);
    ASSERT_NE(d.esperas[0], nullptr);
    ASSERT_NE(d.esperas[1], nullptr);
    EXPECT_EQ(d.esperas[0]->GetPosicion().x, 2470.0f);
    EXPECT_EQ(d.esperas[1]->GetPosicion().x, 2560.0f);

    // What the soldiers' orders read of it.
    ServiciosOrdenesSoldado& s = GetServiciosOrdenesSoldado();
    EXPECT_TRUE(s.IsParteLlena("scenery behaviours' logic"));
    EXPECT_TRUE(s.IsAlambrada(alambrada));
    EXPECT_FALSE(s.IsAlambrada(electrica));
    PosicionObjetivo corte;
    ASSERT_TRUE(s.GetPosicionCorte(alambrada, corte));
    EXPECT_EQ(corte.posicion.x, 2050.0f);
    EXPECT_NE(corte.poligono, nullptr);
    int32_t uno = 1, cero = 0;
    s.AvisaAlambrada(alambrada, EVENTO_ALAMBRADA_OCUPADA, &uno);
    EXPECT_TRUE(s.IsOcupada(alambrada));
    // The last free waiting position first; none when both are taken.
    EXPECT_EQ(s.BuscaUltimaEsperaLibre(alambrada), d.esperas[1]);
    d.esperas[1]->ocupante = soldado;
    EXPECT_EQ(s.BuscaUltimaEsperaLibre(alambrada), d.esperas[0]);
    d.esperas[0]->ocupante = soldado;
    EXPECT_EQ(s.BuscaUltimaEsperaLibre(alambrada), nullptr);
    d.esperas[0]->ocupante = d.esperas[1]->ocupante = nullptr;
    s.AvisaAlambrada(alambrada, EVENTO_ALAMBRADA_OCUPADA, &cero);
    EXPECT_FALSE(s.IsOcupada(alambrada));
    EXPECT_FALSE(s.IsCortada(alambrada));
    s.AvisaAlambrada(alambrada, EVENTO_ALAMBRADA_CORTADA, nullptr);
    EXPECT_TRUE(s.IsCortada(alambrada));
    EXPECT_EQ(alambrada->GetPoligono()->flags & POLIGONO_ALAMBRADA, 0u) << "its floor is barbed wire no more";
    EXPECT_EQ(alambrada->GetEstado(PALABRA_COMPOR_1) & MASCARA_A_CORTABLE, 0u);
}

// Touched by a bicho of each collision kind: buildings, explosions and vehicles break it, once;
// pedestrians and the rest never do.
TEST_F(VallasCortablesDemo, OnlyBuildingsExplosionsAndVehiclesBreakTheWire)
{
    struct Caso {
        int32_t tipo;
        bool rompe;
    };
    const Caso casos[] = {{COLISION_CONSTRUCCION, true},
                          {1, true},
                          {2, true},
                          {COLISION_VEHICULO, true},
                          {COLISION_PEATON, false},
                          {5, false},
                          {COLISION_POR_DEFECTO, false}};
    PoligonoMapa* suelo = alambrada->GetPoligono();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        espino->datos.rota = 0;
        suelo->flags |= POLIGONO_ALAMBRADA;
        Bicho otro;
        otro.SetTipoColision(c.tipo);
        alambrada->RecibeEvento(ComporAlambrada::EVENTO_CHOQUE, &otro);
        EXPECT_EQ(espino->datos.rota != 0, c.rompe);
        EXPECT_EQ((suelo->flags & POLIGONO_ALAMBRADA) == 0, c.rompe);
    }
    // Broken twice: the second time changes nothing, not even a floor marked again.
    espino->datos.rota = 1;
    suelo->flags |= POLIGONO_ALAMBRADA;
    Bicho jeep;
    jeep.SetTipoColision(COLISION_VEHICULO);
    alambrada->RecibeEvento(ComporAlambrada::EVENTO_CHOQUE, &jeep);
    EXPECT_NE(suelo->flags & POLIGONO_ALAMBRADA, 0u);
}

TEST_F(VallasCortablesDemo, BothFencesSaveFieldByFieldAndRefuseAShortBlock)
{
    // The wire, busy and with its positions.
    int32_t uno = 1;
    alambrada->RecibeEvento(ComporAlambrada::EVENTO_TOCADA, &uno);
    const std::vector<uint8_t> bytes = Graba(*espino);
    ComporAlambrada leida;
    bool todo = false;
    ASSERT_EQ(Carga(leida, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(leida.datos.tocada, 1);
    EXPECT_EQ(leida.datos.rota, 0);
    EXPECT_EQ(leida.datos.posA.x, 2050.0f);
    EXPECT_EQ(leida.datos.posB.y, 1560.0f);
    // The polygons and positions travel as references of the world's save, which a save of the
    // whole world resolves (fuzz/corpus/MundoGuardado/demo_vallas.bin); here they come back empty.
    EXPECT_EQ(leida.datos.esperas.size(), 2u);
    EXPECT_STREQ(leida.datos.nombres[1].texto, "ESPERA_HUECO_1");

    // The electric fence, switched off.
    uint8_t r = 0;
    electrica->RecibeEvento(ComporVallaElectrificable::EVENTO_APAGA, &r);
    const std::vector<uint8_t> bytesValla = Graba(*valla);
    ComporVallaElectrificable vallaLeida;
    ASSERT_EQ(Carga(vallaLeida, bytesValla, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(vallaLeida.datos.electrica, 1);
    EXPECT_EQ(vallaLeida.datos.electrificada, 0);
    EXPECT_EQ(vallaLeida.datos.posB.x, 1700.0f);
    EXPECT_EQ(vallaLeida.datos.ancho, 4.0f);
    EXPECT_EQ(vallaLeida.datos.ladoA.posicion.x, valla->datos.ladoA.posicion.x);

    // Every shorter block is refused and leaves the behaviour released.
    for (const std::vector<uint8_t>* b : {&bytes, &bytesValla}) {
        for (size_t n = 1; n < b->size(); ++n) {
            std::vector<uint8_t> corto(b->begin(), b->begin() + static_cast<std::ptrdiff_t>(n));
            std::unique_ptr<Compor> c(
                RegistroCompor::CreaPorNombre(b == &bytes ? "ComporAlambrada" : "ComporVallaElectrificable"));
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(Carga(*c, corto), 1) << n;
            EXPECT_FALSE(c->IsInicializado()) << n;
        }
    }
    // A count of waiting positions past the most kept, or a flag byte out of range, is refused.
    // The own fields follow the base part (the flag and the owner's name), as long as an alarm
    // light's with the same owner less its 8 own bytes.
    ComporLuzAlarma luz;
    luz.InicializaDefecto();
    ASSERT_EQ(luz.SetDueno(alambrada), 0);
    const size_t base = Graba(luz).size() - 8;
    luz.QuitaDueno();
    struct Malo {
        size_t desplazamiento;
        std::vector<uint8_t> valor;
    };
    const Malo malos[] = {
        {0, {65, 0, 0, 0}},  // the count
        {0, {0xFF, 0xFF, 0xFF, 0xFF}},
        {4, {2}},  // busy
        {5, {7}},  // broken
    };
    for (const Malo& m : malos) {
        SCOPED_TRACE(m.desplazamiento);
        std::vector<uint8_t> b = bytes;
        std::copy(m.valor.begin(), m.valor.end(), b.begin() + static_cast<std::ptrdiff_t>(base + m.desplazamiento));
        ComporAlambrada c;
        EXPECT_EQ(Carga(c, b), 1);
        EXPECT_FALSE(c.IsInicializado());
    }
}

}  // namespace
