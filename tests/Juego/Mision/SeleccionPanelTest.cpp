// The holder of the selected characters: a single or multiple selection of at most ten, the
// active character of a multiple one, characters that leave the world dropping out, and its
// installation as the active panel and the bichos' panel answer.
#include "Juego/Mision/SeleccionPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Juego/Mision/Mision.h"
#include "Juego/Ordenes/Orden.h"

namespace {

class Seleccion : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 12; ++i) bichos.push_back(std::make_unique<Bicho>());
    }
    Bicho* B(int i) { return bichos[size_t(i)].get(); }

    Mision mision;
    std::vector<std::unique_ptr<Bicho>> bichos;
};

TEST_F(Seleccion, SencillaMultipleYActivo)
{
    SeleccionPanel s(mision);
    EXPECT_EQ(s.GetBicho(), nullptr);
    EXPECT_FALSE(s.IsMultiple());
    s.Selecciona(B(0));
    EXPECT_EQ(s.GetBicho(), B(0));
    EXPECT_FALSE(s.Anade(B(0))) << "already there";
    EXPECT_TRUE(s.Anade(B(1)));
    EXPECT_TRUE(s.IsMultiple());
    EXPECT_EQ(s.GetBicho(), nullptr);
    EXPECT_TRUE(s.Contiene(B(1)));
    EXPECT_FALSE(s.Contiene(B(2)));
    s.SetActivo(B(2), 0);
    EXPECT_EQ(s.GetActivo(), nullptr) << "only a selected character becomes active";
    s.SetActivo(B(1), 0);
    EXPECT_EQ(s.GetActivo(), B(1));
    for (int i = 2; i < 10; ++i) EXPECT_TRUE(s.Anade(B(i)));
    EXPECT_FALSE(s.Anade(B(10))) << "ten at most";
    EXPECT_EQ(s.GetSeleccionados().size(), 10u);
    s.Selecciona(B(11));
    EXPECT_EQ(s.GetSeleccionados(), std::vector<Bicho*>{B(11)});
    EXPECT_EQ(s.GetActivo(), nullptr);
    s.Deselecciona();
    EXPECT_TRUE(s.GetSeleccionados().empty());
    EXPECT_FALSE(s.Anade(nullptr));
}

TEST_F(Seleccion, QuienSaleDelMundoSaleDeLaSeleccion)
{
    SeleccionPanel s(mision);
    s.Selecciona(B(0));
    s.Anade(B(1));
    s.SetActivo(B(1), 0);
    bichos[1].reset();
    EXPECT_EQ(s.GetSeleccionados(), std::vector<Bicho*>{B(0)});
    EXPECT_EQ(s.GetActivo(), nullptr);
    EXPECT_EQ(s.GetBicho(), B(0));
    for (int i = 2; i < 11; ++i) EXPECT_TRUE(s.Anade(B(i))) << "its place is free again";
}

TEST_F(Seleccion, InstaladaEsElPanelActivoYRespondeElBichoDelPanel)
{
    {
        SeleccionPanel s(mision);
        s.Selecciona(B(0));
        EXPECT_EQ(GetServiciosConsultasBicho().GetBichoPanel(), nullptr);
        s.Instala();
        EXPECT_EQ(GetPanelOrdenes(), &s);
        EXPECT_EQ(GetServiciosConsultasBicho().GetBichoPanel(), B(0));
        Orden o;
        o.SetTipo(V_DEJA_DE_IR);
        o.jugador = 4;
        s.EnviaOrden(o, 0);  // a mission without dispatcher: nothing, and no fault
        EXPECT_EQ(o.jugador, 0);
        EXPECT_EQ(s.GetAccion(), nullptr) << "its cursor action's class is not built yet";
        EXPECT_EQ(s.GetCursor(PuntoCursor{}), 0);
    }
    EXPECT_EQ(GetPanelOrdenes(), nullptr) << "taken back when it goes";
    EXPECT_EQ(GetServiciosConsultasBicho().GetBichoPanel(), nullptr);
}

}  // namespace
