// The leaves of the demo mission's doors given a picture (the demo's lamp model stands in for a
// leaf): the bicho's highlight shown on a hinged door's two leaves and on a sector door's leaf,
// each leaf's frame polygon, the frame quad through the swing, the forcing and the knock-down
// and after the door publishes itself again, and the puddle-shaped selection zone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Juego/Animadores/InstanciaGrafica.h"
#include "Juego/Animadores/ReproductorGrafico.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporPuerta.h"
#include "Juego/Bichos/ComporPuertaSector.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Mapa/Charco.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/EscenaDemo.h"
#include "data/FicheroDatos.h"

namespace {

// The key-locked door of the west wall (1725, 1690, angle 0) with two leaves 20 wide, 80 high and
// 4 thick hanging from either jamb, and the whole frame of its opening.
const char* const kConHojas =
    "[ .POS [ .ESC INTERIOR .XYZ ( 60 80 0 ) ] .ANGULO 0 .FORZABLE 1 .MODO_AL_ENTRAR ANDAR"
    "  .ABI FAROLA.ABI .DOBLE 1 .ANCHO 20 .ALTO 80 .GROSOR 4"
    "  .POS_GRAFICO ( 1725 1670 0 ) .POS_GRAFICO_DOBLE ( 1725 1710 0 )"
    "  .MARCO_PUERTA [ .MARCO_P1 ( 1725 1670 0 ) .MARCO_P2 ( 1725 1710 0 ) .ALTURA_MARCO 80 ] ]";

// A player's state as "<mode> <r>,<g>,<b>", "off" once stopped or asked to stop.
std::string Estado(const ReproductorGrafico* r)
{
    if (r == nullptr || r->GetModo() == ReproductorGrafico::MODO_PARADO || r->IsParando()) return "off";
    uint8_t rojo = 0, verde = 0, azul = 0;
    r->GetColor(rojo, verde, azul);
    return std::to_string(r->GetModo()) + " " + std::to_string(rojo) + "," + std::to_string(verde) + "," +
           std::to_string(azul);
}

class HojasPuerta : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        Mundo& m = escena.GetMundo();
        puerta = m.BuscaBicho("PuertaCerrada");
        sector = m.BuscaBicho("PuertaSector");
        comando = m.BuscaBicho("Comando");
        for (Bicho* b : {puerta, sector, comando}) ASSERT_NE(b, nullptr);
        compor = dynamic_cast<ComporPuerta*>(puerta->GetCompor());
        ASSERT_NE(compor, nullptr);
    }
    // The door reads the node again and enters the world again, as the mission makes it.
    void Rehace(const char* texto)
    {
        nodos.push_back(std::make_unique<FicheroDatosTexto>());
        ASSERT_EQ(nodos.back()->LeeTexto(texto, nullptr), 0);
        compor->QuitaDueno();
        ASSERT_EQ(compor->Inicializa(nodos.back()->GetRaiz()), 0);
        ASSERT_EQ(compor->SetDueno(puerta), 0);
        compor->PostActualiza();
    }
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) escena.Tick();
    }
    int32_t Hasta(int32_t estado, int32_t maximo)
    {
        for (int32_t i = 0; i <= maximo; ++i) {
            if (compor->GetEstado() == estado) return i;
            escena.Tick();
        }
        return -1;
    }
    // Whether each leaf shows the frame quad, as "<first><second>".
    std::string Marcos() const
    {
        std::string s;
        for (int32_t i = 0; i < 2; ++i) s += compor->GetHojaGrafica(i)->IsMarcoActivo() ? '1' : '0';
        return s;
    }

    escena_demo::EscenaDemo escena;
    std::vector<std::unique_ptr<FicheroDatosTexto>> nodos;
    Bicho* puerta = nullptr;
    Bicho* sector = nullptr;
    Bicho* comando = nullptr;
    ComporPuerta* compor = nullptr;
};

