// The vision's lifecycle and seen lists: entries living three ticks past the scan that saw them,
// scans on alternate ticks by the owner's name, switching off and on, dummies and their owners'
// stamps, configuration defaults, and the save with its checks on bad input.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Juego/Bichos/Dummy.h"
#include "Juego/Percepcion/CarasVista.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Percepcion/VistaPrueba.h"
#include "Juego/Percepcion/VistaTriangular.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "base/AngulosBinarios.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

namespace {

using prueba_vista::CATEGORIA_PRUEBA;

class VistaTriangularTest : public prueba_vista::EscenaVista {
protected:
    void SetUp() override
    {
        EscenaVista::SetUp();
        dueno = NuevoBicho("AC", 0.0f, 0.0f);
        dueno->SetBandoDefinido(BANDO_ALEMAN);
        ASSERT_EQ(vista.Lee(nullptr, dueno), 0);
        vista.mascaraObjetivos = CATEGORIA_PRUEBA;
        objetivo = NuevoBicho("objetivo", 100.0f, 0.0f);
    }
    void TearDown() override
    {
        mundo.Listas().GetDummies().lista.Vacia();
        EscenaVista::TearDown();
    }
    // One tick of the vision with these characters present.
    void Tick(std::initializer_list<Bicho*> presentes)
    {
        Presentes(presentes);
        vista.Actualiza();
    }
    int32_t Vistos() const { return vista.GetBichosVistos().GetCuenta(); }

    VistaTriangular vista;
    Bicho* dueno = nullptr;
    Bicho* objetivo = nullptr;
};

TEST_F(VistaTriangularTest, ASeenCharacterIsKeptThreeTicksFollowingItAndGoesOnTheFourth)
{
    Tick({objetivo});  // tick t: "AC" scans on its first tick
    ASSERT_EQ(Vistos(), 1);
    EXPECT_EQ(vista.GetBichosVistos()[0].bicho.Get(), objetivo);
    EXPECT_EQ(vista.GetBichosVistos()[0].vida, VIDA_ENTRADA_VISTA);
    EXPECT_TRUE(objetivo->IsEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO)) << "seen by the enemy side";
    for (int32_t t = 1; t <= 3; ++t) {
        objetivo->PonPosicion({100.0f, float(10 * t), 0.0f});
        Tick({});
        ASSERT_EQ(Vistos(), 1) << "tick t+" << t;
        EXPECT_FLOAT_EQ(vista.GetBichosVistos()[0].posicion.y, float(10 * t)) << "follows the character";
    }
    Tick({});
    EXPECT_EQ(Vistos(), 0) << "gone at t+4";
}

TEST_F(VistaTriangularTest, AScanThatSeesAListedCharacterAgainRenewsItsEntryWithoutAddingOne)
{
    Tick({objetivo});
    Tick({});
    Tick({objetivo});  // t+2 scans again
    for (int32_t t = 3; t <= 5; ++t) {
        Tick({});
        ASSERT_EQ(Vistos(), 1) << "tick t+" << t;
    }
    Tick({});
    EXPECT_EQ(Vistos(), 0) << "gone four ticks after the renewal";
}

TEST_F(VistaTriangularTest, OwnersScanOnTheTicksTheirNamesGive)
{
    struct Caso {
        const char* nombre;
        uint8_t paridad;
        int32_t primerTickExplorado;
    };
    // "AB": 0 * 65 + 1 * 66 = 66, even; "AC": 67, odd.
    for (const Caso& c : {Caso{"AB", 1, 2}, Caso{"AC", 0, 1}}) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(GetParidadNombre(c.nombre), c.paridad);
        Bicho* b = NuevoBicho(c.nombre, 0.0f, 0.0f);
        VistaTriangular v;
        ASSERT_EQ(v.Lee(nullptr, b), 0);
        v.mascaraObjetivos = CATEGORIA_PRUEBA;
        EXPECT_EQ(v.paridad, c.paridad);
        for (int32_t tick = 1; tick <= 4; ++tick) {
            Presentes({objetivo});
            const int32_t antes = v.GetBichosVistos().GetCuenta();
            v.Actualiza();
            const bool explora = antes == 0 && v.GetBichosVistos().GetCuenta() == 1;
            if (tick <= c.primerTickExplorado) EXPECT_EQ(explora, tick == c.primerTickExplorado) << "tick " << tick;
        }
    }
}

