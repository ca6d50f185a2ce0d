// Explosion detectors: which blasts fire them (strength, scenario, inside the volume, or near it
// with a free line), that they fire once and what firing does, their tick and their save.
#include "Juego/Armas/DetectorExplosion.h"

#include <string>
#include <vector>

#include "Juego/Mundo/PasosExplosiones.h"
#include "Juego/Mundo/SonidosJuego.h"
#include "Juego/Percepcion/GestorDestrozosGraficos.h"
#include "MundoExplosionesPrueba.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

constexpr int32_t Codigo(const char (&c)[5])
{
    return int32_t(uint32_t(uint8_t(c[0])) << 24 | uint32_t(uint8_t(c[1])) << 16 | uint32_t(uint8_t(c[2])) << 8 |
                   uint32_t(uint8_t(c[3])));
}

class Detectores : public PruebaExplosiones {
protected:
    // A detector read from the keys given, inside the scene named "ALMACEN".
    DetectorExplosion& Lee(const std::string& claves)
    {
        fichero = std::make_unique<FicheroDatosTexto>();
        EXPECT_EQ(fichero->LeeTexto(("[ .D [ " + claves + " ] ]").c_str(), nullptr), 0) << claves;
        EXPECT_EQ(detector.Lee(fichero->GetRaiz()->GetHijo("D")), 0);
        return detector;
    }
    // A blast of the kind at (x, 50) at its full radius.
    ParteExplosion Blast(int32_t tipo, float x, float radio = 95.0f)
    {
        ParteExplosion p;
        p.tipo = tipo;
        p.x = x;
        p.y = 50;
        p.radio = radio;
        p.poligono = Suelo(x, 50);
        return p;
    }
    // The world's graphic table holds one step, "RUIN", of no scenario.
    void SetUp() override
    {
        graficos = new GestorDestrozosGraficos;
        PonPropio(mundo->Gestores().GetDestrozosGraficos(), graficos);
        auto* ruina = new DestrozoGrafico;
        ruina->fli = uint32_t(Codigo("RUIN"));
        graficos->GetDestrozos().Anade(ruina);
    }
    // The codes of the graphic steps not yet applied.
    std::vector<int32_t> Graficos()
    {
        std::vector<int32_t> v;
        for (NodoAnillo* n = graficos->GetDestrozos().GetPrimero(); n != graficos->GetDestrozos().GetCabeza();
             n = n->siguiente)
            v.push_back(int32_t(CLista<DestrozoGrafico*>::Valor(n)->fli));
        return v;
    }

    std::unique_ptr<FicheroDatosTexto> fichero;
    DetectorExplosion detector;
    GestorDestrozosGraficos* graficos = nullptr;
};

const char* const kPosicion = ".POSMUNDO [ .XYZ ( 200 50 0 ) .ESC almacen ] ";

