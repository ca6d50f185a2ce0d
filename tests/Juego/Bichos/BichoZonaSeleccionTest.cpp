// The bicho's selection zone and collision volume with the map's own shapes and volumes: read
// from a definition, moved every tick, remade as a disc or a prism by code.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/PartesFalsas.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Mapa/Charco.h"
#include "Juego/Mapa/FormaCilindro.h"
#include "Juego/Mapa/FormaLinea.h"
#include "Juego/Mapa/Poly3d.h"
#include "Juego/Mapa/VolumenColision.h"

namespace {

using namespace prueba_bichos;

// A bicho given its parts by hand (not read) still releases them.
struct BichoConPartes : Bicho {
    ~BichoConPartes() override { LiberaPartes(); }
};

TEST(BichoZonaSeleccion, ADefinitionGivesRealVolumesAndZones)
{
    Bicho b;
    DatosLeidos datos(Definicion(".VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) "
                                 ".ZONASELECCION ( Charco [ .RADIO 14 ] )"));
    ASSERT_EQ(b.Lee(datos.Raiz()), 0);
    ASSERT_NE(b.GetVolumenColision(), nullptr);
    EXPECT_EQ(b.GetVolumenColision()->GetTipo(), VOLUMEN_CILINDRO);
    EXPECT_EQ(b.GetVolumenColision()->GetRadio(), 12.0f);
    ASSERT_NE(b.GetZonaSeleccion(), nullptr);
    EXPECT_EQ(b.GetZonaSeleccion()->GetTipo(), FORMA_CHARCO);
    // A volume whose reader fails fails the definition.
    Bicho malo;
    DatosLeidos sinAltura(Definicion(".VOLCOLISION ( Cilindro [ .RADIO 12 ] )"));
    EXPECT_EQ(malo.Lee(sinAltura.Raiz()), 1);
    // A zone key without a class gives the default cylinder.
    Bicho defecto;
    DatosLeidos sinClase(Definicion(".ZONASELECCION ( )"));
    ASSERT_EQ(defecto.Lee(sinClase.Raiz()), 0);
    ASSERT_NE(defecto.GetZonaSeleccion(), nullptr);
    EXPECT_EQ(defecto.GetZonaSeleccion()->GetTipo(), FORMA_CILINDRO);
    EXPECT_EQ(defecto.GetZonaSeleccion()->radio, 26);
}

TEST(BichoZonaSeleccion, TheZoneFollowsItsBicho)
{
    BichoConPartes b;
    b.SetZonaSeleccion(new FormaCilindro);
    static_cast<FormaCilindro*>(b.GetZonaSeleccion())->SetCilindro(10, 50);
    b.SetVolumenColision(new VolumenColision);
    b.GetVolumenColision()->SetCilindro(80, 5);
    b.PonPosicion({1, 2, 3});
    b.SetAngulo(0x20000000);
    b.SetEscenario(4);
    b.ActualizaZonaSeleccion();
    EXPECT_EQ(b.GetZonaSeleccion()->posicion[0], 1.0f);
    EXPECT_EQ(b.GetZonaSeleccion()->alturaDueno, 80.0f);
    EXPECT_EQ(static_cast<FormaCilindro*>(b.GetZonaSeleccion())->angulo, 0x20000000);
    EXPECT_EQ(b.GetZonaSeleccion()->escenario, 4);
    // Behaviours of these kinds place the zone themselves: only heading and scenario follow.
    int32_t dato = 314;
    for (int32_t tipo : {104, 122}) {
        b.SetTipoCompor(tipo, &dato);
        b.PonPosicion({50, 50, 50});
        b.ActualizaZonaSeleccion();
        EXPECT_EQ(b.GetZonaSeleccion()->posicion[0], 1.0f) << tipo;
    }
}

// A hook places its zone itself only while its rope is 314 long: the length is read from its
// record, whatever the edge addresses at its head (a hook's zone once stayed behind or followed
// it as the low word of an edge's address happened to fall, so two runs ended apart).
TEST(BichoZonaSeleccion, AHookPlacesItsZoneOnlyWithTheWholeRope)
{
    struct Caso {
        float longitud;
        uintptr_t tramo;  // the first edge's address, never read
        float x;  // where the zone ends
    };
    const Caso casos[] = {
        {314.0f, 0x10, 1.0f},         {314.0f, 0x7FFFFFF0, 1.0f}, {400.0f, 0x80000010, 1.0f},
        {313.99f, 0x7FFFFFF0, 50.0f}, {80.0f, 0x10, 50.0f},       {80.0f, 0x80000010, 50.0f},
    };
    for (const Caso& caso : casos) {
        BichoConPartes b;
        b.SetZonaSeleccion(new FormaCilindro);
        b.PonPosicion({1, 2, 3});
        b.ActualizaZonaSeleccion();
        DatosTramosAcceso gancho;
        gancho.tramos[0] = reinterpret_cast<TramoPoligono*>(caso.tramo);
        gancho.zona.longitud = caso.longitud;
        b.SetTipoCompor(TIPO_GANCHO, &gancho);
        b.PonPosicion({50, 50, 50});
        b.ActualizaZonaSeleccion();
        EXPECT_EQ(b.GetZonaSeleccion()->posicion[0], caso.x) << caso.longitud << " " << caso.tramo;
        b.SetTipoCompor(0, nullptr);
    }
    // Kind data too short for a hook's record is not read: the zone follows.
    BichoConPartes corto;
    corto.SetZonaSeleccion(new FormaCilindro);
    int32_t dato = 400;
    corto.SetTipoCompor(TIPO_GANCHO, &dato);
    corto.PonPosicion({50, 50, 50});
    corto.ActualizaZonaSeleccion();
    EXPECT_EQ(corto.GetZonaSeleccion()->posicion[0], 50.0f);
    corto.SetTipoCompor(0, nullptr);
}

TEST(BichoZonaSeleccion, MadeADiscByCode)
{
    BichoConPartes b;
    ASSERT_EQ(b.SetVolSeleccionCilindro(7), 0);  // no zone before: a disc at the origin
    ASSERT_NE(b.GetZonaSeleccion(), nullptr);
    EXPECT_EQ(b.GetZonaSeleccion()->GetTipo(), FORMA_CHARCO);
    EXPECT_EQ(b.GetZonaSeleccion()->radio, 7);
    FormaVolumen* disco = b.GetZonaSeleccion();
    EXPECT_EQ(b.SetVolSeleccionCilindro(9), 0);  // already a disc: resized in place
    EXPECT_EQ(b.GetZonaSeleccion(), disco);
    EXPECT_EQ(static_cast<Charco*>(b.GetZonaSeleccion())->radioDisco, 9);
    EXPECT_EQ(b.GetZonaSeleccion()->radio, 9);

    b.SetVolSeleccionPoligono(30, "( 0 0 ) ( 10 0 ) ( 10 10 )");
    b.GetZonaSeleccion()->SetPosicion(5, 6, 7, 0);
    ASSERT_EQ(b.SetVolSeleccionCilindro(4), 0);  // a prism becomes a disc where the prism was
    EXPECT_EQ(b.GetZonaSeleccion()->GetTipo(), FORMA_CHARCO);
    EXPECT_EQ(b.GetZonaSeleccion()->posicion[0], 5.0f);
    EXPECT_EQ(b.GetZonaSeleccion()->posicion[2], 7.0f);

    // A fixed zone is left alone.
    FormaVolumen* antes = b.GetZonaSeleccion();
    b.PonEstado(PALABRA_ZONA, ZONA_FIJA);
    EXPECT_NE(b.SetVolSeleccionCilindro(20), 0);
    b.SetVolSeleccionPoligono(30, "( 0 0 ) ( 10 0 ) ( 10 10 )");
    EXPECT_EQ(b.GetZonaSeleccion(), antes);
    EXPECT_EQ(b.GetZonaSeleccion()->radio, 4);
}

TEST(BichoZonaSeleccion, MadeAPrismByCode)
{
    BichoConPartes b;
    b.SetVolSeleccionPoligono(30, "( 0 0 ) ( 10 0 ) ( 10 10 ) ( 0 10 )");
    ASSERT_NE(b.GetZonaSeleccion(), nullptr);
    ASSERT_EQ(b.GetZonaSeleccion()->GetTipo(), FORMA_POLY3D);
    auto* prisma = static_cast<Poly3d*>(b.GetZonaSeleccion());
    EXPECT_TRUE(prisma->IsInicializada());
    EXPECT_EQ(prisma->altura, 30.0f);
    EXPECT_EQ(prisma->contornoLocal.cuenta, 4u);
    // A vertex text too long for the text is refused, not read cut: no zone.
    std::string largo;
    while (largo.size() < 3100) largo += "( 0 0 ) ( 10 0 ) ( 10 10 ) ";
    b.SetVolSeleccionPoligono(30, largo.c_str());
    EXPECT_EQ(b.GetZonaSeleccion(), nullptr);
    b.SetVolSeleccionPoligono(30.5f, "( 0 0 ) ( 10 0 ) ( 10 10 ) ( 0 10 )");
    ASSERT_NE(b.GetZonaSeleccion(), nullptr);
    EXPECT_EQ(static_cast<Poly3d*>(b.GetZonaSeleccion())->altura, 30.5f);
    // Degenerate vertices: the prism is kept, not initialised.
    b.SetVolSeleccionPoligono(30, "( 0 0 ) ( 1 1 ) ( 2 2 )");
    ASSERT_NE(b.GetZonaSeleccion(), nullptr);
    EXPECT_FALSE(b.GetZonaSeleccion()->IsInicializada());
    // Text that does not parse leaves no zone.
    b.SetVolSeleccionPoligono(30, "( 0 0 ] ) [");
    EXPECT_EQ(b.GetZonaSeleccion(), nullptr);
}

TEST(BichoZonaSeleccion, MadeALineByCode)
{
    BichoConPartes b;
    b.PonPosicion({10.0f, b.GetPosicion().y, b.GetPosicion().z});
    b.PonPosicion({b.GetPosicion().x, 20.0f, b.GetPosicion().z});
    b.SetEscenario(2);
    b.SetVolSeleccionCilindro(7);
    b.SetVolSeleccionForma(13.0f, 24.5f, 0.0f);
    ASSERT_NE(b.GetZonaSeleccion(), nullptr);
    ASSERT_EQ(b.GetZonaSeleccion()->GetTipo(), FORMA_LINEA);
    auto* linea = static_cast<FormaLinea*>(b.GetZonaSeleccion());
    EXPECT_EQ(linea->dueno, &b);
    EXPECT_EQ(linea->valor, 2) << "the line keeps the bicho's scenario";
    EXPECT_EQ(linea->extremo[0], 13.0f);
    EXPECT_EQ(linea->extremo[1], 24.5f);
    EXPECT_EQ(linea->radio, 5) << "sized to the end: the truncated distance 5.4";
    EXPECT_EQ(linea->posicion[0], 10.0f);
    // A fixed zone is left alone.
    b.PonEstado(PALABRA_ZONA, ZONA_FIJA);
    b.SetVolSeleccionForma(100.0f, 100.0f, 0.0f);
    EXPECT_EQ(b.GetZonaSeleccion(), linea);
    EXPECT_EQ(linea->extremo[0], 13.0f);
}

TEST(BichoZonaSeleccion, MadeACylinderByCode)
{
    BichoConPartes b;
    b.SetVolSeleccionCilindro(7);
    b.GetZonaSeleccion()->SetPosicion(5, 6, 7, 40);
    b.SetVolSeleccionRect(10, 60);  // a disc becomes a cylinder where the disc was
    ASSERT_NE(b.GetZonaSeleccion(), nullptr);
    ASSERT_EQ(b.GetZonaSeleccion()->GetTipo(), FORMA_CILINDRO);
    auto* cilindro = static_cast<FormaCilindro*>(b.GetZonaSeleccion());
    EXPECT_EQ(cilindro->radioCilindro, 10.0f);
    EXPECT_EQ(cilindro->alturaCilindro, 60.0f);
    EXPECT_EQ(cilindro->posicion[0], 5.0f);
    EXPECT_EQ(cilindro->posicion[2], 7.0f);
    EXPECT_EQ(cilindro->radio, 31);  // the bounding radius: sqrt(10^2 + 30^2), rounded

    b.SetVolSeleccionRect(40, 0);  // a cylinder is resized in place
    EXPECT_EQ(b.GetZonaSeleccion(), cilindro);
    EXPECT_EQ(cilindro->radioCilindro, 40.0f);
    EXPECT_EQ(cilindro->radio, 40);
    EXPECT_EQ(cilindro->posicion[0], 5.0f);

    b.PonEstado(PALABRA_ZONA, ZONA_FIJA);
    b.SetVolSeleccionRect(3, 3);
    EXPECT_EQ(cilindro->radioCilindro, 40.0f) << "a fixed zone is left alone";

    BichoConPartes sinZona;
    sinZona.SetVolSeleccionRect(12, 90);
    ASSERT_NE(sinZona.GetZonaSeleccion(), nullptr);
    EXPECT_EQ(sinZona.GetZonaSeleccion()->GetTipo(), FORMA_CILINDRO);
}

}  // namespace