TEST_F(VistaTriangularTest, SwitchingOffTakesEffectAtTheNextScanAndOnAtOnce)
{
    Tick({objetivo});
    vista.Activa(false);
    vista.Activa(true);
    Tick({});
    Tick({});  // a scan
    EXPECT_EQ(Vistos(), 1) << "off then on before a scan leaves the lists";
    EXPECT_TRUE(vista.IsActiva());

    vista.Activa(false);
    EXPECT_TRUE(vista.IsActiva()) << "still seeing until its scan";
    Tick({objetivo});
    EXPECT_EQ(Vistos(), 1);
    Tick({objetivo});  // the scan carries the request out
    EXPECT_EQ(Vistos(), 0);
    EXPECT_FALSE(vista.IsActiva());
    Tick({objetivo});
    Tick({objetivo});
    EXPECT_EQ(Vistos(), 0) << "an inactive vision does not scan";
    vista.Activa(true);
    Tick({objetivo});
    Tick({objetivo});
    EXPECT_EQ(Vistos(), 1);
}

TEST_F(VistaTriangularTest, ACharacterWhoseDummyIsListedCarriesTheStampAndIsAddedOnlyOnceTheDummyExpires)
{
    Dummy dummy;
    dummy.dueno = objetivo;
    dummy.flags = FL_DUMMY_VISIBLE;
    dummy.sector = &suelo;
    dummy.posicion = {50.0f, 0.0f, 0.0f};
    dummy.categorias[0] = int32_t(CATEGORIA_PRUEBA);
    mundo.Listas().GetDummies().lista.Anade(&dummy);

    Tick({});  // tick 1 scans: only the dummy is there to see
    ASSERT_EQ(vista.GetDummiesVistos().GetCuenta(), 1);
    EXPECT_EQ(vista.GetDummiesVistos()[0].dummy.Get(), &dummy);
    EXPECT_EQ(Vistos(), 0);
    Tick({objetivo});
    Tick({objetivo});  // tick 3 scans: the character is seen but stamped through its dummy
    EXPECT_EQ(Vistos(), 0);
    EXPECT_TRUE(objetivo->MarcadoEnTickActual());
    dummy.flags = 0;  // the dummy is no longer seen
    Tick({objetivo});
    Tick({objetivo});  // tick 5: the dummy's entry still lives
    EXPECT_EQ(vista.GetDummiesVistos().GetCuenta(), 1);
    EXPECT_EQ(Vistos(), 0);
    Tick({objetivo});
    Tick({objetivo});  // tick 7: the dummy's entry went before the scan
    EXPECT_EQ(vista.GetDummiesVistos().GetCuenta(), 0);
    EXPECT_EQ(Vistos(), 1);
}

// The face the watch post and the world's sightings read a vision through (the one the game
// installs): the two words of the categories it looks for, set or added to; its switch with the
// watch flag; and its two seen lists, an entry of the second naming its dummy's character.
TEST_F(VistaTriangularTest, TheWatchPostsFaceDrivesTheVisionAndReadsItsSeenLists)
{
    ServiciosListasVistaJuego listas;
    listas.PonModoVista(&vista, 0x10000019u, 0x80u, false);
    EXPECT_EQ(vista.mascaraObjetivos, 0x8010000019ull);
    listas.PonModoVista(&vista, CATEGORIA_PRUEBA, 0, true);
    EXPECT_EQ(vista.mascaraObjetivos, 0x801000001Bull) << "added to";
    listas.PonModoVista(&vista, CATEGORIA_PRUEBA, 0, false);
    EXPECT_EQ(vista.mascaraObjetivos, uint64_t{CATEGORIA_PRUEBA}) << "set";

    Dummy dummy;
    dummy.dueno = NuevoBicho("sombra", 0.0f, 80.0f);
    dummy.flags = FL_DUMMY_VISIBLE;
    dummy.sector = &suelo;
    dummy.posicion = {50.0f, 0.0f, 0.0f};
    dummy.categorias[0] = int32_t(CATEGORIA_PRUEBA);
    mundo.Listas().GetDummies().lista.Anade(&dummy);
    Tick({objetivo});
    ASSERT_EQ(listas.GetNumEntradasVista(&vista, 1), 1);
    ASSERT_EQ(listas.GetNumEntradasVista(&vista, 2), 1);
    EXPECT_EQ(listas.GetNumEntradasVista(&vista, 3), 0);
    EntradaVista e;
    ASSERT_TRUE(listas.GetEntradaVista(&vista, 1, 0, e));
    EXPECT_EQ(e.bicho, objetivo);
    EXPECT_EQ(e.dummy, nullptr);
    EXPECT_FLOAT_EQ(e.posicion.x, 100.0f);
    EXPECT_EQ(e.posicion.poligono, &suelo);
    ASSERT_TRUE(listas.GetEntradaVista(&vista, 2, 0, e));
    EXPECT_EQ(e.dummy, &dummy);
    EXPECT_EQ(e.bicho, dummy.dueno);
    EXPECT_FLOAT_EQ(e.posicion.x, 50.0f);
    EXPECT_FALSE(listas.GetEntradaVista(&vista, 1, 1, e)) << "past the end";
    EXPECT_EQ(e.bicho, nullptr);

    listas.ApagaVista(&vista);
    EXPECT_FALSE(vista.IsActiva()) << "off at once";
    listas.VaciaListasVista(&vista);
    EXPECT_EQ(listas.GetNumEntradasVista(&vista, 1), 0);
    EXPECT_EQ(listas.GetNumEntradasVista(&vista, 2), 0);
    listas.EnciendeVista(&vista, true);
    EXPECT_TRUE(vista.IsActiva());
    EXPECT_NE(vista.flagsVista & VISTA_VIGILANCIA_ESPECIAL, 0u) << "watching";
}

