// Animated scenery: the definition block read into a graphic instance (shadow texts, angle,
// sequence, start frame, sorting cylinder), a file that is not there, the same made from values,
// release, and the prop looping tick after tick.
#include "Juego/Animadores/AnimadorPrueba.h"
#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Armas/ObjetoAnimado.h"
#include "data/FicheroDatos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> ModeloProp()
{
    demo::ModeloLDMB m = demo::ModeloFigura();
    const auto pistas = m.animaciones[0].pistas;
    m.animaciones.insert(m.animaciones.begin(), {"ONDEA", 4, 0, {0, 0, 0}, pistas});
    m.animaciones.insert(m.animaciones.begin() + 1, {"GIRA", 6, 0, {0, 0, 0}, pistas});
    return demo::EscribeLDMB(m, 1060);
}

class ObjetoAnimadoPrueba : public prueba::ConAnimador {
protected:
    void SetUp() override
    {
        ConAnimador::SetUp();
        Escribe("DATA\\ANIMS\\ABI\\BANDERA.ABI", ModeloProp());
    }
    // Reads a block into the object: its answer.
    static int32_t Lee(ObjetoAnimado& o, const std::string& texto)
    {
        FicheroDatosTexto fichero;
        EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto;
        return o.Lee(fichero.GetRaiz());
    }
};

TEST_F(ObjetoAnimadoPrueba, ShadowTextsGiveTheirModes)
{
    struct Caso {
        const char* sombra;
        int32_t modo;
    };
    const Caso casos[] = {{"", 0},
                          {".SOMBRA SINSOMBRA", 2},
                          {".SOMBRA sinsombra", 0},
                          {".SOMBRA SEPARADA", 1},
                          {".SOMBRA Separada", 0},
                          {".SOMBRA OTRA", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sombra);
        ObjetoAnimado o;
        ASSERT_EQ(Lee(o, std::string("[ .ABI BANDERA.ABI ") + c.sombra + " ]"), 0);
        EXPECT_TRUE(o.IsActivo());
        EXPECT_EQ(o.GetInstancia().GetModoSombra(), c.modo);
        EXPECT_EQ(o.GetInstancia().GetObjetoSombra() != nullptr, c.modo == 1);
    }
    EXPECT_EQ(ObjetoAnimado::ModoSombra(nullptr), 0);
}

TEST_F(ObjetoAnimadoPrueba, ABlockPlacesAndStartsItsInstance)
{
    ObjetoAnimado o;
    ASSERT_EQ(Lee(o, "[ .ESC 1 .XYZ ( 10 20 5 ) .ANG 90 .ABI BANDERA.ABI .SECUENCIA GIRA .SOMBRA SEPARADA "
                     ".FRAMEINICIAL 3 .RADIO 20 .ALTURA 60 ]"),
              0);
    const InstanciaGrafica& i = o.GetInstancia();
    EXPECT_EQ(i.GetEscenario(), 1);
    EXPECT_EQ(i.GetCapa(), 0);
    EXPECT_TRUE(servicios.capas[1].Contiene(i.GetObjeto()));
    EXPECT_EQ(i.GetAngulo(), 1073741824u);
    EXPECT_FLOAT_EQ(i.GetPosicion().y, 20.0f);
    EXPECT_FLOAT_EQ(i.GetPosicionSombra().z, 5.0f);
    EXPECT_FLOAT_EQ(i.GetObjetoSombra()->posicionDibujo[0], 10.0f);
    EXPECT_STREQ(i.GetNombreAnimacion(), "GIRA");
    EXPECT_EQ(i.GetAnimacion3d()->GetCursorA().GetIndice(), 1);
    EXPECT_FLOAT_EQ(i.GetAnimacion3d()->GetCursorA().tiempo, 3.0f);
    EXPECT_TRUE(i.TieneCilindro());
    EXPECT_FLOAT_EQ(i.GetObjeto()->GetReferencia().GetRadio(), 20.0f);
    EXPECT_FLOAT_EQ(i.GetObjeto()->GetReferencia().GetAltura(), 60.0f);
    o.Libera();
    EXPECT_FALSE(o.IsActivo());
    EXPECT_TRUE(servicios.capas[1].objetos.empty());
}

TEST_F(ObjetoAnimadoPrueba, AnglesInDegrees)
{
    struct Caso {
        int32_t grados;
        uint32_t angulo;
    };
    const Caso casos[] = {{0, 0u}, {90, 1073741824u}, {180, 2147483648u}, {-90, 3221225472u}, {360, 0u}};
    for (const Caso& c : casos) EXPECT_EQ(ObjetoAnimado::AnguloDeGrados(c.grados), c.angulo) << c.grados;
}

TEST_F(ObjetoAnimadoPrueba, WhatCannotBeMadeIsNotLoaded)
{
    const char* bloques[] = {
        "[ .ABI NOESTA.ABI ]",
        "[ .XYZ ( 1 2 3 ) ]",
        "[ .ESC 2 .ABI BANDERA.ABI ]",
    };
    for (const char* b : bloques) {
        SCOPED_TRACE(b);
        ObjetoAnimado o;
        EXPECT_EQ(Lee(o, b), 1);
        EXPECT_FALSE(o.IsActivo());
        EXPECT_EQ(o.GetInstancia().GetObjeto(), nullptr);
    }
    ObjetoAnimado o;
    EXPECT_EQ(o.Lee(nullptr), 1);
    EXPECT_FALSE(o.IsActivo());
    // A second read that fails leaves nothing of the first.
    ASSERT_EQ(Lee(o, "[ .ABI BANDERA.ABI ]"), 0);
    EXPECT_EQ(Lee(o, "[ .ABI NOESTA.ABI ]"), 1);
    EXPECT_TRUE(servicios.capas[0].objetos.empty());
}

TEST_F(ObjetoAnimadoPrueba, MadeFromValuesAndLooping)
{
    ObjetoAnimado o;
    ASSERT_EQ(o.Crea("BANDERA.ABI", "", 0, {1, 2, 3}, 0x40000000u, 0, 30, 30, 0), 0);
    EXPECT_TRUE(o.IsActivo());
    EXPECT_EQ(o.GetInstancia().GetAnimacion3d()->GetCursorA().GetIndice(), 0);
    std::vector<float> frames;
    for (int t = 0; t < 9; ++t) {
        o.Actualiza();
        frames.push_back(o.GetInstancia().GetFrame());
    }
    EXPECT_EQ(frames, (std::vector<float>{0, 1, 2, 3, 0, 1, 2, 3, 0}));
    // Made again: the first instance's objects go.
    ASSERT_EQ(o.Crea("BANDERA.ABI", "GIRA", 0, {1, 2, 3}, 0, 2, 30, 30, 0), 0);
    EXPECT_EQ(servicios.capas[0].objetos.size(), 1u);
    EXPECT_EQ(o.Crea("NOESTA.ABI", "", 0, {1, 2, 3}, 0, 0, 30, 30, 0), 1);
    EXPECT_FALSE(o.IsActivo());
    EXPECT_TRUE(servicios.capas[0].objetos.empty());
}

}  // namespace
