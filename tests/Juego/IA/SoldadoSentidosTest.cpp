// The soldier's operations around its senses: the head icon, vision modes, avoidance by phase,
// the grenade arc, its shouts by nationality, raising the alarm; and the world's pairings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../Mundo/SonidoFisicoCallado.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/SecuenciaTeclas.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/RelacionesBichos.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Percepcion/VistaTriangular.h"
#include "Juego/Script/ZonasAlarma.h"
#include "MundoSoldadoPrueba.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

struct Sonado {
    std::string codigo;
    std::string nombre;
    float volumen;
};

class SonidosOidos : public SonidoFisicoCallado {
public:
    uint32_t ReproduceEnPosicion(GestorSndFis*, uint32_t c, const Vector3D&, int32_t, float v, int32_t,
                                 const char* nombre) override
    {
        sonados.push_back({Texto(c), nombre != nullptr ? nombre : "", v});
        return 1;
    }
    int32_t PrecargaSonido(GestorSndFis*, uint32_t c) override
    {
        precargados.push_back(Texto(c));
        return 0;
    }
    std::vector<Sonado> sonados;
    std::vector<std::string> precargados;
};

class SoldadoSentidosTest : public prueba_ia::MundoSoldado {
protected:
    SoldadoSentidosTest()
    {
        PonPropio(mundo.Gestores().GetGestorSndFis(), reinterpret_cast<GestorSndFis*>(&marcaSonido),
                  [](GestorSndFis*) {});
        PonPropio(mundo.Gestores().GetGestorRuidos(), new GestorRuidos);
        mundo.Gestores().GetGestorRuidos()->Inicializa();
        PonPropio(mundo.Gestores().GetZonasAlarma(), new ZonasAlarma);
        mundo.Gestores().GetZonasAlarma()->Inicializa(750);
        PonCaraSonidoFisico(&sonidos);
        vista.flagsVista |= VISTA_ACTIVA;
        soldado.SetVista(&vista);
    }
    ~SoldadoSentidosTest() override
    {
        soldado.SetVista(nullptr);
        PonCaraSonidoFisico(nullptr);
        mundo.Gestores().GetIntendencia().reset();
        mundo.Gestores().GetGestorRuidos().reset();
        mundo.Gestores().GetGestorSndFis().reset();
    }
    // A soldier read from its keys and bound to the fixture's bicho, which owns it.
    ComporAlemanScript& Soldado(const std::string& claves)
    {
        auto fichero = std::make_unique<FicheroDatosTexto>();
        EXPECT_EQ(fichero->LeeTexto(("[ " + claves + " ]").c_str(), nullptr), 0) << claves;
        auto* c = new ComporAlemanScript;
        EXPECT_EQ(c->Inicializa(fichero->GetRaiz()), 0);
        ficheros.push_back(std::move(fichero));
        soldado.PonCompor(c);
        EXPECT_EQ(c->SetDueno(&soldado), 0);
        return *c;
    }
    void Mision(const char* texto)
    {
        ASSERT_EQ(textoMision.LeeTexto(texto, nullptr), 0);
        auto* intendencia = new Intendencia;
        PonPropio(mundo.Gestores().GetIntendencia(), intendencia);
        ASSERT_EQ(intendencia->Carga(textoMision.GetRaiz()), 0);
    }
    size_t Zonas() const { return mundo.Gestores().GetZonasAlarma()->GetZonas().size(); }
    size_t Ruidos() const { return size_t(mundo.Gestores().GetGestorRuidos()->pendientes.GetCuenta()); }

    int marcaSonido = 0;
    SonidosOidos sonidos;
    VistaTriangular vista;
    FicheroDatosTexto textoMision;
    std::vector<std::unique_ptr<FicheroDatosTexto>> ficheros;
};

