// Ladders, hooks, doors and landings on the demo map, with the demo mission's world loaded.
#include <cmath>

#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Mundo/AccesosMundo.h"
#include "Juego/Mundo/CargaMundoMision.h"
#include "Juego/Mundo/ColocacionBicho.h"
#include "Juego/Mundo/MundoCargaPrueba.h"
#include "Juego/Mundo/RegistrosMundo.h"
#include "Juego/Mundo/ResultadoRuta.h"
#include "base/GeometriaEscenarioInterfaz.h"
#include "formatos/GeometriaDemo.h"

namespace {

using namespace prueba_mundo;

class AccesosDemo : public EntornoMundo {
protected:
    void SetUp() override
    {
        EntornoMundo::SetUp();
        ASSERT_EQ(CargaMundoMision(*mundo, "DATA\\MISIONES\\DEMO\\", "MISION.DAT"), 0);
        exterior = mundo->GetGeometriaEscenario(0);
        ASSERT_NE(exterior, nullptr);
    }
    PoligonoMapa* En(float x, float y) { return exterior->GetPoligonoEnPunto(x, y); }
    GeometriaEscenario* exterior = nullptr;
};

TEST_F(AccesosDemo, RegistroDePuertasEnElUmbral)
{
    PoligonoMapa* umbral = En(1835, 1765);  // the building's door threshold
    ASSERT_NE(umbral, nullptr);
    Bicho puerta, otra;
    puerta.poligono = otra.poligono = umbral;
    EXPECT_TRUE(mundo->RegistraPuerta(&puerta));
    EXPECT_EQ(umbral->puerta, &puerta);
    EXPECT_FALSE(mundo->RegistraPuerta(&otra));
    EXPECT_FALSE(mundo->DesregistraPuerta(&otra));
    EXPECT_TRUE(mundo->DesregistraPuerta(&puerta));
    EXPECT_EQ(umbral->puerta, nullptr);
    // Ladder accesses by polygon, through the world.
    puerta.SetNombre("ACCESO");
    EXPECT_EQ(mundo->AnadeAccesoEscala(umbral, &puerta), 1);
    ASSERT_NE(mundo->BuscaAccesosEscala(umbral), nullptr);
    EXPECT_EQ(mundo->BuscaAccesosEscala(umbral)->GetCuenta(), 1);
    EXPECT_EQ(mundo->QuitaAccesoEscala(umbral, &puerta), 1);
}

TEST_F(AccesosDemo, EscalaEnElMuelleYGanchoEnLaMeseta)
{
    // The quay's edge over the river: the ladder is let down from the quay to the water.
    const float x = 1005.0f, centro = demo::CentroRioDemo(x);
    PoligonoMapa* muelle = En(x, centro - 74.0f);
    PoligonoMapa* agua = En(x, centro);
    ASSERT_TRUE(muelle && agua);
    TramoPoligono* bajada = agua->BuscaTramoVecino(muelle);  // seen from the water
    ASSERT_TRUE(bajada && bajada->gemelo);
    TramoPoligono* borde = bajada->gemelo;  // seen from the quay
    const Punto2D pie = ProyectaPuntoEnTramo({x + 70.0f, centro - 74.0f}, *borde);
    EXPECT_TRUE(bajada->IsPasoValido(pie, false) || borde->IsPasoValido(pie, false));
    TramoPoligono* desde = bajada->IsPasoValido(pie, false) ? bajada : borde;
    EXPECT_TRUE(desde->IsPasoValido(pie, true));
    // Placed, both edges carry it; taken away, neither does.
    Bicho escala;
    DatosTramosAcceso datos;
    datos.tramos[0] = desde->gemelo;
    datos.tramos[1] = desde;
    escala.SetTipoCompor(TIPO_ESCALA_PORTATIL, &datos);
    EXPECT_TRUE(mundo->RegistraEscala(&escala));
    EXPECT_EQ(desde->escala, &escala);
    EXPECT_EQ(desde->gemelo->escala, &escala);
    EXPECT_TRUE(desde->TieneEscalaDesplegada());
    EXPECT_FALSE(desde->IsPasoValido(pie, false));  // one ladder per edge
    EXPECT_TRUE(mundo->DesregistraEscala(&escala));
    EXPECT_FALSE((desde->flags | desde->gemelo->flags) & TRAMO_ESCALA);

    // The plateau (rock at 80): a hook is hung from the ground on its west side, and the point
    // before it lies 12 out on the ground, facing the wall.
    PoligonoMapa* meseta = En(2310, 200);
    PoligonoMapa* suelo = En(2250, 200);
    ASSERT_TRUE(meseta && suelo);
    TramoPoligono* oeste = suelo->BuscaTramoVecino(meseta);
    ASSERT_NE(oeste, nullptr);
    EXPECT_TRUE(oeste->IsPasoValidoAltura({2260, 200}, true));
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    uint32_t angulo = 1;
    ASSERT_EQ(mundo->GetPuntoAnteTramo(oeste, {2250, 200, 0}, &punto, &poligono, &angulo), 0);
    EXPECT_NEAR(punto.x, 2248.0f, 1e-3f);
    EXPECT_NEAR(punto.y, 200.0f, 1e-3f);
    EXPECT_EQ(poligono, suelo);
    EXPECT_EQ(angulo, 0u);  // facing east, the wall
    Bicho gancho;
    DatosTramosAcceso datosGancho;
    gancho.SetTipoCompor(TIPO_GANCHO, &datosGancho);
    EXPECT_TRUE(oeste->gemelo->OcupaGancho(&gancho));
    EXPECT_FALSE(oeste->IsPasoValidoAltura({2260, 200}, false));  // the hook is in use
    EXPECT_TRUE(oeste->gemelo->LiberaGancho());
}

TEST_F(AccesosDemo, DesembarcoEnElVadoDelRio)
{
    // From the river just west of the ford (a sandbar, shore terrain): 20 from it, and from
    // further west, where only a ring of the flood finds the ford.
    struct Caso {
        float x;
        float llegadaX;
    } casos[] = {{530, 581.01f}, {330, 551.01f}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.x);
        const Vector3D inicio{k.x, demo::CentroRioDemo(k.x), -45.0f};
        PoligonoMapa* agua = En(inicio.x, inicio.y);
        ASSERT_NE(agua, nullptr);
        ASSERT_EQ(agua->tipoTerreno, TERRENO_AGUA);
        PoligonoMapa* salidaP = nullptr;
        Vector3D salida;
        ASSERT_TRUE(BuscaPuntoDesembarco(inicio, agua, &salidaP, &salida, nullptr));
        EXPECT_EQ(salidaP->tipoTerreno, TERRENO_ORILLA);
        EXPECT_TRUE(salidaP->ContienePunto(salida.x, salida.y));
        EXPECT_NEAR(salida.x, k.llegadaX, 0.5f);
        EXPECT_FLOAT_EQ(salida.z, salidaP->GetAlturaEn(salida.x, salida.y));
    }
}

