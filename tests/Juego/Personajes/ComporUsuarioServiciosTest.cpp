// The player behaviour's line and reach services walk the floor with the character's own mobility
// class: 0 standing, 3 crouched or lying, 7 held by a patrol whatever its posture.
#include <gtest/gtest.h>

#include <vector>

#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/ServiciosMovilidad.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "PersonajePrueba.h"

namespace {

// The classes the floor walks were asked for; the second box admits class 0 only.
std::vector<int32_t> s_clases;

class ComporUsuarioServiciosTest : public prueba::PersonajePrueba {
protected:
    void SetUp() override
    {
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 10, 10, 0);
        prueba::Caja(malla, 10, 0, 20, 10, 0);
        if (std::unique_ptr<ListaGeometriasEscenario> lista = prueba::CargaEscena(malla.Termina("FILA", {"Z"}))) {
            g = lista->GetGeometria(0);
            PonPropio(mundo.Gestores().GetGeometrias(), lista.release());
        }
        InstalacionJuego::PublicaMundo(&mundo);
        g_ServiciosMovilidad.limitesClase = [](int32_t, float& subida, float& bajada) {
            subida = bajada = 10.0f;
            return true;
        };
        g_ServiciosMovilidad.aptoMovilidad = [](int32_t clase, const PoligonoMapa* p, const FlagsMovimiento*) {
            s_clases.push_back(clase);
            return p->IsTransitable() && (p->centro.x < 10.0f || clase == 0);
        };
        s_clases.clear();
    }
    void TearDown() override
    {
        g_ServiciosMovilidad = movilidadAntes;
        InstalacionJuego::PublicaMundo(mundoAntes);
        PersonajePrueba::TearDown();
    }

    Mundo mundo;
    Mundo* mundoAntes = g_Mundo;
    ServiciosMovilidad movilidadAntes = g_ServiciosMovilidad;
    GeometriaEscenario* g = nullptr;
};

TEST_F(ComporUsuarioServiciosTest, ReachTestsUseTheCharactersMobilityClass)
{
    ASSERT_NE(g, nullptr);
    struct Caso {
        int32_t estadoFisico;
        bool detenido;
        int32_t clase;
    };
    for (const Caso& c : {Caso{FST_ANDANDO, false, 0}, Caso{FST_AGACHADO, false, 3}, Caso{FST_TUMBADO, false, 3},
                          Caso{FST_ANDANDO, true, 7}, Caso{FST_AGACHADO, true, 7}}) {
        Prepara("COMANDO");
        bicho.PonPosicion({5, 5, 0});
        bicho.SetPoligono(&prueba::Poligono(*g, 0));
        bicho.SetEstadoFisico(c.estadoFisico);
        if (c.detenido) bicho.PonEstado(PALABRA_MARCADO, MARCADO_DETENIDO);
        Bicho otro;
        otro.PonPosicion({15, 5, 0});
        otro.SetPoligono(&prueba::Poligono(*g, 1));
        s_clases.clear();
        const bool alcanza = compor->BichoAlAlcance(&otro, 1000.0f);
        EXPECT_EQ(alcanza, c.clase == 0) << c.estadoFisico << c.detenido;
        EXPECT_EQ(compor->LineaBloqueadaEntreBichos(&otro), c.clase != 0);
        EXPECT_EQ(compor->LineaBloqueadaHastaPunto(PosMundo{15, 5, 0, &prueba::Poligono(*g, 1)}), c.clase != 0);
        EXPECT_EQ(compor->PosAlAlcance(PosMundo{15, 5, 0, &prueba::Poligono(*g, 1)}, 1000.0f), c.clase == 0);
        // Within the first box every class reaches; beyond the distance nobody does.
        EXPECT_TRUE(compor->PosAlAlcance(PosMundo{8, 5, 0, &prueba::Poligono(*g, 0)}, 1000.0f));
        EXPECT_FALSE(compor->PosAlAlcance(PosMundo{8, 5, 0, &prueba::Poligono(*g, 0)}, 4.0f));
        ASSERT_FALSE(s_clases.empty());
        for (int32_t clase : s_clases) EXPECT_EQ(clase, c.clase);
        Suelta();
    }
}

}  // namespace