TEST_F(HojasPuerta, TheHighlightShowsOnEveryLeafOfBothDoorKinds)
{
    Rehace(kConHojas);
    ASSERT_NE(compor->GetHojaGrafica(1), nullptr);
    ASSERT_TRUE(compor->GetHojaGrafica(1)->IsCreado());
    // The sector door's leaf, from the same picture.
    auto* cs = dynamic_cast<ComporPuertaSector*>(sector->GetCompor());
    ASSERT_NE(cs, nullptr);
    FicheroDatosTexto nodoSector;
    ASSERT_EQ(nodoSector.LeeTexto("[ .ALTO 80 .GROSOR 4 .BASE_P0 ( 113 75 0 ) .BASE_P1 ( 113 105 0 ) .ABIFILE "
                                  "FAROLA.ABI ]",
                                  nullptr),
              0);
    cs->QuitaDueno();
    ASSERT_EQ(cs->Inicializa(nodoSector.GetRaiz()), 0);
    ASSERT_EQ(cs->SetDueno(sector), 0);
    cs->PostActualiza();
    ASSERT_NE(cs->GetHojaGrafica(0), nullptr);

    for (Bicho* b : {puerta, sector}) {
        b->PonFlagsPintado(DIBUJO_MARCA_CIAN);
        b->LiberaSiluetaFlash();
    }
    for (InstanciaGrafica* h : {compor->GetHojaGrafica(0), compor->GetHojaGrafica(1), cs->GetHojaGrafica(0)})
        EXPECT_EQ(Estado(h->GetReproductor()), "3 0,176,176");
    EXPECT_EQ(cs->GetHojaGrafica(1), nullptr) << "one leaf without \"DOBLE\"";
    puerta->ApagaResaltado();
    EXPECT_EQ(Estado(compor->GetHojaGrafica(0)->GetReproductor()), "off");
    EXPECT_EQ(Estado(compor->GetHojaGrafica(1)->GetReproductor()), "off");
    EXPECT_EQ(Estado(cs->GetHojaGrafica(0)->GetReproductor()), "3 0,176,176") << "the other door keeps its own";
    // Its outline, 30 long from its sill end, is its frame polygon.
    const InstanciaGrafica& hs = *cs->GetHojaGrafica(0);
    ASSERT_EQ(hs.GetNumPuntos(), 4);
    EXPECT_FLOAT_EQ(hs.GetPuntos()[2].x, 30.0f);
    EXPECT_FLOAT_EQ(hs.GetPuntos()[2].y, 2.0f);
    EXPECT_FLOAT_EQ(hs.GetAltura(), 80.0f);
}

TEST_F(HojasPuerta, EachLeafTakesItsFramePolygonAndTheDoorsFrameQuad)
{
    Rehace(kConHojas);
    const struct {
        int32_t hoja;
        Punto2D esquinas[4];
    } kCasos[] = {
        {0, {{0, -2}, {20, -2}, {20, 2}, {0, 2}}},
        // The second leaf hangs from the other jamb: mirrored through its pivot.
        {1, {{0, 2}, {-20, 2}, {-20, -2}, {0, -2}}},
    };
    for (const auto& c : kCasos) {
        const InstanciaGrafica& h = *compor->GetHojaGrafica(c.hoja);
        ASSERT_TRUE(h.TienePoligono()) << c.hoja;
        ASSERT_EQ(h.GetNumPuntos(), 4) << c.hoja;
        for (int32_t k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(h.GetPuntos()[size_t(k)].x, c.esquinas[k].x) << c.hoja << " " << k;
            EXPECT_FLOAT_EQ(h.GetPuntos()[size_t(k)].y, c.esquinas[k].y) << c.hoja << " " << k;
        }
        EXPECT_FLOAT_EQ(h.GetAltura(), 80.0f);
        // The frame quad: both jambs' feet, then their tops.
        const Vector3D* m = h.GetMarco();
        EXPECT_FLOAT_EQ(m[1].y, 1710.0f);
        EXPECT_FLOAT_EQ(m[2].z, 80.0f);
        EXPECT_FLOAT_EQ(m[3].y, 1670.0f);
        EXPECT_FLOAT_EQ(m[3].z, 80.0f);
    }
    // A frame without its height is no frame: the leaves get no quad.
    Rehace("[ .ABI FAROLA.ABI .ANCHO 20 .ALTO 80 .GROSOR 4 .POS_GRAFICO ( 1725 1670 0 )"
           "  .MARCO_PUERTA [ .MARCO_P1 ( 1725 1670 0 ) .MARCO_P2 ( 1725 1710 0 ) ] ]");
    EXPECT_FLOAT_EQ(compor->GetHojaGrafica(0)->GetMarco()[2].z, 0.0f);
    EXPECT_EQ(compor->GetHojaGrafica(1), nullptr);
}