TEST_F(Detectores, WhichBlastsFireIt)
{
    const struct {
        const char* caso;
        float franja;  // height of the strip at x 100..110
        std::string claves;
        int32_t tipo;
        float x;
        bool dispara;
    } casos[] = {
        {"a grenade for a major detector", 0, ".INTENSIDAD_DETECCION EXPLOSION_MAYOR .RADIO 20 .ALTURA 30", 4, 150,
         false},
        {"a bomb for a major detector", 0, ".INTENSIDAD_DETECCION EXPLOSION_MAYOR .RADIO 20 .ALTURA 30", 3, 150, true},
        {"a mine for a medium detector", 0, ".INTENSIDAD_DETECCION EXPLOSION_MEDIANA .RADIO 20 .ALTURA 30", 0, 150,
         false},
        {"an unknown strength is minor", 0, ".INTENSIDAD_DETECCION FUERTE .RADIO 20 .ALTURA 30", 0, 150, true},
        {"near, with a free line", 0, ".RADIO 20 .ALTURA 30", 4, 90, true},
        {"near, behind a wall", 100, ".RADIO 20 .ALTURA 30", 4, 90, false},
        {"out of reach", 0, ".RADIO 20 .ALTURA 30", 4, 80, false},
        {"inside the volume, through a wall", 100, ".RADIO 120 .ALTURA 30", 4, 90, true},
        {"inside a volume read by its class", 100, ".VOLCOLISION ( Cilindro [ .ALTURA 30 .RADIO 120 ] )", 4, 90, true},
        {"a volume whose class is unknown", 0, ".VOLCOLISION ( Esfera [ .ALTURA 30 .RADIO 120 ] )", 4, 150, false},
        {"a radius without a height: no volume", 0, ".RADIO 120", 4, 150, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        mundo->Gestores().GetGeometrias().reset();
        PonEscena(c.franja);
        NombraEscena("ALMACEN");
        Lee(kPosicion + c.claves);
        EXPECT_EQ(detector.GetEscenario(), 0);
        EXPECT_EQ(detector.CompruebaExplosion(Blast(c.tipo, c.x)), c.dispara);
        EXPECT_EQ(detector.GetEstado(), c.dispara ? DETECTOR_DISPARADO : DETECTOR_ARMADO);
    }
}

TEST_F(Detectores, ItFiresOnceAndNeverForAnotherScenarioOrAnExemptAuthor)
{
    PonEscena(0);
    NombraEscena("ALMACEN");
    Lee(std::string(".POSMUNDO [ .XYZ ( 200 50 0 ) .ESC OTRO ] .RADIO 120 .ALTURA 30"));
    EXPECT_EQ(detector.GetEscenario(), -1);
    EXPECT_FALSE(detector.CompruebaExplosion(Blast(4, 150))) << "an unknown scenario never fires";

    Bicho* fantasma = NuevoBicho(150, 50);
    fantasma->SetFantasma(1);
    Lee(kPosicion + std::string(".RADIO 120 .ALTURA 30 .FLI_DESTRUCCION_GRAFICA RUINA .FLI_DESTRUCCION_LOGICA SUE "
                                ".FLI_SCRIPT_EVENTOS EVEN"));
    ParteExplosion exento = Blast(4, 150);
    exento.autor = fantasma;
    EXPECT_FALSE(detector.CompruebaExplosion(exento));
    EXPECT_EQ(detector.GetCodigoGrafico(), Codigo("RUIN")) << "five characters cut to four";
    EXPECT_EQ(detector.GetCodigoLogico(), SIN_CODIGO_DESTROZO) << "three characters are no code";
    efectos.registro.clear();
    // Two blasts of one tick.
    EXPECT_TRUE(detector.CompruebaExplosion(Blast(4, 150)));
    EXPECT_FALSE(detector.CompruebaExplosion(Blast(3, 160)));
    EXPECT_EQ(efectos.registro, std::vector<std::string>{"efecto 2 200.0 50.0 0.0"}) << "its own blast, once";
    EXPECT_TRUE(Graficos().empty()) << "its graphic step is applied";

    EXPECT_EQ(detector.Avanza(), 0);
    EXPECT_EQ(detector.GetEstado(), DETECTOR_GASTADO);
    EXPECT_FALSE(detector.CompruebaExplosion(Blast(4, 150)));
}

TEST_F(Detectores, WithoutCodesItStillShowsItsBlast)
{
    PonEscena(0);
    NombraEscena("ALMACEN");
    Lee(kPosicion + std::string(".RADIO 120 .ALTURA 30 .DESTRUCCIONES_MAPA ( CRATER )"));
    EXPECT_TRUE(detector.GetGraficos().empty()) << "a graphic the scenario lacks is left out";
    EXPECT_TRUE(detector.CompruebaExplosion(Blast(4, 150)));
    EXPECT_EQ(efectos.registro, std::vector<std::string>{"efecto 2 200.0 50.0 0.0"});
    EXPECT_EQ(Graficos(), std::vector<int32_t>{Codigo("RUIN")});
}

// The world's tick step moves a fired detector to spent and deletes it in the same pass.
TEST_F(Detectores, TheWorldDeletesASpentDetector)
{
    PonEscena(0);
    NombraEscena("ALMACEN");
    ServiciosEfectosJuego juego;
    PonServiciosEfectosMundo(&juego);
    DetectorExplosion* a = juego.CreaDetector();
    DetectorExplosion* b = juego.CreaDetector();
    ASSERT_TRUE(a && b);
    fichero = std::make_unique<FicheroDatosTexto>();
    ASSERT_EQ(fichero->LeeTexto((std::string("[ .D [ ") + kPosicion + ".RADIO 120 .ALTURA 30 ] ]").c_str(), nullptr),
              0);
    juego.LeeDetector(a, fichero->GetRaiz()->GetHijo("D"));
    juego.LeeDetector(b, fichero->GetRaiz()->GetHijo("D"));
    auto libera = [](DetectorExplosion* d) { delete d; };
    mundo->Efectos().GetDetectoresExplosion().AnadePropio(a, libera);
    mundo->Efectos().GetDetectoresExplosion().AnadePropio(b, libera);
    juego.CompruebaDetector(a, Blast(4, 150));
    ActorDetectoresExplosion actor;
    actor.Actualiza(*mundo);
    ASSERT_EQ(mundo->Efectos().GetDetectoresExplosion().GetCuenta(), 1);
    EXPECT_EQ(CLista<DetectorExplosion*>::Valor(mundo->Efectos().GetDetectoresExplosion().GetPrimero()), b);
    PonServiciosEfectosMundo(&efectos);
}

TEST_F(Detectores, ASavedDetectorLoadsBackAndBadBlocksAreRefused)
{
    PonEscena(0);
    NombraEscena("ALMACEN");
    Lee(kPosicion + std::string(".TOKEN Deposito .VOLCOLISION ( Cilindro [ .ALTURA 30 .RADIO 120 ] ) "
                                ".DESTRUCCIONES_MAPA ( A B ) .FLI_DESTRUCCION_GRAFICA RUIN"));
    detector.CompruebaExplosion(Blast(4, 150));
    auto graba = [](DetectorExplosion& d) {
        return GrabaEnMemoria([&](int32_t dir, FlujoGrabaCarga* f) { return d.Serializa(dir, f); });
    };
    auto carga = [](DetectorExplosion& d, const std::vector<uint8_t>& b) {
        return CargaDeMemoria([&](int32_t dir, FlujoGrabaCarga* f) { return d.Serializa(dir, f); }, b);
    };
    const std::vector<uint8_t> bytes = graba(detector);
    DetectorExplosion leido;
    ASSERT_EQ(carga(leido, bytes), 0);
    EXPECT_STREQ(leido.GetToken(), "Deposito");
    EXPECT_EQ(leido.GetEstado(), DETECTOR_DISPARADO);
    EXPECT_EQ(leido.GetCodigoGrafico(), Codigo("RUIN"));
    ASSERT_NE(leido.GetVolumen(), nullptr);
    EXPECT_EQ(leido.GetVolumen()->GetAltura(), 30.0f);
    EXPECT_TRUE(leido.GetGraficos().empty()) << "names the scenario lacks are left out";
    EXPECT_EQ(graba(leido), bytes);
    for (size_t n = 0; n < bytes.size(); ++n) {
        DetectorExplosion corto;
        EXPECT_EQ(carga(corto, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n))), 1) << n;
        EXPECT_EQ(corto.GetVolumen(), nullptr);
    }
    // Fields out of range: the configured flag, the state, the strength, the scenario, the
    // volume's class name.
    const size_t campos = 1 + 4 + 9 + 12;  // flag, token "Deposito", position
    const struct {
        const char* caso;
        size_t posicion;
        uint8_t valor;
    } casos[] = {{"flag", 0, 2},
                 {"scenario", campos + 3, 0xF0},
                 {"state", campos + 16, 3},
                 {"strength", campos + 20, 3},
                 {"volume class", campos + 24 + 4, 'X'}};
    for (const auto& c : casos) {
        std::vector<uint8_t> malo = bytes;
        malo[c.posicion] = c.valor;
        DetectorExplosion d;
        EXPECT_EQ(carga(d, malo), 1) << c.caso;
    }
}

}  // namespace
