// Entity queries: neutral answers for missing arguments, scene tests and distances across
// scenes and dummies, angles, squad proximity, the protected list, kinds and small tables.
#include <gtest/gtest.h>

#include <cstring>

#include "Juego/Armas/ComporDispositivos.h"
#include "Juego/Armas/ComporExplosivos.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EscenasPrueba.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Mision/MisionEnCurso.h"
#include "Juego/Mundo/EscenasNombradas.h"

namespace {

using namespace prueba_escenas;

constexpr float NC = DISTANCIA_NO_COMPARABLE;
constexpr uint32_t GRADOS_90 = 0x40000000u;

TEST(ConsultasBichoNeutras, MissingArgumentsGiveNeutralAnswers)
{
    Bicho b;  // no floor polygon
    const PosicionObjetivo sinSuelo{{1, 2, 3}, nullptr};
    const RegistroPuntoObjetivo punto;
    const ReferenciaObjetivo vacia;
    EXPECT_EQ(GetIndiceEscenarioPoligono(nullptr), -1);
    EXPECT_FALSE(MismoEscenarioPos(sinSuelo, sinSuelo));
    EXPECT_FALSE(MismaPosicion(sinSuelo, sinSuelo));
    EXPECT_FALSE(MismoEscenarioBichos(&b, &b));
    EXPECT_FALSE(MismoEscenarioBichos(nullptr, nullptr));
    EXPECT_FALSE(BichoEnEscenarioDePos(nullptr, sinSuelo));
    EXPECT_FALSE(MismoEscenarioPuntoBicho(punto, nullptr));
    EXPECT_EQ(DistanciaCuadPosiciones(sinSuelo, sinSuelo), NC);
    EXPECT_EQ(DistanciaCuadBichoPos(nullptr, sinSuelo), NC);
    EXPECT_EQ(DistanciaCuadBichos(nullptr, &b), NC);
    EXPECT_EQ(DistanciaCuadBichos(&b, &b), NC);
    EXPECT_EQ(DistanciaCuadDentroDeRadio(&b, nullptr), NC);
    EXPECT_EQ(DistanciaCuadPosicionesAlias(sinSuelo, sinSuelo), NC);
    EXPECT_FALSE(BichoDelanteDe(nullptr, &b));
    EXPECT_FALSE(EnAnguloDeBicho(nullptr, {0, 0, 0}, 90));
    EXPECT_FALSE(AnguloABicho(&b, nullptr, 90));
    EXPECT_FALSE(AnguloAObjetivo(nullptr, vacia, 90));
    EXPECT_FALSE(PuntoEnAnguloDeDueno(punto, {0, 0, 0}, GRADOS_90));
    EXPECT_FALSE(PuntoEnAnguloDummy(nullptr, {0, 0, 0}, 90));
    EXPECT_FALSE(HayComandoCerca(nullptr));
    EXPECT_FALSE(HayComandoCercaDist(&b, 1e9f));
    EXPECT_FALSE(EsComandoContable(nullptr));
    EXPECT_FALSE(EsMiembroComando(&b));
    EXPECT_FALSE(HayComandoEnEscena(-1));
    EXPECT_FALSE(HayComandoUsandoPaso(3));
    EXPECT_FALSE(CercaDeAcompanante(&b));
    EXPECT_FALSE(DetonaExplosivo(nullptr, 1));
    EXPECT_EQ(GetEscenarioGrafico(-1), nullptr);
    EXPECT_EQ(GetEscenarioGraficoActivo(0), nullptr);
    EXPECT_EQ(GetEscenarioAlias(4), 4);
    EXPECT_EQ(GetEscenarioDeSuelo(nullptr), -1);
    EXPECT_EQ(GetListaBichosEscena(0), nullptr);
    EXPECT_EQ(GetListaSecundariaEscenaDeBicho(nullptr), nullptr);
    EXPECT_EQ(GetControlInterfazActualDe(&b), nullptr);
    EXPECT_FALSE(EsBichoEnFoco(nullptr));
    EXPECT_FALSE(BichoEnEscenaVisor(&b));
    EXPECT_FALSE(PuntoEnRectanguloVisor({0, 0, 0}));
    EXPECT_FALSE(LineaBloqueadaHastaPunto(nullptr, {0, 0, 0}, 0));
    EXPECT_FALSE(BichoAlAlcanceYVisible(&b, nullptr, 0, 1e9f));
    EXPECT_FALSE(BichosEnContacto(&b, nullptr, 0));
    EXPECT_FALSE(PruebaRayoDesdePos(sinSuelo, 0, &b));
    PosicionObjetivo salida;
    EXPECT_FALSE(PuntoLibreJuntoA(sinSuelo, &b, salida));
    EXPECT_EQ(PuntoEnDireccion(sinSuelo, 0, 10, 0).poligono, nullptr);
    EXPECT_FALSE(EsCajaConArmas(nullptr));
    EXPECT_EQ(GetRadioExplosivo(&b), -1.0f);
    EXPECT_EQ(SeleccionaObjetoDeTipo(&b, 13, true), nullptr);
    GastaBalaRifleFranco(nullptr);
    EXPECT_EQ(GetClavePaso(&b), -1);
    EXPECT_EQ(GetAnguloVentanaEnlazada(nullptr), 0u);
    EXPECT_EQ(BuscaObjetoPorClave(nullptr, 1, 2), nullptr);
    EXPECT_EQ(BuscaEntradaDeObjeto(&b, nullptr), -1);
    EXPECT_FALSE(SonPareja(&b, &b));
    EXPECT_FALSE(PersonajeLibre(&b));
    EXPECT_FALSE(IsPersonajeMarcado(nullptr));
    EXPECT_EQ(GetVelocidadSegunEstado(&b, true), 0.0f);
    EXPECT_EQ(GetEstadoSaludPersonaje(&b), 0);
    EXPECT_FALSE(MinaActivada(nullptr));
    EXPECT_EQ(b.InsertaDummy(&b), 1);
    EXPECT_EQ(b.QuitaDummy(), 1);
}

using ConsultasEscenas = Escenas;

TEST_F(ConsultasEscenas, ScenesAndDistances)
{
    Bicho a, b, c;
    Pon(a, 0, {0, 0, 0});
    Pon(b, 0, {3, 4, 0});
    Pon(c, 1, {3, 4, 0});
    EXPECT_EQ(GetIndiceEscenarioPoligono(&suelo[1]), 1);
    EXPECT_TRUE(MismoEscenarioBichos(&a, &b));
    EXPECT_FALSE(MismoEscenarioBichos(&a, &c));
    EXPECT_EQ(DistanciaCuadBichos(&a, &b), 25.0f);
    EXPECT_EQ(DistanciaCuadBichos(&a, &c), NC);
    EXPECT_TRUE(MismaPosicion({a.GetPosicion(), a.GetPoligono()}, {b.GetPosicion(), b.GetPoligono()}));
    EXPECT_FALSE(MismaPosicion({a.GetPosicion(), a.GetPoligono()}, {{3, 4, 1}, b.GetPoligono()}));
    EXPECT_EQ(DistanciaCuadBichoPos(&a, {{1, 0, 0}, &suelo[1]}), NC);
    // A rider is measured from its vehicle, and takes its vehicle's scene.
    Bicho vehiculo;
    Pon(vehiculo, 1, {6, 8, 0});
    a.PonVehiculo(&vehiculo);
    EXPECT_EQ(DistanciaCuadBichos(&a, &c), 25.0f);
    a.PonVehiculo(nullptr);
    // Across scenes, through a dummy standing in the other's scene.
    DummyFalso dummy;
    dummy.posicion = {0, 1, 0};
    dummy.sector = &suelo[0];
    c.SetDummy(D(&dummy));
    EXPECT_EQ(DistanciaCuadBichos(&a, &c), 1.0f);
    EXPECT_EQ(DistanciaCuadBichos(&c, &a), 1.0f);
    c.SetDummy(nullptr);
    // Within the radius held in the kind data (r^2 + 5000).
    struct {
        int32_t palabras[3];
        float radio;
    } datos{{0, 0, 0}, 10.0f};
    b.SetDatosTipo(&datos);
    Pon(b, 0, {70, 0, 0});
    EXPECT_EQ(DistanciaCuadDentroDeRadio(&a, &b), 4900.0f);
    Pon(b, 0, {80, 0, 0});
    EXPECT_EQ(DistanciaCuadDentroDeRadio(&a, &b), NC);
    // A kind whose data ends before a radius (a dose count, say) has none: the distance compares
    // with 5000 alone, and nothing past its data is read.
    int32_t dosis = 2;
    b.SetDatosTipo(&dosis);
    EXPECT_EQ(b.GetRadioTipo(), 0.0f);
    Pon(b, 0, {70, 0, 0});
    EXPECT_EQ(DistanciaCuadDentroDeRadio(&a, &b), 4900.0f);
    Pon(b, 0, {71, 0, 0});
    EXPECT_EQ(DistanciaCuadDentroDeRadio(&a, &b), NC);
    b.SetTipoCompor(39, &datos);
    EXPECT_EQ(b.GetRadioTipo(), 10.0f);
    b.SetTipoCompor(0, nullptr);
    EXPECT_EQ(b.GetRadioTipo(), 0.0f);
}

TEST(ConsultasAngulos, BearingsAndDifferences)
{
    EXPECT_EQ(AnguloEntrePuntos(1, 0, 0, 0, 0), 0u);
    EXPECT_EQ(AnguloEntrePuntos(0, 1, 0, 0, 0), GRADOS_90);
    EXPECT_EQ(AnguloEntrePuntos(0, -1, 0, 0, 0), 0xC0000000u);
    const struct {
        uint32_t a, b, diferencia;
    } kCasos[] = {
        {0, 0, 0},
        {10, 0xFFFFFFF6u, 20},
        {0x80000000u, 0, 0x7FFFFFFFu},
        {0, 0x80000000u, 0x7FFFFFFFu},
        {GRADOS_90, 0, GRADOS_90},
    };
    for (const auto& c : kCasos) EXPECT_EQ(DistanciaAngular(c.a, c.b), c.diferencia) << c.a << " " << c.b;
}

TEST_F(ConsultasEscenas, WithinAnAngleOfAHeadingOrOfAWindow)
{
    Bicho b;
    Pon(b, 0, {0, 0, 0}, 0);
    EXPECT_TRUE(EnAnguloDeBicho(&b, {10, 1, 0}, 45));
    EXPECT_FALSE(EnAnguloDeBicho(&b, {0, 10, 0}, 45));
    EXPECT_FALSE(EnAnguloDeBicho(&b, {0, 10, 0}, 90)) << "strictly below the limit";
    EXPECT_TRUE(PuntoEnAnguloBicho(&b, {-1, 10, 0}, GRADOS_90 + 0x08000000u));
    // Leaning out of a window: from the dummy, its heading plus the window angle.
    Bicho ventana;
    DummyFalso dummy;
    dummy.posicion = {100, 0, 0};
    dummy.sector = &suelo[0];
    dummy.angulo = GRADOS_90;
    dummy.anguloVentana = GRADOS_90;
    b.SetObjetoPaso(0, &ventana);
    b.SetDummy(D(&dummy));
    EXPECT_TRUE(EnAnguloDeBicho(&b, {90, 0, 0}, 10));
    EXPECT_FALSE(EnAnguloDeBicho(&b, {110, 0, 0}, 10));
    EXPECT_TRUE(PuntoEnAnguloDeBicho(&b, {100, -10, 0}, 0x01000000u)) << "twice the window angle";
    EXPECT_FALSE(PuntoEnAnguloDeBicho(&b, {90, 0, 0}, 0x01000000u));
    b.SetDummy(nullptr);
    // In front: within 90 degrees of the other's heading.
    Bicho delante, detras;
    Pon(delante, 0, {5, 1, 0});
    Pon(detras, 0, {-5, 1, 0});
    EXPECT_TRUE(BichoDelanteDe(&delante, &b));
    EXPECT_FALSE(BichoDelanteDe(&detras, &b));
}

// A roster of three: the spy girl (7) does not count as near.
class Plantilla : public ServiciosConsultasBicho {
public:
    Plantilla() { PonServiciosConsultasBicho(this); }
    ~Plantilla() override { PonServiciosConsultasBicho(nullptr); }
    Bicho* GetMiembroComando(int32_t id) override
    {
        for (auto& [i, b] : miembros)
            if (i == id) return b;
        return nullptr;
    }
    int32_t GetIdentidad(const Bicho* b) override
    {
        for (auto& [i, m] : miembros)
            if (m == b) return i;
        return 0;
    }
    Bicho* GetProtegido(int32_t i) override
    {
        return i < static_cast<int32_t>(protegidos.size()) ? protegidos[static_cast<size_t>(i)] : nullptr;
    }
    std::vector<std::pair<int32_t, Bicho*>> miembros;
    std::vector<Bicho*> protegidos;
};

TEST_F(ConsultasEscenas, SquadProximity)
{
    Plantilla plantilla;
    prueba_mision::MisionEnCurso mision;
    Bicho boina, espia, lejos, soldado;
    Pon(boina, 0, {0, 0, 0});
    Pon(espia, 0, {10, 0, 0});
    Pon(lejos, 0, {300, 0, 0});
    Pon(soldado, 0, {20, 0, 0});
    plantilla.miembros = {{1, &boina}, {7, &espia}, {3, &lejos}};
    EXPECT_TRUE(EsComandoContable(&boina));
    EXPECT_FALSE(EsComandoContable(&espia));
    EXPECT_TRUE(EsMiembroComando(&espia));
    EXPECT_TRUE(HayComandoCerca(&soldado));
    EXPECT_FALSE(HayComandoCerca(&boina)) << "only the spy is near and she does not count";
    EXPECT_TRUE(HayComandoCercaDe(&boina, 50000.0f, nullptr)) << "whatever their kind";
    EXPECT_FALSE(HayComandoCercaDe(&boina, 50000.0f, &espia));
    // The running mission's developer switch that drops distance checks.
    mision.SetInterruptor(5, true);
    EXPECT_TRUE(HayComandoCerca(&boina));
    EXPECT_TRUE(HayComandoEnEscena(0));
    EXPECT_FALSE(HayComandoEnEscena(1));
}

TEST_F(ConsultasEscenas, ProtectedBichosKeepExplosivesFromGoingOff)
{
    Plantilla plantilla;
    Bicho explosivo, nino;
    Pon(explosivo, 0, {0, 0, 0});
    Pon(nino, 0, {150, 0, 0});
    struct {
        int32_t palabras[3];
        float radio;
    } datos{{0, 0, 0}, 100.0f};
    explosivo.SetDatosTipo(&datos);
    plantilla.protegidos = {&nino};
    EXPECT_FALSE(DetonaExplosivo(&explosivo, 1));
    EXPECT_FALSE(DetonaExplosivo(&explosivo, 2)) << "not an explosive impact";
    nino.PonEstado(PALABRA_COMPOR_8, 0x2);
    EXPECT_TRUE(DetonaExplosivo(&explosivo, 13));
    EXPECT_TRUE(HayProtegidoCerca(&explosivo, 200.0f, false, false));
    EXPECT_FALSE(HayProtegidoCerca(&explosivo, 200.0f, false, true));
    EXPECT_FALSE(HayProtegidoCercaPos({{0, 0, 0}, &suelo[1]}, 200.0f, false, false)) << "another scene";
}

TEST(ConsultasTablas, MinesIconsAndSorting)
{
    // The mines are read through the record they publish, never through the bicho's own state.
    struct CasoMina {
        int32_t tipo;
        uint32_t estado;
        bool activada;
    } const casosMina[] = {
        {TIPO_COMPOR_MINA, RegistroMina::ARMADA | RegistroMina::REVELADA, true},
        {TIPO_COMPOR_MINA_CONTRA_CARRO, RegistroMina::ARMADA | RegistroMina::REVELADA, true},
        {TIPO_COMPOR_MINA, RegistroMina::ARMADA, false},  // laid in the map, not yet seen
        {TIPO_COMPOR_MINA, RegistroMina::REVELADA, false},  // disarmed
        {TIPO_COMPOR_MINA, RegistroMina::ARMADA | RegistroMina::REVELADA | RegistroMina::EXPLOTADA, false},
        {TIPO_COMPOR_MINA_SUBMARINA, RegistroMina::ARMADA | RegistroMina::REVELADA, false},
    };
    for (const CasoMina& c : casosMina) {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << c.estado);
        Bicho mina;
        RegistroMina registro;
        registro.estado = c.estado;
        mina.SetTipoCompor(c.tipo, &registro);
        mina.SetEstadoPalabra(0);
        EXPECT_EQ(MinaActivada(&mina), c.activada);
    }
    Bicho mina;
    mina.PonTipoCompor(TIPO_COMPOR_MINA);
    mina.SetEstadoPalabra(int32_t(RegistroMina::ARMADA | RegistroMina::REVELADA));
    EXPECT_FALSE(MinaActivada(&mina)) << "no record published";
    uint8_t corto[2] = {0x14, 0};
    mina.SetTipoCompor(TIPO_COMPOR_MINA, corto, sizeof corto);
    EXPECT_FALSE(MinaActivada(&mina)) << "a record too short for the state word";

