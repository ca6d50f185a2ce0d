// The world's facade step: descriptions and their walls made from "FACHADAS", linked and grouped
// once the mission is read.
#include <gtest/gtest.h>

#include "Juego/Motores/PathTool.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/Fachada.h"
#include "Juego/Mapa/LectorFachadas.h"
#include "Juego/Mundo/CargaMundoMision.h"
#include "Juego/Mundo/MundoCargaPrueba.h"
#include "base/CLista.h"

namespace {

using prueba_mundo::EntornoMundo;
using prueba_mundo::MisionExterior;

class LectorFachadasMundo : public EntornoMundo {};

std::string Entrada(int32_t id, const char* esc, const char* l, const char* r, const std::string& der = "")
{
    return "[ .ID " + std::to_string(id) + " .ESC " + esc + " .BASE [ .BASEIZQ ( " + l + " ) .BASEDER ( " + r +
           " ) ] .LADOIZQ [ .ALTURAREAL 150 ] .LADODER [ .ALTURAREAL 150 " + der + " ] ]";
}

TEST_F(LectorFachadasMundo, ReadsLinksAndGroupsTheFacades)
{
    LectorFachadas lector;
    PonLectorSeccionMundo(PASO_FACHADAS, &lector);
    const std::string fachadas =
        ".FACHADAS ( " + Entrada(1, "EXTERIOR", "1700 1500 0", "1900 1500 0", ".CONEXIONES ( [ .FACHADA 2 ] )") +
        Entrada(2, "EXTERIOR", "1900 1500 0", "1900 1700 0") + Entrada(3, "LUNA", "0 0 0", "10 0 0") +
        Entrada(4, "EXTERIOR", "0 0 0", "10 0 0") + " )";
    ASSERT_EQ(CargaTexto(MisionExterior(fachadas)), 0);
    // The entry of an unknown scenario is dropped and ends the reading.
    std::vector<DescripcionFachada*> leidas;
    CIteradorLista<DescripcionFachada*> it;
    for (it.Inicia(&mundo->ObjetosEscena().GetDescripcionesFachada(), true); !it.IsFinal(); it.Avanza())
        leidas.push_back(it.Actual());
    it.Termina();
    ASSERT_EQ(leidas.size(), 2u);
    EXPECT_EQ(leidas[0]->derechas[0].vecina, leidas[1]);
    EXPECT_EQ(leidas[0]->grupo, 0);
    EXPECT_EQ(leidas[1]->grupo, 0);
    int32_t paredes = 0;
    CIteradorLista<Area*> ia;
    for (ia.Inicia(&mundo->ObjetosEscena().GetAreas(), true); !ia.IsFinal(); ia.Avanza()) {
        if (GetDescripcionDeSolido(ia.Actual()) != nullptr) ++paredes;
    }
    ia.Termina();
    EXPECT_EQ(paredes, 2);
    PonLectorSeccionMundo(PASO_FACHADAS, nullptr);
}

}  // namespace

namespace {

// The demo building's facades, from the base file: four walls linked round the corners into one
// group, a wall for each, the east window and the south door.
TEST_F(LectorFachadasMundo, TheDemoBuilding)
{
    LectorFachadas lector;
    PonLectorSeccionMundo(PASO_FACHADAS, &lector);
    ASSERT_EQ(CargaDemo(), 0);
    std::vector<DescripcionFachada*> leidas;
    CIteradorLista<DescripcionFachada*> it;
    for (it.Inicia(&mundo->ObjetosEscena().GetDescripcionesFachada(), true); !it.IsFinal(); it.Avanza())
        leidas.push_back(it.Actual());
    it.Termina();
    ASSERT_EQ(leidas.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(leidas[i]->grupo, 0);
        EXPECT_EQ(leidas[i]->escenario, 0);
        ASSERT_EQ(leidas[i]->derechas.size(), 1u);
        EXPECT_EQ(leidas[i]->derechas[0].vecina, leidas[(i + 1) % 4]);
        EXPECT_NE(leidas[i]->derechas[0].reciproca, nullptr);
        // Outward corners of a rectangle: a quarter turn.
        EXPECT_NEAR(static_cast<double>(leidas[i]->derechas[0].anguloEsquina), 0x40000000, 256.0);
        // The front faces away from the building's middle (1835, 1710).
        const float* c = leidas[i]->centro;
        EXPECT_GT((c[0] - 1835) * leidas[i]->normalFrente[0] + (c[1] - 1710) * leidas[i]->normalFrente[1], 0.0f);
    }
    EXPECT_EQ(leidas[1]->mapa->GetRectangulos().size(), 1u);
    ASSERT_EQ(leidas[2]->mapa->GetRectangulos().size(), 1u);
    EXPECT_EQ(leidas[2]->mapa->GetRectangulos()[0].tipo, RECTANGULO_BAJO);
    EXPECT_EQ(leidas[2]->elementos.size(), 1u);
    PonLectorSeccionMundo(PASO_FACHADAS, nullptr);
}

}  // namespace