TEST_F(SoldadoSentidosTest, TheSoldiersSensesAreItsOwn)
{
    ComporAlemanScript& c = Soldado(".ANIMACION AleFus.ani");
    ASSERT_NE(c.GetSentidos(), nullptr);
    EXPECT_TRUE(c.GetSentidos()->inicializado);
    EXPECT_EQ(c.GetSentidos()->GetDueno(), &soldado);
    EXPECT_EQ(c.GetVoz(), 1);
}

TEST_F(SoldadoSentidosTest, ASniperIsToldWhereToAim)
{
    // Event 207 reaches the senses of a soldier bound as a sniper.
    ComporAlemanScript& c = Soldado(".SOY_FRANCOTIRADOR 1");
    ASSERT_NE(c.GetSentidos(), nullptr);
    c.GetSentidos()->recibidos.GetLista().Vacia();
    PosicionObjetivo pos{{5, 0, 0}, soldado.GetPoligono()};
    soldado.RecibeEvento(207, &pos);
    const Estimulo* e = c.GetSentidos()->recibidos.GetPrimero();
    EXPECT_EQ(e != nullptr ? e->tipo : 0, 12);
}

TEST_F(SoldadoSentidosTest, HeadIconCountdown)
{
    ComporAlemanScript& c = Soldado("");
    c.PonIcono(25, -1);
    for (int32_t i = 0; i < 100; ++i) c.PasoIcono();
    EXPECT_TRUE(c.iconoVisible) << "a permanent icon stays";
    c.PonIcono(23, 3);
    int32_t ticks = 0;
    while (c.iconoVisible && ticks < 10) {
        c.PasoIcono();
        ++ticks;
    }
    EXPECT_EQ(ticks, 4);
    c.PonIcono(25, -1);
    soldado.PonEstado(PALABRA_ENTIDAD, 0x20);
    c.PasoIcono();
    EXPECT_FALSE(c.iconoVisible) << "a removed owner loses even a permanent icon";
}

TEST_F(SoldadoSentidosTest, VisionModesTwoAndThreeAreModeOne)
{
    ComporAlemanScript& c = Soldado(".VIGILADOR [ ]");
    ASSERT_NE(c.GetConoVision(), nullptr);
    c.vistaEspecial.alcanceNormal = 1234.0f;
    c.vistaNormal.alcanceNormal = 321.0f;
    for (int32_t modo : {1, 2, 3}) {
        c.PonModoVista(0);
        EXPECT_FALSE(vista.flagsVista & VISTA_VIGILANCIA_ESPECIAL);
        c.PonModoVista(modo);
        ParametrosVision p;
        c.GetConoVision()->GetParametros(p);
        EXPECT_EQ(p.alcanceNormal, 1234.0f) << modo;
        EXPECT_TRUE(vista.flagsVista & VISTA_VIGILANCIA_ESPECIAL) << modo;
    }
    c.PonModoVista(4);
    ParametrosVision p;
    c.GetConoVision()->GetParametros(p);
    EXPECT_EQ(p.alcanceNormal, 1234.0f) << "mode 4 keeps the cone's record";
    c.PonModoVista(9);
    EXPECT_TRUE(vista.flagsVista & VISTA_VIGILANCIA_ESPECIAL) << "an unknown mode changes nothing";
}

TEST_F(SoldadoSentidosTest, ADiverStartsInVisionModeThree)
{
    ComporAlemanScript& c = Soldado(".SOY_BUZO 1 .VIGILADOR [ ]");
    c.vistaEspecial.alcanceNormal = 1234.0f;
    c.Actualiza();
    ASSERT_NE(c.GetConoVision(), nullptr);
    ParametrosVision p;
    c.GetConoVision()->GetParametros(p);
    EXPECT_EQ(p.alcanceNormal, 1234.0f);
    EXPECT_TRUE(vista.flagsVista & VISTA_VIGILANCIA_ESPECIAL);
}