    RegistroMinaSubmarina marina;
    mina.SetTipoCompor(TIPO_COMPOR_MINA_SUBMARINA, &marina);
    mina.SetEstadoByte1(1);
    EXPECT_TRUE(MinaSubmarinaIntacta(&mina)) << "the bicho's own state bytes do not count";
    marina.desactivada = 1;
    EXPECT_FALSE(MinaSubmarinaIntacta(&mina));
    marina = RegistroMinaSubmarina{};
    marina.explotada = 1;
    EXPECT_FALSE(MinaSubmarinaIntacta(&mina));
    marina.explotada = 0;
    marina.seleccionable = 1;
    EXPECT_TRUE(MinaSubmarinaIntacta(&mina));
    mina.PonTipoCompor(TIPO_COMPOR_MINA);
    EXPECT_FALSE(MinaSubmarinaIntacta(&mina));
    mina.SetTipoCompor(TIPO_COMPOR_MINA_SUBMARINA, nullptr);
    EXPECT_FALSE(MinaSubmarinaIntacta(&mina)) << "no record published";

    const int32_t kIconos[][2] = {{0, 0}, {1, 7}, {20, 26}, {21, 2}, {24, 6}, {25, 5}, {26, -1}, {-1, -1}};
    for (const auto& c : kIconos) EXPECT_EQ(GetFotogramaIconoCabeza(c[0]), c[1]) << c[0];

