// The wall base (its zone, its life and its save block) and the breakable-wall record.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Mundo/EscenasNombradas.h"
#include "Juego/Mapa/Area.h"
#include "Juego/Mapa/AyudasMapa.h"
#include "Juego/Mapa/Mampara.h"
#include "Juego/Mapa/ParedGolpeableDatos.h"
#include "Juego/Registros/Registros.h"

namespace {

using namespace prueba_mapa;

// Rotation 0, tilted 30 degrees from the horizontal: screen (x, -y sin b - z cos b), sin b = 0.5.
GETransformacion Vista30()
{
    GETransformacion v;
    const float origen[3] = {0, 0, 0};
    v.Inicializa(0, 0x15555555, origen);
    return v;
}

// A wall holding a panel from (0, 0, 0) to (100, 0, 0), 50 high.
std::unique_ptr<Area> AreaConPanel()
{
    InicializaRegistrosClases();
    std::unique_ptr<Area> area(RegistroTiposPared::CreaPorNombre("Area"));
    EXPECT_NE(area, nullptr);
    if (!area) return area;
    EXPECT_EQ(area->Reinicia(2), 0);
    auto* panel = new Mampara;
    const float a[3] = {0, 0, 0}, b[3] = {100, 0, 0};
    panel->SetMampara(a, b, 50, true);
    area->forma = panel;
    std::strcpy(area->nombre, "MURO_NORTE");
    area->flags = AREA_GOLPEABLE;
    area->palabra = 77;
    area->numTipo = TIPO_AREA_PARED_GOLPEABLE;
    return area;
}

// Where the 8 bytes of the flags word written twice start.
size_t PosicionFlags(const std::vector<uint8_t>& bytes, int32_t flags)
{
    uint8_t patron[8];
    for (int i = 0; i < 8; ++i) patron[i] = static_cast<uint8_t>(static_cast<uint32_t>(flags) >> (8 * (i % 4)));
    for (size_t i = 0; i + 8 <= bytes.size(); ++i) {
        if (std::memcmp(&bytes[i], patron, 8) == 0) return i;
    }
    return bytes.size();
}

TEST(Area, PickingThroughItsZone)
{
    Area vacia;
    const GETransformacion vista{};
    EXPECT_FALSE(vacia.ContienePuntoPantalla(vista, {0, 0}));
    Vector3D punto{1, 1, 1};
    EXPECT_FALSE(vacia.GetPuntoBajoPantalla({0, 0}, vista, &punto, nullptr));
    EXPECT_EQ(vacia.GetTextoTipo(), nullptr);

    auto area = AreaConPanel();
    ASSERT_NE(area, nullptr);
    const GETransformacion inclinada = Vista30();  // the panel spans screen y 0 to -43.3
    EXPECT_TRUE(area->ContienePuntoPantalla(inclinada, {50, -20}));
    EXPECT_FALSE(area->ContienePuntoPantalla(inclinada, {50, 10}));
    PoligonoMapa* poligono = reinterpret_cast<PoligonoMapa*>(&punto);
    ASSERT_TRUE(area->GetPuntoBajoPantalla({50, 0}, vista, &punto, &poligono));
    EXPECT_EQ(punto, (Vector3D{50, 0, 25}));
    EXPECT_EQ(poligono, nullptr);
    PuntoPantalla centro;
    int32_t radio = 0;
    area->GetCentroYRadio(vista, centro, radio);
    EXPECT_EQ(radio, 55);

    // Releasing answers the old flag and deletes the zone once.
    EXPECT_EQ(area->LiberaForma(), 1);
    EXPECT_EQ(area->forma, nullptr);
    EXPECT_EQ(area->LiberaForma(), 0);
    EXPECT_EQ(area->Reinicia(5), 0);
    EXPECT_EQ(area->escenario, 5);
    EXPECT_EQ(area->configurada, 1);
}

TEST(AreaGraba, TheSaveBlock)
{
    auto area = AreaConPanel();
    ASSERT_NE(area, nullptr);
    const std::vector<uint8_t> bytes = Graba(*area);
    Area copia;
    bool todo = false;
    ASSERT_EQ(Carga(copia, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    ASSERT_NE(copia.forma, nullptr);
    EXPECT_EQ(copia.forma->GetTipo(), FORMA_MAMPARA);
    EXPECT_STREQ(copia.nombre, "MURO_NORTE");
    EXPECT_EQ(copia.flags, AREA_GOLPEABLE);
    EXPECT_EQ(copia.palabra, 77);
    EXPECT_EQ(copia.escenario, 2);
    EXPECT_EQ(copia.numTipo, TIPO_AREA_PARED_GOLPEABLE);
    EXPECT_EQ(Graba(copia), bytes);

    // The second copy of the flags word is the one kept.
    std::vector<uint8_t> otras = bytes;
    const size_t p = PosicionFlags(otras, AREA_GOLPEABLE);
    ASSERT_LT(p, otras.size());
    otras[p + 4] = 0x00;
    otras[p + 6] = 0x04;  // 0x40000
    ASSERT_EQ(Carga(copia, otras), 0);
    EXPECT_EQ(copia.flags, AREA_FACHADA);

    // A configured wall without a zone saves an empty class name and no zone block; an
    // unconfigured one saves its flag alone.
    Area sinForma;
    ASSERT_EQ(sinForma.Reinicia(1), 0);
    sinForma.flags = AREA_ENCARAMABLE;
    const std::vector<uint8_t> corto = Graba(sinForma);
    ASSERT_EQ(Carga(copia, corto), 0);
    EXPECT_EQ(copia.forma, nullptr);
    EXPECT_EQ(copia.configurada, 1);
    EXPECT_EQ(copia.flags, AREA_ENCARAMABLE);
    EXPECT_EQ(corto.size(), 1u + 4u + 1u + 5u * 4u + 4u + 1u);  // "" and "" as counted texts
    Area sinConfigurar;
    EXPECT_EQ(Graba(sinConfigurar), std::vector<uint8_t>{0});
}

TEST(AreaGraba, DamagedBlocksAreRefused)
{
    auto area = AreaConPanel();
    ASSERT_NE(area, nullptr);
    const std::vector<uint8_t> bytes = Graba(*area);
    // A zone class no registry knows: its name starts after the flag and the count.
    std::vector<uint8_t> desconocida = bytes;
    ASSERT_EQ(desconocida[5], 'M');
    desconocida[5] = 'X';
    // The zone block cut short, the tail cut short, a class-name count past what a name holds.
    const std::vector<uint8_t> zonaCorta(bytes.begin(), bytes.begin() + 20);
    const std::vector<uint8_t> colaCorta(bytes.begin(), bytes.end() - 3);
    std::vector<uint8_t> cuentaEnorme = bytes;
    cuentaEnorme[4] = 0x7f;
    const struct {
        const char* caso;
        const std::vector<uint8_t>* datos;
    } kCasos[] = {{"unknown zone class", &desconocida},
                  {"zone block cut", &zonaCorta},
                  {"tail cut", &colaCorta},
                  {"huge class-name count", &cuentaEnorme}};
    for (const auto& c : kCasos) {
        auto destino = AreaConPanel();  // loading over a configured wall frees its old zone
        EXPECT_NE(Carga(*destino, *c.datos), 0) << c.caso;
        EXPECT_EQ(destino->forma, nullptr) << c.caso;
        EXPECT_EQ(destino->configurada, 0) << c.caso;
    }
}

// Scenario names the tests know: "PATIO" is scenario 3.
class EscenasPared : public prueba_mundo::EscenasNombradas {
public:
    EscenasPared()
        : EscenasNombradas({{"UNO", std::vector<float>{0, 0, 10, 10, 0}},
                            {"DOS", std::vector<float>{0, 0, 10, 10, 0}},
                            {"TRES", std::vector<float>{0, 0, 10, 10, 0}},
                            {"PATIO", std::vector<float>{0, 0, 10, 10, 0}}})
    {}
};

TEST(ParedGolpeableDatos, ReadingEntries)
{
    EscenasPared escenas;
    ParedGolpeableDatos d;
    ASSERT_EQ(
        d.Lee(Datos("[ .NOMBRE TAPIA .ESCENARIO PATIO .BASEIZ ( 0 0 0 ) .BASEDER ( 100 0 5 ) .ALTURA 80 ]").Raiz()), 0);
    EXPECT_TRUE(d.IsValida());
    EXPECT_STREQ(d.GetNombre(), "TAPIA");
    EXPECT_EQ(d.escenario, 3);
    Vector3D iz, de;
    d.GetBases(&iz, &de);
    EXPECT_EQ(de, (Vector3D{100, 0, 5}));
    Punto2D iz2, de2;
    d.GetBases2d(&iz2, &de2);
    EXPECT_EQ(de2, (Punto2D{100, 0}));

    const struct {
        const char* texto;
        int32_t esperado;
        bool conNombre;
        int32_t escenario;
    } kCasos[] = {
        {"[ .NOMBRE TAPIA .ESCENARIO PATIO .ALTURA 0 ]", 1, false, 0},  // no height
        {"[ .NOMBRE TAPIA .ESCENARIO SOTANO .ALTURA 50 ]", 1, false, 0},  // no such scenario
        {"[ .ALTURA 50 ]", 0, false, 0},  // no name: scenario 0
        {"[ .ESCENARIO SOTANO .ALTURA 50 ]", 0, false, 0},  // not looked up without a name
        {"[ .NOMBRE TAPIA .ALTURA 50 ]", 0, true, 0},
    };
    for (const auto& c : kCasos) {
        EXPECT_EQ(d.Lee(Datos(c.texto).Raiz()), c.esperado) << c.texto;
        EXPECT_EQ(d.IsValida(), c.esperado == 0) << c.texto;
        EXPECT_EQ(d.GetNombre() != nullptr, c.conNombre) << c.texto;  // refused entries keep no name
        if (c.esperado == 0) {
            EXPECT_EQ(d.escenario, c.escenario) << c.texto;
        }
    }
}

TEST(ParedGolpeableDatosGraba, TheSaveBlock)
{
    EscenasPared escenas;
    ParedGolpeableDatos d;
    ASSERT_EQ(d.Lee(Datos("[ .NOMBRE TAPIA .ESCENARIO PATIO .BASEIZ ( 1 2 3 ) .BASEDER ( 4 5 6 ) .ALTURA 80 ]").Raiz()),
              0);
    const std::vector<uint8_t> bytes = Graba(d);
    EXPECT_EQ(bytes.size(), 1u + 4u + 4u + 6u + 32u);
    ParedGolpeableDatos copia;
    bool todo = false;
    ASSERT_EQ(Carga(copia, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_STREQ(copia.GetNombre(), "TAPIA");
    EXPECT_EQ(copia.escenario, 3);
    EXPECT_EQ(copia.baseDerecha[2], 6.0f);
    EXPECT_EQ(copia.altura, 80.0f);

    ParedGolpeableDatos sinNombre;
    ASSERT_EQ(sinNombre.Lee(Datos("[ .ALTURA 10 ]").Raiz()), 0);
    EXPECT_EQ(Graba(sinNombre).size(), 1u + 4u + 32u);
    ParedGolpeableDatos invalida;
    EXPECT_EQ(Graba(invalida), std::vector<uint8_t>{0});

    // A name length of 0 or past 100 bytes, and a block cut short, are refused and keep nothing.
    std::vector<uint8_t> cero = bytes, enorme = bytes;
    cero[5] = 0;
    enorme[5] = 0xff;
    enorme[8] = 0x7f;
    const std::vector<uint8_t> corto(bytes.begin(), bytes.end() - 1);
    const std::vector<uint8_t>* kMalos[] = {&cero, &enorme, &corto};
    for (const auto* datos : kMalos) {
        ParedGolpeableDatos mala;
        EXPECT_NE(Carga(mala, *datos), 0);
        EXPECT_FALSE(mala.IsValida());
        EXPECT_EQ(mala.GetNombre(), nullptr);
    }
}

}  // namespace