TEST_F(SoldadoSentidosTest, ReinforcedVisionEndsInModeZero)
{
    ComporAlemanScript& c = Soldado(".VIGILADOR [ ]");
    c.Actualiza();
    c.RefuerzaVista();
    EXPECT_TRUE(vista.flagsVista & VISTA_VIGILANCIA_ESPECIAL);
    for (int32_t i = 0; i < 499; ++i) c.Actualiza();
    EXPECT_TRUE(vista.flagsVista & VISTA_VIGILANCIA_ESPECIAL) << "for 500 ticks";
    c.Actualiza();
    EXPECT_FALSE(vista.flagsVista & VISTA_VIGILANCIA_ESPECIAL);
    EXPECT_EQ(c.vistaReforzada, 0);
}

TEST(ComporAlemanScript, AvoidanceByPhase)
{
    struct Caso {
        int32_t estado, fase, evita;
    } casos[] = {
        {SOLDADO_ACTIVIDAD, 1, 0},   {SOLDADO_ACTIVIDAD, 2, 1},    {SOLDADO_ACTIVIDAD, 137, 0},
        {SOLDADO_ACTIVIDAD, 145, 1}, {SOLDADO_ACTIVIDAD, 146, -1}, {SOLDADO_ACTIVIDAD, -1, -1},
        {SOLDADO_COMANDO, 27, 0},    {SOLDADO_COMANDO, 28, 1},     {SOLDADO_COMANDO, 29, -1},
        {SOLDADO_PUESTO, 1, 1},      {SOLDADO_INVASION, 500, 1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ComporAlemanScript::EvitaBichosEnFase(c.estado, c.fase), c.evita) << c.estado << " " << c.fase;
}

TEST_F(SoldadoSentidosTest, GrenadesReachUnder900InTheSameScenario)
{
    ComporAlemanScript& c = Soldado("");
    const Vector3D& p = soldado.GetPosicion();
    struct Caso {
        float dx;
        bool alcanza;
    } casos[] = {{100.0f, true}, {899.0f, true}, {900.0f, false}, {1500.0f, false}};
    for (const Caso& k : casos) {
        PosicionObjetivo destino{{p.x + k.dx, p.y, p.z}, escenas.Suelo(0)};
        EXPECT_EQ(c.PuedeLanzarA(destino), k.alcanza) << k.dx;
    }
    PoligonoMapa fuera;
    EXPECT_FALSE(c.PuedeLanzarA({{p.x + 10, p.y, p.z}, &fuera})) << "another scenario";
}

TEST_F(SoldadoSentidosTest, ShoutsFollowTheNationalityExceptTheImpactCry)
{
    struct Caso {
        const char* animacion;
        ComporAlemanScript::VozSoldado voz;
        uint32_t flags;
        const char* codigo;  // null: nothing is played
        const char* nombre;
        float volumen;
    } casos[] = {
        {"AleFus.ani", ComporAlemanScript::VOZ_ALARMA, 0, "AL02", "AL02", 0.8f},
        {"AleFus.ani", ComporAlemanScript::VOZ_DESPIERTA, 0, "AL03", "AL02", 0.8f},
        {"AleFus.ani", ComporAlemanScript::VOZ_ATADO, 0, "AL09", "AL09", 0.75f},
        {"japofus.ani", ComporAlemanScript::VOZ_DESPIERTA, 0, "JP03", "JP02", 0.8f},
        {"japofus.ani", ComporAlemanScript::VOZ_BORRACHO, 0, "JP15", "JP15", 0.75f},
        {"japofus.ani", ComporAlemanScript::VOZ_HERIDO, 0, "AL14", "AL14", 0.8f},
        // A tied soldier who is being carried gives no cry; carried, the other shouts still play.
        {"AleFus.ani", ComporAlemanScript::VOZ_ATADO, SOLDADO_CARGADO, nullptr, nullptr, 0.0f},
        {"japofus.ani", ComporAlemanScript::VOZ_ATADO, SOLDADO_CARGADO | SOLDADO_ATADO, nullptr, nullptr, 0.0f},
        {"AleFus.ani", ComporAlemanScript::VOZ_HERIDO, SOLDADO_CARGADO, "AL14", "AL14", 0.8f},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.animacion) + " " + (k.codigo ? k.codigo : "silent"));
        ComporAlemanScript& c = Soldado(std::string(".ANIMACION ") + k.animacion);
        c.flags |= k.flags;
        sonidos.sonados.clear();
        if (k.codigo == nullptr) {
            EXPECT_EQ(c.Grita(k.voz), nullptr);
            EXPECT_TRUE(sonidos.sonados.empty());
            continue;
        }
        EXPECT_STREQ(c.Grita(k.voz), k.codigo);
        ASSERT_EQ(sonidos.sonados.size(), 1u);
        EXPECT_EQ(sonidos.sonados[0].codigo, k.codigo);
        EXPECT_EQ(sonidos.sonados[0].nombre, k.nombre);
        EXPECT_FLOAT_EQ(sonidos.sonados[0].volumen, k.volumen);
    }
}