    uint8_t registros[4][3] = {{'a', 5, 0}, {'b', 1, 0}, {'c', 9, 0}, {'d', 5, 0}};
    OrdenaPorByte(registros, 3, 4, 1, false);
    EXPECT_EQ(std::string({char(registros[0][0]), char(registros[1][0]), char(registros[2][0]), char(registros[3][0])}),
              "badc");
    OrdenaPorByte(registros, 3, 4, 1, true);
    EXPECT_EQ(registros[0][0], 'c');
    OrdenaPorByte(registros, 3, 4, 3, true);  // a key past the record is refused
    EXPECT_EQ(registros[0][0], 'c');
}

TEST(ConsultasPersonaje, HealthSpeedAndPairs)
{
    struct Personajes : ServiciosConsultasBicho {
        Personajes() { PonServiciosConsultasBicho(this); }
        ~Personajes() override { PonServiciosConsultasBicho(nullptr); }
        bool GetPalabrasPersonaje(const Bicho*, uint32_t& a, uint32_t& b) override
        {
            a = estado;
            b = 0;
            return true;
        }
        bool GetContadoresPersonaje(const Bicho*, float& a, float& b) override
        {
            a = c1;
            b = c2;
            return true;
        }
        bool GetVelocidades(const Bicho*, float (&v)[7]) override
        {
            for (int i = 0; i < 7; ++i) v[i] = static_cast<float>(i + 1);
            return true;
        }
        bool GetDatosPareja(const Bicho* b, int32_t& palabra, uint8_t& flag) override
        {
            palabra = 1;
            flag = b->GetTipoCompor() == 99 ? 1 : 0;
            return true;
        }
        uint32_t estado = 0;
        float c1 = 1, c2 = 1;
    } personajes;
    Bicho p;
    p.SetVidaMaxima(90);
    const int32_t kSalud[][2] = {{90, 0}, {60, 0}, {59, 3}, {30, 3}, {29, 4}};
    for (const auto& c : kSalud) {
        p.SetVida(c[0]);
        EXPECT_EQ(GetEstadoSaludPersonaje(&p), c[1]) << c[0];
    }
    personajes.c2 = 0;
    EXPECT_EQ(GetEstadoSaludPersonaje(&p), 2);
    personajes.c1 = 0;
    EXPECT_EQ(GetEstadoSaludPersonaje(&p), 1);
    p.PonEstado(PALABRA_ENTIDAD, 0x20);
    EXPECT_EQ(GetEstadoSaludPersonaje(&p), 0);

    EXPECT_TRUE(PersonajeLibre(&p));
    personajes.estado = 0x80000000u;
    EXPECT_FALSE(PersonajeLibre(&p));

    const int32_t kVelocidades[][3] = {{5, 0, 4}, {5, 1, 5}, {6, 1, 7}, {11, 1, 3}, {27, 1, 1}, {1, 1, 2}, {43, 1, 0}};
    for (const auto& c : kVelocidades) {
        p.SetEstadoFisico(c[0]);
        EXPECT_EQ(GetVelocidadSegunEstado(&p, c[1] != 0), static_cast<float>(c[2])) << c[0];
    }

    Bicho a, b;
    a.PonTipoCompor(98);
    b.PonTipoCompor(99);
    EXPECT_TRUE(SonPareja(&a, &b));
    EXPECT_TRUE(SonPareja(&b, &a));
    b.PonTipoCompor(17);
    EXPECT_TRUE(SonPareja(&a, &b));
    b.PonTipoCompor(20);
    EXPECT_FALSE(SonPareja(&a, &b));
}

