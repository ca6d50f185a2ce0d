// The pole behaviour's configuration and the point where a character stands to climb it, in a
// room 200 by 100 on flat ground.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Motores/Peaton/PeatonEnSala.h"
#include "data/FicheroDatos.h"

namespace {

constexpr uint32_t MEDIA_VUELTA = 0x80000000u;

class ComporPosteSala : public prueba::PeatonEnSala {
protected:
    ComporPoste* Poste(const char* datos, float x, uint32_t angulo)
    {
        FicheroDatosTexto fichero;
        EXPECT_EQ(fichero.LeeTexto(datos, nullptr), 0);
        auto* c = new ComporPoste;
        EXPECT_EQ(c->Inicializa(fichero.GetRaiz()), 0);
        poste.SetPoligono(sala);
        poste.PonPosicion({x, 50.0f, 0.0f});
        poste.SetAngulo(angulo);
        EXPECT_EQ(poste.SetCompor(c), 0);
        return c;
    }
    Bicho poste;
    Cable cable;
};

TEST_F(ComporPosteSala, ConfigurationIsReadAndTheRecordPublished)
{
    ComporPoste* c = Poste("[ .ALTURA 300 .RADIO_POSTE_OCLUSOR 6 .POSICION_POSTE_OCLUSOR ( 100 50 10 ) .CABLE Tendedero"
                           " .POSICION_BICHO ( 1 2 3 ) ]",
                           100.0f, MEDIA_VUELTA);
    EXPECT_FLOAT_EQ(c->altura, 300.0f);
    EXPECT_EQ(c->radioOclusor, 6);
    EXPECT_FLOAT_EQ(c->posicionOclusor.z, 10.0f);
    EXPECT_STREQ(c->nombreCable, "Tendedero");
    EXPECT_EQ(c->conPosicionBicho, 1);
    EXPECT_FLOAT_EQ(c->posicionBicho.y, 2.0f);
    EXPECT_EQ(c->conPosicionAlternativa, 0) << "absent key";
    EXPECT_EQ(c->angulo, MEDIA_VUELTA) << "the owner's heading when bound";
    EXPECT_EQ(poste.GetTipoCompor(), TIPO_COMPOR_POSTE);
    EXPECT_EQ(GetComporPoste(&poste), c);
    EXPECT_TRUE(poste.IsEstado(PALABRA_COMPOR_2, MASCARA_B_POSTE));
}

TEST_F(ComporPosteSala, TheStandingPointFollowsTheCableOrTheHeading)
{
    const float cruce = 100.0f - std::sqrt(18.0f * 18.0f - 10.0f * 10.0f);
    struct Caso {
        const char* nombre;
        const char* datos;
        float xPoste;
        uint32_t angulo;
        float yCable;  // a cable along this y from x = 50 to 150; < 0: no cable
        uint32_t flagsSuelo;
        bool hay;
        float x, y;
    } casos[] = {
        {"no cable: 18 behind the heading", "[ ]", 100.0f, 0, -1.0f, 0, true, 82.0f, 50.0f},
        {"no cable, turned round", "[ ]", 100.0f, MEDIA_VUELTA, -1.0f, 0, true, 118.0f, 50.0f},
        {"no cable: behind it is the wall", "[ ]", 10.0f, 0, -1.0f, 0, false, 0.0f, 0.0f},
        {"the cable's line crosses the circle of 18", "[ ]", 100.0f, 0, 60.0f, 0, true, cruce, 60.0f},
        {"the alternative point wins with a cable", "[ .POSICION_ESCALAR_ALTERNATIVA ( 120 70 0 ) ]", 100.0f, 0, 60.0f,
         0, true, 120.0f, 70.0f},
        {"the alternative point is not used without a cable", "[ .POSICION_ESCALAR_ALTERNATIVA ( 120 70 0 ) ]", 100.0f,
         0, -1.0f, 0, true, 82.0f, 50.0f},
        {"a cable that passes farther than 18", "[ ]", 100.0f, 0, 90.0f, 0, false, 0.0f, 0.0f},
        {"barbed wire underfoot", "[ ]", 100.0f, 0, -1.0f, POLIGONO_ALAMBRADA, false, 0.0f, 0.0f},
    };
    cable.nodos.resize(2);
    cable.numNodos = 2;
    for (const Caso& c : casos) {
        ComporPoste* p = Poste(c.datos, c.xPoste, c.angulo);
        if (c.yCable >= 0.0f) {
            cable.nodos[0].x = 50.0f, cable.nodos[1].x = 150.0f;
            cable.nodos[0].y = cable.nodos[1].y = c.yCable;
            p->cable = &cable;
        }
        const uint32_t flags = sala->flags;
        sala->flags |= c.flagsSuelo;
        PosMundo punto;
        EXPECT_EQ(p->GetPosicionBicho(&poste, punto), c.hay) << c.nombre;
        sala->flags = flags;
        if (!c.hay) continue;
        EXPECT_NEAR(punto.x, c.x, 1e-3f) << c.nombre;
        EXPECT_NEAR(punto.y, c.y, 1e-3f) << c.nombre;
        EXPECT_FLOAT_EQ(punto.z, 0.0f) << c.nombre;
        EXPECT_EQ(punto.poligono, sala) << c.nombre;
    }
}

}  // namespace