TEST_F(SoldadoSentidosTest, BindingPreloadsTheShoutsOfItsNationality)
{
    Soldado(".ANIMACION japofus.ani");
    const std::vector<std::string> japones = {"JPAL", "JP01", "JP02", "JP03", "JP04", "JP05",
                                              "JP06", "JP07", "JP08", "JP09", "JP10", "JP15"};
    EXPECT_EQ(sonidos.precargados, japones);
}

TEST_F(SoldadoSentidosTest, TheAlarmAddsOneZoneAndOneNoiseOnce)
{
    ComporAlemanScript& c = Soldado(".ANIMACION AleFus.ani");
    EXPECT_TRUE(c.DaLaAlarma(false));
    EXPECT_EQ(Zonas(), 1u);
    EXPECT_EQ(Ruidos(), 1u);
    EXPECT_FLOAT_EQ(mundo.Gestores().GetZonasAlarma()->GetZonas()[0].radio, 800.0f);
    ASSERT_EQ(sonidos.sonados.size(), 1u);
    EXPECT_EQ(sonidos.sonados[0].codigo, "AL02");
    // Inside the zone: shouted again, but nothing added.
    EXPECT_FALSE(c.DaLaAlarma(false));
    EXPECT_EQ(Zonas(), 1u);
    EXPECT_EQ(Ruidos(), 1u);
    EXPECT_EQ(sonidos.sonados.size(), 2u);
}

TEST_F(SoldadoSentidosTest, OnTerrainKind4TheAlarmIsSilent)
{
    ComporAlemanScript& c = Soldado("");
    const uint8_t antes = escenas.Suelo(0)->tipoTerreno;
    escenas.Suelo(0)->tipoTerreno = 4;
    EXPECT_TRUE(c.DaLaAlarma(false));
    escenas.Suelo(0)->tipoTerreno = antes;
    EXPECT_TRUE(sonidos.sonados.empty());
    EXPECT_EQ(Zonas(), 1u);
    EXPECT_EQ(Ruidos(), 1u);
}

TEST_F(SoldadoSentidosTest, TheMissionsPermissionGatesOnlyAlarmsAskingForIt)
{
    Mision("[ .DAR_ALARMA_AL_VER_ALIADO 0 ]");
    ComporAlemanScript& c = Soldado("");
    EXPECT_FALSE(c.DaLaAlarma(true));
    EXPECT_EQ(Zonas(), 0u);
    EXPECT_TRUE(c.DaLaAlarma(false));
    EXPECT_EQ(Zonas(), 1u);
}

// ---- Pairings ---------------------------------------------------------------------------------

TEST_F(SoldadoSentidosTest, APairAddedTwiceGoesWithOneRemoval)
{
    RelacionesBichos r;
    Bicho otro;
    EXPECT_FALSE(r.Anade(nullptr, &otro, 7, true));
    EXPECT_TRUE(r.Anade(&soldado, &otro, 7, true));
    EXPECT_TRUE(r.Anade(&soldado, &otro, 7, true));
    EXPECT_TRUE(r.Anade(&otro, &soldado, 7, true));
    EXPECT_EQ(r.GetNumRelaciones(), 3);
    EXPECT_EQ(r.Quita(&soldado, &otro), 2);
    EXPECT_EQ(r.GetNumRelaciones(), 1);
}

