// Ladders, hooks, doors and landings on the demo map, with the demo mission's world loaded.
#include <cmath>

#include "Juego/Motores/PathTool.h"
#include "Juego/Intendencia/CambiosSectores.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Mapa/ConsultasVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Mundo/AccesosMundo.h"
#include "Juego/Bichos/AproximacionBicho.h"
#include "Juego/Mundo/CargaMundoMision.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Mundo/MundoCargaPrueba.h"
#include "Juego/Mundo/RegistrosMundo.h"
#include "Juego/Navegacion/ResultadoRuta.h"
#include "MundoGrabaCargaBichos.h"
#include "comun/GrabaEnMemoria.h"
#include "base/GeometriaEscenarioInterfaz.h"
#include "formatos/GeometriaDemo.h"
#include "comun/JuegoInstalado.h"

namespace {

using namespace prueba_mundo;

class AccesosDemo : public EntornoMundo {
protected:
    void SetUp() override
    {
        EntornoMundo::SetUp();
        ASSERT_EQ(CargaDemoComoJuego(), 0);
        exterior = mundo->GetGeometriaEscenario(0);
        ASSERT_NE(exterior, nullptr);
    }
    PoligonoMapa* En(float x, float y) { return exterior->GetPoligonoEnPunto(x, y); }
    // The mission's logic closes the ford from the start: the searches over the ford open it
    // again.
    void AbreVado()
    {
        ASSERT_NE(mundo->Gestores().GetCambiosSectores().get(), nullptr);
        const std::vector<CambiosSectores::Cambio> cerrados = mundo->Gestores().GetCambiosSectores()->GetCambios();
        ASSERT_FALSE(cerrados.empty());
        for (const CambiosSectores::Cambio& c : cerrados)
            mundo->Gestores().GetCambiosSectores()->PonFlagsSector(c.poligono, POLIGONO_TRANSITABLE);
    }
    // The game's parts, for the polygon walks over the world's scenes.
    prueba::JuegoInstalado juego;
    GeometriaEscenario* exterior = nullptr;
};

TEST_F(AccesosDemo, RegistroDePuertasEnElUmbral)
{
    PoligonoMapa* umbral = En(1835, 1765);  // the building's door threshold
    ASSERT_NE(umbral, nullptr);
    Bicho puerta, otra;
    otra.SetPoligono(umbral);
    puerta.SetPoligono(umbral);
    EXPECT_TRUE(mundo->RegistraPuerta(&puerta));
    EXPECT_EQ(umbral->puerta, &puerta);
    EXPECT_FALSE(mundo->RegistraPuerta(&otra));
    EXPECT_FALSE(mundo->DesregistraPuerta(&otra));
    EXPECT_TRUE(mundo->DesregistraPuerta(&puerta));
    EXPECT_EQ(umbral->puerta, nullptr);
    // Ladder accesses by polygon, through the world.
    puerta.SetNombre("ACCESO");
    EXPECT_TRUE(mundo->AnadeAccesoEscala(umbral, &puerta));
    ASSERT_NE(mundo->BuscaAccesosEscala(umbral), nullptr);
    EXPECT_EQ(mundo->BuscaAccesosEscala(umbral)->GetCuenta(), 1);
    EXPECT_TRUE(mundo->QuitaAccesoEscala(umbral, &puerta));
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
    ASSERT_TRUE(mundo->GetPuntoAnteTramo(oeste, {2250, 200, 0}, &punto, &poligono, &angulo));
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
    AbreVado();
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
    bicho.PonPosicion({x, centro - 100.0f, 0.0f});
    bicho.SetPoligono(En(bicho.GetPosicion().x, bicho.GetPosicion().y));
    const Vector3D destino{x, centro, -45.0f};
    PoligonoMapa* agua = En(destino.x, destino.y);
    ASSERT_TRUE(bicho.GetPoligono() && agua);
    PoligonoMapa* salidaP = nullptr;
    Vector3D salida;
    uint32_t angulo = 0;
    // Without a route planner there is no route, so no point.
    InterfazMovimiento* const instalado = g_InterfazMovimiento;
    ASSERT_NE(instalado, nullptr) << "the installer puts the route search in place";
    g_InterfazMovimiento = nullptr;
    EXPECT_FALSE(BuscaPuntoEmbarque(&bicho, destino, agua, &salidaP, &salida, &angulo));
    g_InterfazMovimiento = instalado;
    EXPECT_EQ(salidaP, nullptr);
    // The installed route search, and a planner that finds every route straight, agree.
    MovimientoDirecto directo;
    for (InterfazMovimiento* planificador : {instalado, static_cast<InterfazMovimiento*>(&directo)}) {
        SCOPED_TRACE(planificador == instalado ? "route search" : "straight");
        g_InterfazMovimiento = planificador;
        const bool hallado = BuscaPuntoEmbarque(&bicho, destino, agua, &salidaP, &salida, &angulo);
        g_InterfazMovimiento = instalado;
        ASSERT_TRUE(hallado);
        // On the bank, 1 inside the middle of its edge on the water, facing the water (south).
        ASSERT_NE(salidaP, nullptr);
        EXPECT_TRUE(salidaP->IsVecino(agua));
        EXPECT_TRUE(salidaP->ContienePunto(salida.x, salida.y));
        EXPECT_FLOAT_EQ(salida.z, salidaP->GetAlturaEn(salida.x, salida.y));
        const double radianes = double(int32_t(angulo)) * 3.14159265358979323846 / 2147483648.0;
        EXPECT_GT(std::sin(radianes), 0.9);  // y grows southward
    }
    // Water of another kind, or a bicho standing in water: none.
    EXPECT_FALSE(BuscaPuntoEmbarque(&bicho, destino, bicho.GetPoligono(), &salidaP, &salida, &angulo));
}

// The foot of an approach point on its edge, kept `margen` from the end nearest the point: a
// point 4 from an end of the quay's edge and of the plateau's west edge.
TEST_F(AccesosDemo, MargenesDeAproximacionEnElMuelleYLaMeseta)
{
    const float x = 1005.0f, centro = demo::CentroRioDemo(x);
    TramoPoligono* bajada = En(x, centro)->BuscaTramoVecino(En(x, centro - 74.0f));
    ASSERT_TRUE(bajada && bajada->gemelo);
    TramoPoligono* desde =
        bajada->IsPasoValido(ProyectaPuntoEnTramo({1075, centro - 74.0f}, *bajada), false) ? bajada : bajada->gemelo;
    PoligonoMapa* meseta = En(2310, 200);
    TramoPoligono* oeste = En(2250, 200)->BuscaTramoVecino(meseta);
    ASSERT_NE(oeste, nullptr);
    struct Caso {
        const char* nombre;
        TramoPoligono* tramo;
        const TramoPoligono* referencia;  // the edge the foot lies on
        bool ante;
        float margen, distancia;
    } casos[] = {
        {"beyond the quay's edge", desde, desde->gemelo, false, 10, 10},
        {"before the plateau's west edge", oeste, oeste, true, 6, 12},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        const TramoPoligono& e = *k.referencia;
        const Punto2D a = *e.origen, b = *e.destino;
        const float l = std::hypot(b.x - a.x, b.y - a.y);
        const Punto2D u{(b.x - a.x) / l, (b.y - a.y) / l};
        ASSERT_GT(l, 2 * k.margen);
        const Vector3D punto{a.x + 4 * u.x, a.y + 4 * u.y, 0};
        Vector3D salida;
        PoligonoMapa* poligono = nullptr;
        const int32_t r = k.ante ? !mundo->GetPuntoAnteTramo(k.tramo, punto, &salida, &poligono)
                                 : !mundo->GetPuntoTrasTramo(k.tramo, punto, &salida, &poligono);
        ASSERT_EQ(r, 0);
        const Punto2D pie{a.x + k.margen * u.x, a.y + k.margen * u.y};
        const Punto2D esperado = GetPuntoFrenteTramo(e, pie, k.distancia);
        EXPECT_NEAR(salida.x, esperado.x, 1e-3f);
        EXPECT_NEAR(salida.y, esperado.y, 1e-3f);
        EXPECT_EQ(poligono, e.poligono);
        EXPECT_FLOAT_EQ(salida.z, poligono->GetAlturaEn(salida.x, salida.y));
    }
}

// The six test kinds of the 36-heading approach search, around the river west of the ford, with
// A of radius 5 and B of radius 5: candidates 10.5 from A, the first heading east.
TEST_F(AccesosDemo, BusquedaEnTreintaYSeisRumbosPorTipo)
{
    Cilindro volumenA, volumenB;
    volumenA.SetCilindro(40, 5);
    volumenB.SetCilindro(40, 5);
    Bicho a, b;
    a.SetVolumenColision(&volumenA);
    b.SetVolumenColision(&volumenB);
    const float x = 330.0f, centro = demo::CentroRioDemo(x);
    const Vector3D hierba{x, centro - 150.0f, 0.0f}, rio{x, centro, -45.0f};
    struct Caso {
        const char* nombre;
        Vector3D posicion;
        int32_t tipo;
        bool hallado;
    } casos[] = {
        {"water from the water", rio, PRUEBA_AGUA, true},
        {"water from the grass", hierba, PRUEBA_AGUA, false},
        {"land from the grass", hierba, PRUEBA_TIERRA, true},
        {"land from the water", rio, PRUEBA_TIERRA, false},
        {"walkable from the water", rio, PRUEBA_TRANSITABLE, true},
        {"walkable (B) from the grass", hierba, PRUEBA_TRANSITABLE_B, true},
        {"land or shore from the grass", hierba, PRUEBA_TIERRA_ORILLA, true},
        {"land or shore from the water", rio, PRUEBA_TIERRA_ORILLA, false},
        {"shore from the grass: any other candidate", hierba, PRUEBA_ORILLA, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        a.PonPosicion(k.posicion);
        a.SetPoligono(En(k.posicion.x, k.posicion.y));
        ASSERT_NE(a.GetPoligono(), nullptr);
        Vector3D punto;
        PoligonoMapa* poligono = nullptr;
        ASSERT_EQ(BuscaPuntoAproximacionBicho(&a, &b, &punto, &poligono, k.tipo, nullptr, false, 0), k.hallado);
        if (!k.hallado) continue;
        EXPECT_NEAR(punto.x, k.posicion.x + 10.5f, 1e-3f);  // the first heading, east
        EXPECT_NEAR(punto.y, k.posicion.y, 1e-3f);
        EXPECT_EQ(poligono, En(punto.x, punto.y));
        EXPECT_FLOAT_EQ(punto.z, poligono->GetAlturaEn(punto.x, punto.y));
    }

    // One kind's search at a distance of its own, from a heading of its own; no kind 6.
    a.PonPosicion(hierba);
    a.SetPoligono(En(hierba.x, hierba.y));
    Vector3D alLado;
    PoligonoMapa* suelo = nullptr;
    ASSERT_TRUE(BuscaPuntoAproximacionTierra(&a, &b, nullptr, 20, 0x40000000u, &alLado, &suelo));
    EXPECT_NEAR(alLado.x, hierba.x, 1e-3f);
    EXPECT_NEAR(alLado.y, hierba.y + 20, 1e-3f);
    EXPECT_FALSE(BuscaPuntoAproximacionPorTipo(6, &a, &b, nullptr, 20, 0, &alLado, &suelo));
    EXPECT_EQ(suelo, nullptr);

    // On the ford (shore level with the water, deep water beyond x 550): the first candidate whose B touches the
    // water and the ford together, with no land, wins: at 120 degrees, the 24th heading.
    AbreVado();
    const float xv = 560.0f, cv = demo::CentroRioDemo(xv);
    a.SetPoligono(En(xv, cv));
    ASSERT_EQ(a.GetPoligono()->tipoTerreno, TERRENO_ORILLA);
    a.PonPosicion({xv, cv, a.GetPoligono()->GetAlturaEn(xv, cv)});
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    ASSERT_TRUE(BuscaPuntoAproximacionBicho(&a, &b, &punto, &poligono, PRUEBA_ORILLA, nullptr, false, 0));
    const double r = double(int32_t(GetRumboBusqueda(0, 23))) * 3.14159265358979323846 / 2147483648.0;
    EXPECT_NEAR(punto.x, xv + 10.5 * std::cos(r), 1e-3);
    EXPECT_NEAR(punto.y, cv + 10.5 * std::sin(r), 1e-3);
    EXPECT_EQ(poligono, a.GetPoligono());
    CArrayDin<PoligonoMapa*> cubiertos;
    ASSERT_TRUE(cubiertos.Inicializa(10, 10));
    RecogePoligonosBajoVolumen(volumenB, punto, poligono, 0, cubiertos, nullptr);
    bool agua = false;
    for (int32_t i = 0; i < cubiertos.GetCuenta(); ++i) agua |= cubiertos[i]->tipoTerreno == TERRENO_AGUA;
    EXPECT_TRUE(agua);
    // A bicho of the collision list standing there pushes the answer further round.
    Bicho estorbo;
    Cilindro volumenEstorbo;
    volumenEstorbo.SetCilindro(40, 1);
    estorbo.SetVolumenColision(&volumenEstorbo);
    estorbo.PonPosicion(punto);
    estorbo.SetPoligono(poligono);
    mundo->Listas().GetListaChoc().GetElementos().Anade(&estorbo);
    Vector3D otro;
    ASSERT_TRUE(BuscaPuntoAproximacionBicho(&a, &b, &otro, &poligono, PRUEBA_ORILLA, nullptr, false, 0));
    mundo->Listas().GetListaChoc().GetElementos().QuitaNodo(
        mundo->Listas().GetListaChoc().GetElementos().BuscaValor(&estorbo));
    EXPECT_GT(std::hypot(otro.x - punto.x, otro.y - punto.y), 6.0f);
    estorbo.SueltaVolumenColision();
    a.SueltaVolumenColision();
    b.SueltaVolumenColision();
}

TEST_F(AccesosDemo, EmbarqueSegunLaRutaHastaElRio)
{
    // From the grass north of the river, a route over the bank into the water: the point is on
    // the bank, 1 inside the middle of its edge on the water, facing the water.
    const float x = 330.0f, centro = demo::CentroRioDemo(x);
    Bicho bicho;
    bicho.PonPosicion({x, centro - 150.0f, 0.0f});
    bicho.SetPoligono(En(bicho.GetPosicion().x, bicho.GetPosicion().y));
    PoligonoMapa* ribera = En(x, centro - 74.0f);
    PoligonoMapa* agua = En(x, centro);
    ASSERT_TRUE(bicho.GetPoligono() && ribera && agua);
    class RutaPorLaRibera : public InterfazMovimiento {
    public:
        bool IsPasajero(Bicho*) override { return false; }
        int GetPosicionBajada(Bicho*, Vector3D&, PoligonoMapa*&) override { return 1; }
        void ReiniciaResultado(ResultadoRuta* r) override { r->Vacia(); }
        int CompruebaMovimiento(Bicho*, PoligonoMapa*, const Vector3D&, const Vector3D&, PoligonoMapa*,
                                ResultadoRuta* r, int32_t, int32_t, void*, int32_t, int32_t, float) override
        {
            if (r->Reserva(3) != 0) return 1;
            for (int32_t i = 0; i < 3; ++i) r->GetPasos()[i].poligono = poligonos[i];
            return 0;
        }
        PoligonoMapa* poligonos[3] = {};
    } ruta;
    ruta.poligonos[0] = bicho.GetPoligono();
    ruta.poligonos[1] = ribera;
    ruta.poligonos[2] = agua;
    // The stand-in's route and the installed route search's give the same point.
    InterfazMovimiento* const instalado = g_InterfazMovimiento;
    ASSERT_NE(instalado, nullptr);
    PoligonoMapa* salidaP = nullptr;
    Vector3D salida;
    uint32_t angulo = 0;
    for (InterfazMovimiento* planificador : {static_cast<InterfazMovimiento*>(&ruta), instalado}) {
        SCOPED_TRACE(planificador == instalado ? "route search" : "stand-in");
        g_InterfazMovimiento = planificador;
        const bool hallado = BuscaPuntoEmbarque(&bicho, {x, centro, -45.0f}, agua, &salidaP, &salida, &angulo);
        g_InterfazMovimiento = instalado;
        ASSERT_TRUE(hallado);
        EXPECT_EQ(salidaP, ribera);
        EXPECT_TRUE(ribera->ContienePunto(salida.x, salida.y));
        const TramoPoligono* borde = ribera->BuscaTramoVecino(agua);
        ASSERT_NE(borde, nullptr);
        EXPECT_NEAR(std::hypot(salida.x - (borde->origen->x + borde->destino->x) / 2,
                               salida.y - (borde->origen->y + borde->destino->y) / 2),
                    1.0f, 1e-3f);
        const double radianes = double(int32_t(angulo)) * 3.14159265358979323846 / 2147483648.0;
        EXPECT_GT(std::sin(radianes), 0.9);
    }

    // From the grass, the nearest water to swim in lies just across the bank.
    PoligonoMapa* entradaP = nullptr;
    Vector3D entrada;
    ASSERT_TRUE(BuscaEntradaAgua(bicho.GetPosicion(), bicho.GetPoligono(), &entradaP, &entrada, &angulo));
    EXPECT_TRUE(IsTerrenoAgua(entradaP->tipoTerreno));
    EXPECT_TRUE(entradaP->ContienePunto(entrada.x, entrada.y));
}

TEST_F(AccesosDemo, RegistrosEnLaPartidaGuardada)
{
    PoligonoMapa* umbral = En(1835, 1765);
    ASSERT_NE(umbral, nullptr);
    Bicho puerta, acceso;
    puerta.SetNombre("PUERTA_EDIFICIO");
    acceso.SetNombre("ACCESO_MESETA");
    puerta.SetPoligono(umbral);
    ASSERT_TRUE(mundo->RegistraPuerta(&puerta));
    ASSERT_TRUE(mundo->AnadeAccesoEscala(En(2310, 200), &acceso));
    MundoGrabaCargaBichos hook({&puerta, &acceso}, exterior);
    const auto bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return !mundo->GrabaCargaRegistrosEscalasPuertas(d, f); });
    // A saved game comes back on a map read again: the polygon has no door until the load.
    umbral->puerta = nullptr;
    mundo->Gestores().GetRegistroPuertas().reset();
    mundo->Gestores().GetIndiceAccesosEscala().reset();
    bool todo = false;
    ASSERT_EQ(
        CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return !mundo->GrabaCargaRegistrosEscalasPuertas(d, f); },
                       bytes, &todo),
        0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(umbral->puerta, &puerta);
    ASSERT_NE(mundo->BuscaAccesosEscala(En(2310, 200)), nullptr);
    EXPECT_EQ(mundo->BuscaAccesosEscala(En(2310, 200))->GetCuenta(), 1);
    EXPECT_TRUE(mundo->DesregistraPuerta(&puerta));
    // A world without the registries saves three absent marks, and loads them absent.
    mundo->Gestores().GetRegistroEscalas().reset();
    mundo->Gestores().GetIndiceAccesosEscala().reset();
    mundo->Gestores().GetRegistroPuertas().reset();
    EXPECT_EQ(
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return !mundo->GrabaCargaRegistrosEscalasPuertas(d, f); }),
        std::vector<uint8_t>(12, 0));
}

}  // namespace
