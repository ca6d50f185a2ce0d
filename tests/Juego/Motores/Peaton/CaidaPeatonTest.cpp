// Landings after a fall in the demo scene: the sound and the noise by the landing floor from the
// heard height up, the damage by side and safe height, and the body volume of a posture; and the
// physical sounds of a character's variant (its landings, a diver's bubbles).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Comun/Propio.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/SonidoFisicoCallado.h"
#include "comun/EscenaDemo.h"
#include "data/FicheroDatos.h"
#include "data/ParGlobal.h"
#include "sound/GestorSndFis.h"

namespace {

constexpr float OIDA = 150.0f;  // "DISTANCIA_CAIDA_CON_RUIDO"

// The positional sounds played: code, scenario, group and volume.
class SonidosOidos : public SonidoFisicoCallado {
public:
    uint32_t ReproduceEnPosicion(GestorSndFis*, uint32_t c, const Vector3D&, int32_t e, float v, int32_t g,
                                 const char*) override
    {
        oidos.push_back(std::to_string(c) + " " + std::to_string(e) + " " + std::to_string(g) + " " +
                        std::to_string(int(v * 100)));
        return 1;
    }
    std::vector<std::string> oidos;
};

// A soldier that keeps the impacts it receives.
class Herido : public Bicho {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo != EVENTO_IMPACTO) return;
        const auto* i = static_cast<const ImpactoBicho*>(parametro);
        impactos.push_back(*i);
        codigos.push_back(i->descriptor->codigo);
    }
    std::vector<ImpactoBicho> impactos;
    std::vector<int32_t> codigos;
};

class CaidaPeaton : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
        Mundo& m = escena.GetMundo();
        Bicho* comando = m.BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        suelo = comando->GetPoligono();
        ASSERT_NE(suelo, nullptr);
        terrenoAntes = suelo->tipoTerreno;
        ASSERT_EQ(datosParametros.LeeTexto(
                      "[ .DATOS_POR_NOMBRE ( ( OTRO INT 7 ) ( DISTANCIA_CAIDA_CON_RUIDO FLOAT 150 ) ) ]", nullptr),
                  0);
        parametros.LeeDe(*datosParametros.GetRaiz());
        parametrosAntes = g_ParGlobal;
        g_ParGlobal = &parametros;
        if (!m.Gestores().GetGestorSndFis()) PonPropio(m.Gestores().GetGestorSndFis(), new GestorSndFis);
        caraAntes = GetCaraSonidoFisico();
        PonCaraSonidoFisico(&cara);
        ASSERT_EQ(fichero.LeeTexto("[ ]", nullptr), 0);
        yo.SetBandoActual(BANDO_ALIADO);
        auto* v = new VolumenColision;
        v->SetCilindro(44.0f, 12.0f);
        yo.SetVolumenColision(v);
        yo.SetPoligono(suelo);
        ASSERT_EQ(motor.Configura(fichero.GetRaiz(), &yo), 0);
        paso.poligono = suelo;
        paso.destino = comando->GetPosicion();
    }
    void TearDown() override
    {
        PonCaraSonidoFisico(caraAntes);
        g_ParGlobal = parametrosAntes;
        if (suelo != nullptr) suelo->tipoTerreno = terrenoAntes;
    }
    // The code of the last noise made since the scene loaded; 0 when none.
    uint32_t UltimoRuido()
    {
        CLista<Ruido*>& pendientes = escena.GetMundo().Gestores().GetGestorRuidos()->pendientes;
        if (pendientes.GetUltimo() == pendientes.GetCabeza()) return 0;
        return CListaDe<Ruido*>::Valor(pendientes.GetUltimo())->codigo;
    }
    int32_t CuentaRuidos()
    {
        CLista<Ruido*>& pendientes = escena.GetMundo().Gestores().GetGestorRuidos()->pendientes;
        int32_t n = 0;
        for (NodoAnillo* x = pendientes.GetPrimero(); x != pendientes.GetCabeza(); x = x->siguiente) ++n;
        return n;
    }

    escena_demo::EscenaDemo escena;
    PoligonoMapa* suelo = nullptr;
    uint8_t terrenoAntes = 0;
    CaraSonidoFisico* caraAntes = nullptr;
    FicheroDatosTexto datosParametros;
    ParGlobal parametros;
    ParGlobal* parametrosAntes = nullptr;
    SonidosOidos cara;
    FicheroDatosTexto fichero;
    Herido yo;
    MotorPeaton motor;
    Desplazamiento paso;
};

std::string Oido(const char* codigo, int32_t escena)
{
    return std::to_string(CodigoCuatroLetras(codigo)) + " " + std::to_string(escena) + " 1 75";
}