TEST_F(HojasPuerta, TheFrameQuadShowsWhileTheLeavesStandOutOfTheirOpening)
{
    Rehace(kConHojas);
    EXPECT_EQ(Marcos(), "00") << "shut";
    // Opened for the commando: shown from the start of the swing while it stands open.
    comando->SetPosicion(puerta->GetPosicion(), puerta->GetPoligono(), comando->GetAngulo());
    comando->SetObjetoManipulado(puerta, ComporPuerta::MANIPULA_ABRIR);
    ASSERT_GE(Hasta(ComporPuerta::GIRANDO, 3), 1);
    EXPECT_EQ(Marcos(), "11");
    ASSERT_GE(Hasta(ComporPuerta::ABIERTA, 20), 1);
    EXPECT_EQ(Marcos(), "11");
    // He goes: shut again, the quad goes.
    comando->QuitaObjetoManipulado();
    Vector3D lejos = comando->GetPosicion();
    lejos.x -= 200.0f;
    comando->SetPosicion(lejos, comando->GetPoligono(), comando->GetAngulo());
    ASSERT_GE(Hasta(ComporPuerta::GIRANDO, 3), 1);
    EXPECT_EQ(Marcos(), "11") << "closing";
    ASSERT_GE(Hasta(ComporPuerta::CERRADA, 20), 1);
    EXPECT_EQ(Marcos(), "00");
    // Forced, it stands ajar: the quad stays once it is shut again, and after the door publishes
    // itself again (as after a load).
    puerta->RecibeEvento(ComporPuerta::EVENTO_FORZADA, nullptr);
    EXPECT_EQ(Marcos(), "11");
    ASSERT_GE(Hasta(ComporPuerta::CERRADA, 5), 1);
    EXPECT_EQ(Marcos(), "11") << "ajar";
    for (int32_t i = 0; i < 2; ++i) compor->GetHojaGrafica(i)->ActivaMarco(0);
    compor->PublicaTipo();
    EXPECT_EQ(Marcos(), "11");
    // Knocked down: shown for good.
    puerta->RecibeEvento(ComporPuerta::EVENTO_DERRIBO, nullptr);
    EXPECT_EQ(compor->GetEstado(), ComporPuerta::DERRIBADA);
    EXPECT_EQ(Marcos(), "11");
    Ticks(3);
    EXPECT_EQ(Marcos(), "11");
}

TEST_F(HojasPuerta, APublishedDoorShowsNoQuadWhenShutAndNotAjar)
{
    Rehace(kConHojas);
    for (int32_t i = 0; i < 2; ++i) compor->GetHojaGrafica(i)->ActivaMarco(1);
    compor->PublicaTipo();
    EXPECT_EQ(Marcos(), "00");
}

TEST_F(HojasPuerta, APuddleRadiusGivesAPuddleZoneWhereItsPositionSays)
{
    Rehace("[ .RADIO_CHARCO 15 .POS_CHARCO ( 1700 1690 0 ) .ALTURA_ZONASEL 5 ]");
    auto* charco = dynamic_cast<Charco*>(puerta->GetZonaSeleccion());
    ASSERT_NE(charco, nullptr);
    EXPECT_EQ(charco->radioDisco, 15);
    EXPECT_EQ(charco->fija, 1);
    // The zone stays at its place when the door's own is followed.
    puerta->ActualizaZonaSeleccion();
    float p[3];
    charco->GetPosicion(p);
    EXPECT_FLOAT_EQ(p[0], 1700.0f);
    EXPECT_FLOAT_EQ(p[1], 1690.0f);
    EXPECT_NE(puerta->GetBitsListas() & LISTA_SELE, 0);
    // Without a radius, the box along the leaf line.
    Rehace("[ .POS_CHARCO ( 1700 1690 0 ) .ANCHO 20 .ALTO 80 ]");
    EXPECT_EQ(dynamic_cast<Charco*>(puerta->GetZonaSeleccion()), nullptr);
    ASSERT_NE(puerta->GetZonaSeleccion(), nullptr);
}

}  // namespace