TEST_F(VistaTriangularTest, CandidatesAreFilteredByCategorySceneOwnerAndView)
{
    Bicho* otraCategoria = NuevoBicho("otra", 120.0f, 0.0f);
    otraCategoria->SetEstado(PALABRA_CRIATURA, 0x100);
    Bicho* otraEscenaB = NuevoBicho("lejos", 130.0f, 0.0f);
    otraEscenaB->SetPoligono(&otroSuelo);
    Bicho* detras = NuevoBicho("detras", -100.0f, 0.0f);
    Bicho* fueraDeRango = NuevoBicho("fuera", 900.0f, 0.0f);
    Tick({objetivo, otraCategoria, otraEscenaB, detras, fueraDeRango, dueno});
    ASSERT_EQ(Vistos(), 1);
    EXPECT_EQ(vista.GetBichosVistos()[0].bicho.Get(), objetivo);
    EXPECT_EQ(vista.GetBichosVistos()[0].cerca, 1) << "100 is within the short band of 350";
}

TEST_F(VistaTriangularTest, ADestroyedTargetLeavesTheListAtTheNextTick)
{
    Tick({objetivo});
    ASSERT_EQ(Vistos(), 1);
    escena.rejillaColision2->Vacia();
    objetivo->DesenlazaReferencias();
    vista.Actualiza();
    EXPECT_EQ(Vistos(), 0);
}

TEST(VistaTriangularLee, ConfigurationDefaultsAndFailureWithoutOwner)
{
    VistaTriangular v;
    EXPECT_EQ(v.Lee(nullptr, nullptr), 1);
    EXPECT_FALSE(v.IsVinculada());
    EXPECT_FALSE(v.IsActiva());

    Bicho b;
    b.SetNombre("AB");
    ASSERT_EQ(v.Lee(nullptr, &b), 0);
    EXPECT_TRUE(v.IsUsable());
    EXPECT_EQ(v.GetAmplitud(), 0x2AAAAAAAu);
    EXPECT_EQ(v.velGiroCabeza, 0u) << "no node: the head does not turn";
    EXPECT_EQ(v.GetAmplitudCercana(), 0x55555555u);
    EXPECT_FLOAT_EQ(v.GetRadioCercano(), 20.0f);
    EXPECT_FLOAT_EQ(v.GetRango(), 700.0f);
    EXPECT_FLOAT_EQ(v.GetAlcanceLargo(), 0.0f) << "bands wait for SetRango or a scan";
    EXPECT_FALSE(v.SetRango(600.0f));
    EXPECT_FLOAT_EQ(v.GetAlcanceLargo(), 600.0f);
    EXPECT_FLOAT_EQ(v.GetAlcanceCorto(), 300.0f);
    v.SetIgnoraPostura(true);
    EXPECT_FLOAT_EQ(v.GetAlcanceCorto(), 600.0f);
    v.SetModo(7);
    EXPECT_EQ(v.GetModo(), MODO_VISTA_CONO) << "modes above 3 are ignored";
    v.SetModo(MODO_VISTA_TODO);
    EXPECT_EQ(v.GetModo(), MODO_VISTA_TODO);
}