// A planner that finds every route straight.
class MovimientoDirecto : public InterfazMovimiento {
public:
    bool IsPasajero(Bicho*) override { return false; }
    int GetPosicionBajada(Bicho*, Vector3D&, PoligonoMapa*&) override { return 1; }
    void ReiniciaResultado(ResultadoRuta* r) override { r->Vacia(); }
    int CompruebaMovimiento(Bicho*, PoligonoMapa*, const Vector3D&, const Vector3D&, PoligonoMapa*, ResultadoRuta* r,
                            int32_t, int32_t, void*, int32_t, int32_t, float) override
    {
        r->directa = 1;
        return 0;
    }
};

TEST_F(AccesosDemo, EmbarqueDesdeLaOrillaNorte)
{
    const float x = 330.0f, centro = demo::CentroRioDemo(x);
    Bicho bicho;
    bicho.posicion = {x, centro - 100.0f, 0.0f};
    bicho.poligono = En(bicho.posicion.x, bicho.posicion.y);
    const Vector3D destino{x, centro, -45.0f};
    PoligonoMapa* agua = En(destino.x, destino.y);
    ASSERT_TRUE(bicho.poligono && agua);
    PoligonoMapa* salidaP = nullptr;
    Vector3D salida;
    uint32_t angulo = 0;
    // Without a route planner there is no route, so no point.
    ASSERT_EQ(g_InterfazMovimiento, nullptr);
    EXPECT_FALSE(BuscaPuntoEmbarque(&bicho, destino, agua, &salidaP, &salida, &angulo));
    EXPECT_EQ(salidaP, nullptr);
    MovimientoDirecto directo;
    g_InterfazMovimiento = &directo;
    const bool hallado = BuscaPuntoEmbarque(&bicho, destino, agua, &salidaP, &salida, &angulo);
    g_InterfazMovimiento = nullptr;
    ASSERT_TRUE(hallado);
    // On the bank, 1 inside the middle of its edge on the water, facing the water (south).
    ASSERT_NE(salidaP, nullptr);
    EXPECT_TRUE(salidaP->IsVecino(agua));
    EXPECT_TRUE(salidaP->ContienePunto(salida.x, salida.y));
    EXPECT_FLOAT_EQ(salida.z, salidaP->GetAlturaEn(salida.x, salida.y));
    const double radianes = double(int32_t(angulo)) * 3.14159265358979323846 / 2147483648.0;
    EXPECT_GT(std::sin(radianes), 0.9);  // y grows southward
    // Water of another kind, or a bicho standing in water: none.
    EXPECT_FALSE(BuscaPuntoEmbarque(&bicho, destino, bicho.poligono, &salidaP, &salida, &angulo));
}

}  // namespace