// The scene records are the running world's scenarios: a scene names the scene it is shown in
// (its alias) and is visible while its record is shown.
TEST(RegistrosEscena, SonLosEscenariosDelMundo)
{
    prueba_mundo::EscenasNombradas escenas(
        {{"EXTERIOR", std::nullopt}, {"SOTANO", std::nullopt}, {"CASA", std::nullopt}});
    ListaEscenarios& lista = *escenas.mundo.Gestores().GetEscenarios().get();
    lista.GetEscenario(2)->padre = 0;
    lista.GetEscenario(1)->padre = 9;  // a scene that does not exist
    EXPECT_EQ(GetEscenarioGrafico(1), lista.GetEscenario(1));
    EXPECT_EQ(GetEscenarioGrafico(3), nullptr);
    EXPECT_EQ(GetEscenarioGraficoAlias(2), lista.GetEscenario(0));
    EXPECT_EQ(GetEscenarioAlias(2), 0);
    EXPECT_EQ(GetEscenarioGraficoAlias(1), nullptr) << "an alias out of range names no record";
    EXPECT_EQ(GetEscenarioGraficoActivo(0), lista.GetEscenario(0));
    EXPECT_EQ(GetEscenarioGraficoVisible(2), nullptr);
    lista.GetEscenario(0)->mostrado = 1;
    EXPECT_EQ(GetEscenarioGraficoVisible(2), lista.GetEscenario(0));
    EXPECT_EQ(GetEscenarioGraficoApagado(0), nullptr);
}

}  // namespace