TEST_F(SoldadoSentidosTest, ThePairingOfASoldierGoesWithIt)
{
    ComporAlemanScript& c = Soldado("");
    Bicho otro;
    const int32_t antes = GetRelacionesBichos().GetNumRelaciones();
    c.Empareja(&otro, 50);
    c.Empareja(&otro, 50);
    EXPECT_EQ(GetRelacionesBichos().GetNumRelaciones(), antes + 1) << "the previous pairing is released first";
    c.Desempareja();
    EXPECT_EQ(GetRelacionesBichos().GetNumRelaciones(), antes);
}

TEST_F(SoldadoSentidosTest, ABandNeedsAWatcherThatSeesInModeOneAndATargetInItsScenario)
{
    RelacionesBichos r;
    Bicho otro;
    otro.PonPosicion({soldado.GetPosicion().x + 200, soldado.GetPosicion().y, 0});
    otro.SetPoligono(escenas.Suelo(0));
    RelacionesBichos::Relacion rel;
    rel.vigilante.Enlaza(&soldado);
    rel.vigilado.Enlaza(&otro);
    std::vector<RelacionesBichos::Cuadro> cuadros;
    ASSERT_EQ(vista.Vincula(&soldado), 0);
    vista.SetModo(0);
    EXPECT_FALSE(r.Banda(rel, cuadros)) << "mode 0";
    vista.SetModo(1);
    if (vista.GetModo() != 1) GTEST_SKIP() << "this vision keeps no mode";
    EXPECT_TRUE(r.Banda(rel, cuadros));
    EXPECT_EQ(cuadros.size(), 1u) << "one floor polygon";
    vista.flagsVista &= ~VISTA_ACTIVA;
    EXPECT_FALSE(r.Banda(rel, cuadros)) << "not seeing";
    vista.flagsVista |= VISTA_ACTIVA;
    PoligonoMapa fuera;
    otro.SetPoligono(&fuera);
    EXPECT_FALSE(r.Banda(rel, cuadros)) << "another scenario";
}

TEST(RelacionesBichos, BandColourIsPacked565)
{
    uint8_t rr = 0, g = 0, b = 0;
    GetColorIndice(7, &rr, &g, &b);
    EXPECT_EQ(ColorBanda(7), uint16_t(((rr >> 3) << 11) | ((g >> 2) << 5) | (b >> 3)));
}

TEST(RelacionesBichos, SavedCountsAreCheckedAgainstTheBytes)
{
    RelacionesBichos r;
    Bicho a, b;
    r.Anade(&a, &b, 7, true);
    FlujoEscrituraMemoria escritura(256, 256);
    ASSERT_EQ(r.GrabaCarga(GRABA, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    std::vector<uint8_t> bloque(datos, datos + n);
    // With BRDL_SEMILLAS_RELACIONES=<dir> the blocks are written there as seeds of the fuzz target.
    if (const char* dir = std::getenv("BRDL_SEMILLAS_RELACIONES")) {
        std::ofstream(std::string(dir) + "/una", std::ios::binary)
            .write(reinterpret_cast<const char*>(bloque.data()), std::streamsize(bloque.size()));
        std::ofstream(std::string(dir) + "/vacia", std::ios::binary).write("\0\0\0\0", 4);
    }
    {
        RelacionesBichos leidas;
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(bloque.data(), uint32_t(bloque.size()));
        EXPECT_EQ(leidas.GrabaCarga(CARGA, &lectura), 0);
        EXPECT_EQ(leidas.GetNumRelaciones(), 1);
    }
    bloque[0] = 0xFF;
    bloque[1] = 0xFF;
    RelacionesBichos leidas;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bloque.data(), uint32_t(bloque.size()));
    EXPECT_EQ(leidas.GrabaCarga(CARGA, &lectura), 1);
    EXPECT_EQ(leidas.GetNumRelaciones(), 0);
}

}  // namespace