TEST_F(CaidaPeaton, ALandingIsHeardFromTheThresholdUpWithTheFloorsSoundAndNoise)
{
    const int32_t escenaSuelo = GetEscenarioDePoligono(suelo);
    struct Caso {
        const char* nombre;
        uint8_t terreno;
        float altura;
        const char* sonido;  // null: silent
        const char* ruido;
    } casos[] = {
        {"just below the threshold", TERRENO_TIERRA, OIDA - 0.01f, nullptr, nullptr},
        {"exactly the threshold", TERRENO_TIERRA, OIDA, "SAHI", "CAAL"},
        {"higher", TERRENO_TIERRA, OIDA + 300.0f, "SAHI", "CAAL"},
        {"on the shore", TERRENO_ORILLA, OIDA, "NDR4", "CAAG"},
        {"in deep water", TERRENO_AGUA, OIDA, "SAHI", "CAAL"},
    };
    for (const Caso& c : casos) {
        suelo->tipoTerreno = c.terreno;
        cara.oidos.clear();
        const int32_t antes = CuentaRuidos();
        // A side that falls unhurt: only the sound and the noise.
        yo.SetBandoActual(BANDO_ALEMAN);
        EXPECT_FALSE(motor.CompruebaCaida(c.altura, paso)) << c.nombre;
        if (c.sonido == nullptr) {
            EXPECT_TRUE(cara.oidos.empty()) << c.nombre;
            EXPECT_EQ(CuentaRuidos(), antes) << c.nombre;
        } else {
            EXPECT_EQ(cara.oidos, std::vector<std::string>{Oido(c.sonido, escenaSuelo)}) << c.nombre;
            EXPECT_EQ(CuentaRuidos(), antes + 1) << c.nombre;
            EXPECT_EQ(UltimoRuido(), CodigoCuatroLetras(c.ruido)) << c.nombre;
        }
    }
    EXPECT_TRUE(yo.impactos.empty());
}

TEST_F(CaidaPeaton, OnlyTheAlliedSideIsHurtAndNeverTheDeadOrDowned)
{
    // An owner whose definition names no safe height (-1): every fall of an allied character hurts.
    ASSERT_LT(yo.GetAlturaCaidaMax(), 0.0f);
    struct Caso {
        const char* nombre;
        int32_t bando;
        uint32_t estado;
        uint32_t flagsSuelo;
        bool danina;
        bool herido;
    } casos[] = {
        {"allied", BANDO_ALIADO, 0, POLIGONO_TRANSITABLE, true, true},
        {"enemy", BANDO_ALEMAN, 0, POLIGONO_TRANSITABLE, false, false},
        {"neutral", BANDO_NEUTRAL, 0, POLIGONO_TRANSITABLE, false, false},
        {"dead", BANDO_ALIADO, 0x1, POLIGONO_TRANSITABLE, true, false},
        {"out of action", BANDO_ALIADO, 0x20, POLIGONO_TRANSITABLE, true, false},
        {"onto a mattress", BANDO_ALIADO, 0, POLIGONO_TRANSITABLE | POLIGONO_COLCHONETA, true, false},
    };
    const uint32_t flagsAntes = suelo->flags;
    for (const Caso& c : casos) {
        yo.impactos.clear();
        yo.codigos.clear();
        yo.SetBandoActual(c.bando);
        yo.QuitaEstado(PALABRA_ENTIDAD, 0x21);
        yo.PonEstado(PALABRA_ENTIDAD, c.estado);
        suelo->flags = c.flagsSuelo;
        EXPECT_EQ(motor.IsCaidaDanina(0.0f), c.danina) << c.nombre;
        EXPECT_EQ(motor.CompruebaCaida(0.0f, paso), c.herido) << c.nombre;
        ASSERT_EQ(yo.impactos.size(), c.herido ? 1u : 0u) << c.nombre;
        if (c.herido) {
            const ImpactoBicho& i = yo.impactos[0];
            EXPECT_EQ(i.fuente, &yo);
            EXPECT_EQ(yo.codigos[0], 23);
            EXPECT_EQ(i.poligono, suelo);
            EXPECT_FLOAT_EQ(i.x, paso.destino.x);
            EXPECT_FLOAT_EQ(i.y, paso.destino.y);
            EXPECT_FLOAT_EQ(i.z, paso.destino.z);
            EXPECT_EQ(i.dummyFuente, nullptr);
            EXPECT_EQ(i.retardo, 0);
        }
    }
    suelo->flags = flagsAntes;
    yo.QuitaEstado(PALABRA_ENTIDAD, 0x21);
    yo.SetBandoActual(BANDO_ALIADO);
    Desplazamiento sinSuelo = paso;
    sinSuelo.poligono = nullptr;
    EXPECT_FALSE(motor.DanoPorCaida(1000.0f, sinSuelo));
    EXPECT_FALSE(motor.CompruebaCaida(1000.0f, sinSuelo));
    EXPECT_TRUE(yo.impactos.empty());
}

