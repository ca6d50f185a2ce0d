// Routes over the demo map through the route search the game's installer puts in place.
#include <cmath>
#include <vector>

#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Comun/FlagsMovimiento.h"
#include "Juego/Intendencia/CambiosSectores.h"
#include "Juego/Mundo/GestoresMundo.h"
#include "Juego/Mundo/MovimientoMundo.h"
#include "Juego/Mundo/CargaMundoMision.h"
#include "Juego/Mundo/MundoCargaPrueba.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/ResultadoRuta.h"
#include "base/GeometriaEscenarioInterfaz.h"
#include "comun/JuegoInstalado.h"

namespace {

using namespace prueba_mundo;

class RutasDemo : public EntornoMundo {
protected:
    void SetUp() override
    {
        EntornoMundo::SetUp();
        ASSERT_EQ(CargaMundoMision(*mundo, "DATA\\MISIONES\\DEMO\\", "DEMO.MIS"), 0);
    }
    prueba::JuegoInstalado juego;
};

struct Tramo {
    int32_t escenario, poligono, tipo;
    bool operator==(const Tramo&) const = default;
};

TEST_F(RutasDemo, DelPradoPorElPuenteYLaPuertaHastaLaPlantaAlta)
{
    GeometriaEscenario* exterior = mundo->GetGeometriaEscenario(0);
    GeometriaEscenario* interior = mundo->GetGeometriaEscenario(2);
    ASSERT_TRUE(exterior && interior);
    ASSERT_NE(g_InterfazMovimiento, nullptr);
    // From the grass by the north end of the bridge to the building's upper floor: down the road,
    // over the bridge's deck, round to the door's threshold, through its transfer inside, onto the
    // stairs at their foot and up them.
    Bicho bicho;
    const Vector3D desde{1470, 900, 0}, hasta{140, 60, 100};
    PoligonoMapa* inicio = exterior->GetPoligonoEnPunto(desde.x, desde.y);
    PoligonoMapa* fin = interior->GetPoligonoBajoPunto(hasta.x, hasta.y, hasta.z + 1);
    ASSERT_TRUE(inicio && fin);
    FlagsMovimiento flags;
    ResultadoRuta r;
    ASSERT_EQ(
        g_InterfazMovimiento->CompruebaMovimiento(&bicho, inicio, desde, hasta, fin, &r, 0, 0x77F, &flags, 1, 0, -1.0f),
        0);
    EXPECT_EQ(r.directa, 0);
    std::vector<Tramo> tramos;
    for (int32_t i = 0; i < r.GetNumPasos(); ++i) {
        const LocalizacionMapa& l = r.GetPasos()[i];
        tramos.push_back({GetEscenarioDePoligono(l.poligono), l.poligono->indice, l.tipo});
    }
    const std::vector<Tramo> guardados = {
        {0, 97, 0},  {0, 98, 0},  {0, 326, 0}, {0, 226, 0}, {0, 225, 0}, {0, 224, 0},
        {0, 250, 0}, {0, 268, 0}, {0, 286, 0}, {0, 287, 0}, {0, 288, 0}, {0, 289, 0},
        {0, 293, 0}, {0, 292, 0}, {0, 299, 0}, {2, 7, 1},   {2, 6, 0},   {2, 9, 0},
    };
    EXPECT_EQ(tramos, guardados);
    // What the stored legs stand for: the bridge's deck, the threshold's transfer, the ground
    // floor, the stairs (entered by the 5 units of their foot) and the upper floor.
    const PoligonoMapa* puente = exterior->GetPoligonoPorIndice(326);
    EXPECT_TRUE(puente->IsSuperior());
    EXPECT_TRUE(puente->zonas[0] & (1u << 2)) << "zone PUENTE";
    EXPECT_EQ(exterior->GetPoligonoEnPunto(1835, 1765)->indice, 299);
    EXPECT_TRUE(exterior->GetPoligonoPorIndice(299)->flags & POLIGONO_AUTOTRANSFER_PEATONES);
    ASSERT_EQ(r.GetNumPasos(), 18);
    const LocalizacionMapa& planta = r.GetPasos()[15];
    EXPECT_EQ(planta.poligono, interior->GetPoligonoEnPunto(60, 80));
    const TramoPoligono& pie = planta.poligono->tramos[planta.indiceTramoSalida];
    EXPECT_TRUE(pie.vecino->flags & POLIGONO_ESCALERA);
    EXPECT_FLOAT_EQ(pie.GetLongitud(), 5.0f);
    EXPECT_TRUE(fin->IsSuperior());
    EXPECT_EQ(fin->indice, 9);
    EXPECT_GT(r.coste, 900.0f);
    // Without a bicho, no transfer takes the route inside.
    EXPECT_EQ(g_InterfazMovimiento->CompruebaMovimiento(nullptr, inicio, desde, hasta, fin, &r, 0, 0x77F, &flags, 1, 0,
                                                        -1.0f),
              1);
}

TEST_F(RutasDemo, ElAndenSeSubeTrepando)
{
    GeometriaEscenario* exterior = mundo->GetGeometriaEscenario(0);
    Bicho bicho;
    FlagsMovimiento flags;
    ResultadoRuta r;
    const auto busca = [&](Vector3D desde, Vector3D hasta, int32_t clase, uint32_t capacidades) {
        PoligonoMapa* inicio = exterior->GetPoligonoBajoPunto(desde.x, desde.y, desde.z + 1);
        PoligonoMapa* fin = exterior->GetPoligonoBajoPunto(hasta.x, hasta.y, hasta.z + 1);
        EXPECT_NE(inicio, nullptr);
        EXPECT_NE(fin, nullptr);
        if (!inicio || !fin) return 1;
        return g_InterfazMovimiento->CompruebaMovimiento(&bicho, inicio, desde, hasta, fin, &r, clase, capacidades,
                                                         &flags, 1, 0, -1.0f);
    };
    // The loading platform stands 40 over the ground: it is climbed as a ledge, or not at all.
    ASSERT_EQ(busca({400, 650, 0}, {325, 650, 40}, 0, 0x77F), 0);
    ASSERT_EQ(r.GetNumPasos(), 3);
    EXPECT_EQ(r.GetPasos()[1].tipo, LOCALIZACION_ENCARAMA);
    EXPECT_TRUE(r.GetPasos()[2].poligono->ContienePunto(325, 650));
    EXPECT_EQ(busca({400, 650, 0}, {325, 650, 40}, 0, 0x77F & ~0x8u), 1);
}

TEST_F(RutasDemo, UnaPuertaAOtroEscenario)
{
    // A door on the grass west of the building leads to the ground floor inside. Without the
    // threshold's automatic transfer, the route goes through it.
    GeometriaEscenario* exterior = mundo->GetGeometriaEscenario(0);
    GeometriaEscenario* interior = mundo->GetGeometriaEscenario(2);
    PoligonoMapa* cesped = exterior->GetPoligonoEnPunto(1725, 1763);
    PoligonoMapa* planta = interior->GetPoligonoEnPunto(60, 80);
    ASSERT_TRUE(cesped && planta);
    Bicho puerta;
    DatosPuerta datos;
    datos.inutilizada = 0;
    datos.propio = &puerta;
    datos.poligonoSalida = planta;
    datos.posicionSalida = {60, 80, 0};
    puerta.SetTipoCompor(TIPO_COMPOR_PUERTA, &datos);
    puerta.PonPosicion({1725, 1763, 0});
    puerta.SetPoligono(cesped);
    ASSERT_TRUE(mundo->RegistraPuerta(&puerta));
    auto* movimiento = dynamic_cast<MovimientoMundo*>(g_InterfazMovimiento);
    ASSERT_NE(movimiento, nullptr);
    Bicho bicho;
    FlagsMovimiento flags;
    ResultadoRuta r;
    const Vector3D desde{1470, 900, 0}, hasta{60, 80, 0};
    PoligonoMapa* inicio = exterior->GetPoligonoEnPunto(desde.x, desde.y);
    const auto busca = [&] {
        movimiento->GetBuscador().ReiniciaContadores();
        return g_InterfazMovimiento->CompruebaMovimiento(&bicho, inicio, desde, hasta, planta, &r, 0,
                                                         0x77F | FL_NO_USA_AUTOTRANSFERS, &flags, 1, 0, -1.0f);
    };
    ASSERT_EQ(busca(), 0);
    ASSERT_GE(r.GetNumPasos(), 3);
    const int32_t n = r.GetNumPasos();
    EXPECT_EQ(r.GetPasos()[n - 2].tipo, LOCALIZACION_PUERTA_ESCENARIO);
    EXPECT_EQ(r.GetPasos()[n - 2].poligono, cesped);
    EXPECT_EQ(r.GetPasos()[n - 1].poligono, planta);
    // Padlocked, not yet in the world, or open (the selector of the probes refuses open doors):
    // no way in.
    datos.candada = 1;
    EXPECT_EQ(busca(), 1);
    datos.candada = 0;
    datos.inutilizada = 1;
    EXPECT_EQ(busca(), 1);
    datos.inutilizada = 0;
    datos.Abre();
    EXPECT_EQ(busca(), 1);
    datos.Cierra();
    EXPECT_EQ(busca(), 0);
    EXPECT_TRUE(mundo->DesregistraPuerta(&puerta));
}

TEST_F(RutasDemo, ElMapaQueCambiaBorraLosFallosRecordados)
{
    auto* movimiento = dynamic_cast<MovimientoMundo*>(g_InterfazMovimiento);
    ASSERT_NE(movimiento, nullptr);
    const MemoriaFallosRuta& memoria = movimiento->GetBuscador().GetMemoria();
    GeometriaEscenario* exterior = mundo->GetGeometriaEscenario(0);
    // The mission closes the ford from the start: a route onto its sandbar fails, and is remembered.
    PoligonoMapa* vado = exterior->GetPoligonoEnPunto(625, 1329);
    ASSERT_TRUE(vado && !vado->IsTransitable());
    const Vector3D desde{625, 1200, 0}, hasta{625, 1329, -10};
    PoligonoMapa* inicio = exterior->GetPoligonoEnPunto(desde.x, desde.y);
    ASSERT_NE(inicio, nullptr);
    Bicho bicho;
    FlagsMovimiento flags;
    ResultadoRuta r;
    const auto busca = [&] {
        return g_InterfazMovimiento->CompruebaMovimiento(&bicho, inicio, desde, hasta, vado, &r, 0, 0x77F, &flags, 1, 0,
                                                         -1.0f);
    };
    EXPECT_EQ(busca(), 1);
    EXPECT_EQ(memoria.GetNumFallos(), 1);
    // The mission logic opens it: the failure is forgotten and the route is found.
    ASSERT_NE(mundo->Gestores().GetCambiosSectores().get(), nullptr);
    mundo->Gestores().GetCambiosSectores()->PonFlagsSector(vado, POLIGONO_TRANSITABLE);
    EXPECT_EQ(memoria.GetNumFallos(), 0);
    EXPECT_EQ(busca(), 0);
    // A door that closes again forgets them too.
    mundo->Gestores().GetCambiosSectores()->QuitaFlagsSector(vado, POLIGONO_TRANSITABLE);
    EXPECT_EQ(busca(), 1);
    EXPECT_EQ(memoria.GetNumFallos(), 1);
    Bicho puerta;
    DatosPuerta datos;
    datos.inutilizada = 0;
    datos.propio = &puerta;
    puerta.SetTipoCompor(TIPO_COMPOR_PUERTA, &datos);
    datos.Abre();
    EXPECT_EQ(memoria.GetNumFallos(), 1);
    datos.Cierra();
    EXPECT_EQ(memoria.GetNumFallos(), 0);
}

}  // namespace