// ---- Save ----

class VistaGrabaTest : public VistaTriangularTest {
protected:
    std::vector<uint8_t> Graba(Vista& v)
    {
        FlujoEscrituraMemoria f(256, 256);
        EXPECT_EQ(v.Serializa(1, &f), 0);
        uint32_t n = 0;
        const uint8_t* datos = f.GetDatos(n);
        return std::vector<uint8_t>(datos, datos + n);
    }
    int32_t Carga(Vista& v, const std::vector<uint8_t>& bytes)
    {
        FlujoLecturaMemoria f;
        f.SetDatos(bytes.data(), uint32_t(bytes.size()));
        return v.Serializa(0, &f);
    }
};

TEST_F(VistaGrabaTest, ASavedVisionLoadsBackFieldByField)
{
    MundoGrabaCargaBichos gancho({dueno, objetivo}, &escena);
    Tick({objetivo});
    // Off the floor the hook knows, so that the entry's polygon saves as none and loads as none.
    objetivo->SetPoligono(nullptr);
    Tick({});
    vista.SetRango(500.0f);
    vista.SetModo(MODO_VISTA_CONO_CERCANO);
    vista.alturaOjos = 12.5f;
    vista.mascaraObjetivos = 0x0000000500000002ull;
    ColorPorBicho color;
    color.bicho.Enlaza(objetivo);
    color.color = 7;
    vista.GetColoresPorBicho().push_back(color);
    const std::vector<uint8_t> bytes = Graba(vista);

    VistaTriangular copia;
    ASSERT_EQ(Carga(copia, bytes), 0);
    EXPECT_TRUE(copia.IsVinculada());
    EXPECT_EQ(copia.GetDueno(), dueno);
    EXPECT_EQ(copia.mascaraObjetivos, vista.mascaraObjetivos);
    EXPECT_FLOAT_EQ(copia.alturaOjos, 12.5f);
    EXPECT_EQ(copia.GetModo(), MODO_VISTA_CONO_CERCANO);
    EXPECT_FLOAT_EQ(copia.GetAlcanceLargo(), 500.0f);
    EXPECT_EQ(copia.paridad, vista.paridad);
    ASSERT_EQ(copia.GetBichosVistos().GetCuenta(), 1);
    EXPECT_EQ(copia.GetBichosVistos()[0].bicho.Get(), objetivo);
    EXPECT_EQ(copia.GetBichosVistos()[0].vida, vista.GetBichosVistos()[0].vida);
    ASSERT_EQ(copia.GetColoresPorBicho().size(), 1u);
    EXPECT_EQ(copia.GetColoresPorBicho()[0].color, 7);
    EXPECT_EQ(Graba(copia), bytes) << "saving the loaded vision gives the same bytes";
}

TEST_F(VistaGrabaTest, AnUnboundVisionSavesOneByte)
{
    VistaTriangular suelta;
    EXPECT_EQ(Graba(suelta), std::vector<uint8_t>{0});
}

TEST_F(VistaGrabaTest, ShortOrOverCountedSavesFailAndLeaveTheVisionUnbound)
{
    MundoGrabaCargaBichos gancho({dueno, objetivo}, &escena);
    Tick({objetivo});
    const std::vector<uint8_t> bytes = Graba(vista);
    // The seen list's count sits after the flag byte, the 18 bytes of settings, the 8 of the
    // category mask, the owner's name and the empty colour list's count.
    const size_t cuentaVistos = 1 + 18 + 8 + 4 + std::strlen("AC") + 1 + 4;
    struct Caso {
        const char* nombre;
        std::vector<uint8_t> datos;
    };
    std::vector<Caso> casos;
    for (size_t n : {size_t(1), size_t(10), cuentaVistos + 2, bytes.size() - 1})
        casos.push_back({"cut", std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n))});
    for (uint32_t cuenta : {0x7FFFFFFFu, 0x80000000u}) {
        std::vector<uint8_t> b = bytes;
        std::memcpy(&b[cuentaVistos], &cuenta, 4);
        casos.push_back({"count", b});
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + " " + std::to_string(c.datos.size()));
        VistaTriangular copia;
        EXPECT_EQ(Carga(copia, c.datos), 1);
        EXPECT_FALSE(copia.IsVinculada());
        EXPECT_TRUE(copia.GetColoresPorBicho().empty());
    }
}

}  // namespace