TEST_F(CaidaPeaton, TheSquadFallsUnhurtBelowTheSafeHeightOfItsDefinition)
{
    // The demo squad's definitions give each member a safe height above the rock's 200-unit cliff.
    Mundo& m = escena.GetMundo();
    for (const char* nombre : {"Comando", "Espia", "Ratero", "Brundo"}) {
        SCOPED_TRACE(nombre);
        Bicho* b = m.BuscaBicho(nombre);
        ASSERT_NE(b, nullptr);
        EXPECT_FLOAT_EQ(b->GetAlturaCaidaMax(), 250.0f);
    }
    Bicho* comando = m.BuscaBicho("Comando");
    auto* suyo = dynamic_cast<MotorPeaton*>(comando->GetMotor());
    ASSERT_NE(suyo, nullptr);
    suelo->flags &= ~POLIGONO_COLCHONETA;
    const int32_t vida = comando->GetVida();
    struct Caso {
        float altura;
        bool danina;
    };
    for (const Caso c :
         {Caso{0.0f, false}, Caso{200.0f, false}, Caso{249.0f, false}, Caso{250.0f, true}, Caso{400.0f, true}}) {
        SCOPED_TRACE(c.altura);
        EXPECT_EQ(suyo->IsCaidaDanina(c.altura), c.danina);
        if (!c.danina) {
            EXPECT_FALSE(suyo->CompruebaCaida(c.altura, paso));
            EXPECT_EQ(comando->GetVida(), vida);
        }
    }
}

TEST_F(CaidaPeaton, TheSecondVariantLandsWithTheSecondGroupOfSounds)
{
    suelo->tipoTerreno = TERRENO_TIERRA;
    yo.SetBandoActual(BANDO_ALEMAN);
    const std::string sahi =
        std::to_string(CodigoCuatroLetras("SAHI")) + " " + std::to_string(GetEscenarioDePoligono(suelo));
    for (const int32_t variante : {0, 1}) {
        SCOPED_TRACE(variante);
        yo.SetVariante(variante);
        cara.oidos.clear();
        motor.CompruebaCaida(OIDA, paso);
        EXPECT_EQ(cara.oidos, std::vector<std::string>{sahi + (variante ? " 2 75" : " 1 75")});
    }
}

TEST_F(CaidaPeaton, ADiversBubblesSoundByItsVariant)
{
    struct Caso {
        int32_t variante;
        const char* sonido;  // null: none
    };
    for (const Caso c : {Caso{0, "BUZ1"}, Caso{1, "BUZ3"}, Caso{2, nullptr}}) {
        SCOPED_TRACE(c.variante);
        yo.SetVariante(c.variante);
        yo.SetEstadoFisico(FST_BUCEANDO);
        cara.oidos.clear();
        // A whole period of the timer brings exactly one bubble.
        for (int32_t i = 0; i < 76; ++i) motor.InicioTick();
        if (c.sonido == nullptr) {
            EXPECT_TRUE(cara.oidos.empty());
        } else {
            ASSERT_EQ(cara.oidos.size(), 1u);
            EXPECT_EQ(cara.oidos[0].substr(0, cara.oidos[0].find(' ')), std::to_string(CodigoCuatroLetras(c.sonido)));
        }
    }
}

TEST_F(CaidaPeaton, APostureSetsTheCollisionHeightAndTheSelectionShape)
{
    motor.AjustaVolumen(18.0f, 18, true);
    EXPECT_FLOAT_EQ(yo.GetVolumenColision()->GetAltura(), 18.0f);
    ASSERT_NE(yo.GetZonaSeleccion(), nullptr);
    EXPECT_EQ(yo.GetZonaSeleccion()->GetTipo(), FORMA_CHARCO);
    motor.AjustaVolumen(50.0f, 50, false);
    EXPECT_FLOAT_EQ(yo.GetVolumenColision()->GetAltura(), 50.0f);
    ASSERT_NE(yo.GetZonaSeleccion(), nullptr);
    EXPECT_NE(yo.GetZonaSeleccion()->GetTipo(), FORMA_CHARCO);
    // The posture records go the same way.
    EXPECT_EQ(motor.PonAlturas(10.0f, 18.0f, 1), 0);
    EXPECT_FLOAT_EQ(yo.GetVolumenColision()->GetAltura(), 10.0f);
    EXPECT_EQ(yo.GetZonaSeleccion()->GetTipo(), FORMA_CHARCO);
}

}  // namespace
